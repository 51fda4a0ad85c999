#include "forms.h"

#include "about_window.h"
#include "closing_screen.h"
#include "desktop.h"
#include "main_window.h"
#include "result_window.h"
#include "saved_reading.h"
#include "shutdown.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QScreen>

namespace karunel::forms {
namespace {

struct Loaded {
    QPointer<MainWindow> main;
    QPointer<ResultWindow> result;
    QPointer<ClosingScreen> closing;
};

Loaded &loaded()
{
    static Loaded windows;
    return windows;
}

void centreOnScreen(QWidget *window)
{
    window->adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

template <typename Window>
Window &load(QPointer<Window> &slot)
{
    if (!slot) {
        auto *window = new Window;
        slot = window;
        centreOnScreen(window);
        shutdown().windowLoaded(window, [window] { window->close(); });
    }
    return *slot;
}

// The window is gone as soon as its close handling has run; the object follows later.
template <typename Window>
void unload(QPointer<Window> &slot)
{
    shutdown().windowUnloaded(slot.data());
    slot = nullptr;
}

} // namespace

MainWindow *mainWindow() { return loaded().main.data(); }
MainWindow &loadMain() { return load(loaded().main); }
ResultWindow *resultWindow() { return loaded().result.data(); }
ResultWindow &loadResult() { return load(loaded().result); }
ClosingScreen *closingScreen() { return loaded().closing.data(); }

ClosingScreen &loadClosing()
{
    if (loaded().closing)
        return *loaded().closing;
    ClosingScreen &closing = load(loaded().closing);
    closing.showOnTop();
    return closing;
}

void hideClosingScreen() { loadClosing().hide(); }

void showAbout()
{
    AboutWindow about(QApplication::activeWindow());
    centreOnScreen(&about);
    about.exec();
}

ResultWindow &showReading(const QString &sign)
{
    ResultWindow &result = loadResult();
    result.showReading(sign);
    return result;
}

void openReading(const QString &path)
{
    // A file that cannot be read or holds no sign changes nothing.
    const std::optional<QString> sign = hasReadingSuffix(path) ? readSavedReading(path) : std::nullopt;
    if (!sign) {
        desktop().showMessage(
            QCoreApplication::translate("karunel::MainWindow", "Please Check The File."), MessageIcon::Stop);
        return;
    }
    ResultWindow &result = showReading(*sign);
    result.show();
    // The main window goes, as after a reading; the closing screen its close brings up goes
    // again at once, as does one already up.
    if (MainWindow *main = mainWindow())
        main->close();
    if (ClosingScreen *closing = closingScreen())
        closing->hide();
    result.raise();
    result.activateWindow();
}

void mainClosed(bool forReading)
{
    if (!forReading)
        loadClosing().showOnTop();
    unload(loaded().main);
}

void resultClosed()
{
    loadClosing().showOnTop();
    unload(loaded().result);
}

void closingScreenClosed()
{
    unload(loaded().closing);
    quitAll();
}

} // namespace karunel::forms
