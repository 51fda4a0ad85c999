#pragma once

#include "about_window.h"
#include "closing_screen.h"
#include "main_window.h"
#include "program.h"
#include "reading.h"
#include "result_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <QtGlobal>

#include <memory>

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

// A program on a desktop, its lock in a folder of its own (taken only if it starts), made
// afresh on demand.
class FreshProgram {
public:
    explicit FreshProgram(Desktop &desktop) : m_desktop(desktop) { renew(); }

    Program &program() { return *m_program; }
    QString lockPath() const { return m_lockFolder.filePath(QStringLiteral("Karunel.lock")); }

    // Every window goes with the program that made them, without its close handling.
    void discard()
    {
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Then a fresh program takes its place.
    void renew()
    {
        discard();
        m_program = std::make_unique<Program>(m_desktop, lockPath());
    }

private:
    Desktop &m_desktop;
    QTemporaryDir m_lockFolder;
    std::unique_ptr<Program> m_program;
};

// The reading of a sign of the table, by its English name.
inline Reading readingOf(const QString &sign)
{
    const std::optional<Reading> reading = Reading::ofSign(sign);
    if (!reading)
        qFatal("no sign named %s", qPrintable(sign));
    return *reading;
}

// A reading for the sign, shown in the result window as a reading or an opened file shows it.
inline ResultWindow &shownReading(Program &program, const QString &sign)
{
    ResultWindow &result = program.showReading(readingOf(sign));
    result.show();
    return result;
}

// The program's windows, as a test names them.
enum class Window { Main, Result, Closing };

// The window, made if it is not (the result window with a reading of the sign, shown).
inline QWidget &madeWindow(Program &program, Window window, const QString &sign = QStringLiteral("Leo"))
{
    switch (window) {
    case Window::Main:
        return program.ensureMainWindow();
    case Window::Result:
        return shownReading(program, sign);
    case Window::Closing:
        break;
    }
    return program.ensureClosingScreen();
}

// A name and a date of birth entered in the main window, as a person picks them.
inline void enterBirth(MainWindow &main, const QString &name, int day, int month, int year)
{
    control<QLineEdit>(&main, "nameEdit").setText(name);
    control<QComboBox>(&main, "dayBox").setCurrentIndex(day - 1);
    control<QComboBox>(&main, "monthBox").setCurrentIndex(month - 1);
    control<QComboBox>(&main, "yearBox").setCurrentIndex(year - 1900);
}

// The sign that the result window shows, or nothing when there is no result window.
inline QString signShown(const Program &program)
{
    const QWidget *result = program.resultWindow();
    const auto *sign = result ? result->findChild<QLabel *>(QStringLiteral("sign")) : nullptr;
    return sign ? sign->text() : QString();
}

// Every window of the program, loaded (the result window with a reading of the sign), and
// the about window, which the caller owns.
inline std::vector<QWidget *> everyWindow(Program &program, AboutWindow &about, const QString &sign)
{
    shownReading(program, sign);
    program.ensureMainWindow();
    program.ensureClosingScreen();
    std::vector<QWidget *> windows = program.loadedWindows();
    windows.push_back(&about);
    return windows;
}

} // namespace karunel
