/*
 * Keeps one guarded slot per window kind, so a window Qt has destroyed reads as absent, and
 * creates each window on first use. Loading centres the new window, registers it with shutdown
 * together with a callback that closes it, and puts the closing screen on top. Each window's close
 * handling ends in mainClosed, resultClosed or closingScreenClosed, which may bring up the closing
 * screen and then clear the slot. Closing the closing screen goes on to quitAll.
 */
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

// Each window in its place, by kWindows' order.
std::array<QPointer<QWidget>, kWindows.size()> &places()
{
    // Indexed by the enum's value, so Main is slot 0, Result 1 and Closing 2; each QPointer turns
    // null by itself when its widget is destroyed.
    static std::array<QPointer<QWidget>, kWindows.size()> windows;
    return windows;
}

QPointer<QWidget> &placeOf(Window window) { return places()[static_cast<std::size_t>(window)]; }

QWidget *create(Window window)
{
    switch (window) {
    case Window::Main:
        return new MainWindow;
    case Window::Result:
        return new ResultWindow;
    case Window::Closing:
        return new ClosingScreen;
    }
    return nullptr;
}

void centreOnScreen(QWidget *window)
{
    // Sizes the window first, so the frame that is centred has its final size.
    window->adjustSize();
    // With no primary screen the window stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        // The whole frame, decorations included, is centred on the screen's available area.
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

// The window is gone as soon as its close handling has run; the object follows later.
void unload(Window window)
{
    // Shutdown is told while the slot still holds the widget; clearing it afterwards makes
    // loaded() return nullptr even before the object is deleted.
    shutdown().windowUnloaded(placeOf(window).data());
    placeOf(window) = nullptr;
}

} // namespace

QWidget *loaded(Window window) { return placeOf(window).data(); }

QWidget &load(Window window)
{
    QPointer<QWidget> &place = placeOf(window);
    // A loaded window is returned as it is, without being centred or registered again.
    if (place)
        return *place;
    QWidget *created = create(window);
    place = created;
    centreOnScreen(created);
    // Shutdown closes the window through this callback, which runs the window's own close
    // handling.
    shutdown().windowLoaded(created, [created] { created->close(); });
    if (window == Window::Closing)
        static_cast<ClosingScreen *>(created)->showOnTop();
    return *created;
}

std::vector<QWidget *> allWindows()
{
    std::vector<QWidget *> windows;
    for (const QPointer<QWidget> &window : places()) {
        if (window)
            windows.push_back(window.data());
    }
    return windows;
}

MainWindow *mainWindow() { return static_cast<MainWindow *>(loaded(Window::Main)); }
MainWindow &loadMain() { return static_cast<MainWindow &>(load(Window::Main)); }
ResultWindow *resultWindow() { return static_cast<ResultWindow *>(loaded(Window::Result)); }
ResultWindow &loadResult() { return static_cast<ResultWindow &>(load(Window::Result)); }
ClosingScreen *closingScreen() { return static_cast<ClosingScreen *>(loaded(Window::Closing)); }
ClosingScreen &loadClosing() { return static_cast<ClosingScreen &>(load(Window::Closing)); }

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
    // Covers a wrong suffix as well as a file that readSavedReading cannot read.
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
    // When the main window closes to show a reading, the closing screen is not brought up.
    if (!forReading)
        loadClosing().showOnTop();
    unload(Window::Main);
}

void resultClosed()
{
    // Creates the closing screen if it is not loaded, then puts it on top.
    loadClosing().showOnTop();
    unload(Window::Result);
}

void closingScreenClosed()
{
    // Clearing the slot first means allWindows no longer lists the closing screen when quitAll
    // runs.
    unload(Window::Closing);
    quitAll();
}

} // namespace karunel::forms
