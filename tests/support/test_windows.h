#pragma once

#include "about_window.h"
#include "closing_screen.h"
#include "forms.h"
#include "main_window.h"
#include "result_window.h"
#include "shutdown.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <QtGlobal>

namespace karunel {

// A control of a window, found by its name as tests and assistive technology find it.
template <typename Control>
Control &control(const QObject *window, const char *name)
{
    auto *found = window ? window->findChild<Control *>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("no control named %s", name);
    return *found;
}

// True when `upper` lies in front of `lower`, a sibling in the same container.
inline bool isAbove(const QWidget *upper, const QWidget *lower)
{
    const QObjectList &children = upper->parentWidget()->children();
    return children.indexOf(upper) > children.indexOf(lower);
}

// Every window a test left behind goes, without its close handling, as at the end of the
// process; the next test starts with none loaded and no shutdown under way.
inline void discardAllWindows()
{
    qDeleteAll(forms::allWindows());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shutdown() = Shutdown{};
}

// A reading for the sign, shown in the result window as a reading or an opened file shows it.
inline ResultWindow &shownReading(const QString &sign)
{
    ResultWindow &result = forms::showReading(sign);
    result.show();
    return result;
}

// A name and a date of birth entered in the main window, as a person picks them.
inline void enterBirth(MainWindow &main, const QString &name, int day, int month, int year)
{
    control<QLineEdit>(&main, "nameEdit").setText(name);
    control<QComboBox>(&main, "dayList").setCurrentIndex(day - 1);
    control<QComboBox>(&main, "monthList").setCurrentIndex(month - 1);
    control<QComboBox>(&main, "yearList").setCurrentIndex(year - 1900);
}

// The sign that the result window shows, or nothing when no result window is loaded.
inline QString signShown()
{
    const QWidget *result = forms::loaded(forms::Window::Result);
    const auto *sign = result ? result->findChild<QLabel *>(QStringLiteral("sign")) : nullptr;
    return sign ? sign->text() : QString();
}

// Every window of the program, loaded (the result window with a reading of the sign), and
// the about window, which the caller owns.
inline std::vector<QWidget *> everyWindow(AboutWindow &about, const QString &sign)
{
    shownReading(sign);
    for (const forms::Window window : forms::kWindows)
        forms::load(window);
    std::vector<QWidget *> windows = forms::allWindows();
    windows.push_back(&about);
    return windows;
}

} // namespace karunel
