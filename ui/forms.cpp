#include "forms.h"

#include "desktop.h"
#include "frm_about.h"
#include "frm_closing.h"
#include "frm_karunel_result.h"
#include "frm_main.h"
#include "reading_state.h"
#include "saved_reading.h"
#include "shutdown.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QScreen>

namespace karunel::forms {
namespace {

struct Loaded {
    QPointer<frmMain> main;
    QPointer<frmKarunelResult> result;
    QPointer<frmClosing> closing;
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

frmMain *mainWindow() { return loaded().main.data(); }
frmMain &loadMain() { return load(loaded().main); }
frmKarunelResult *resultWindow() { return loaded().result.data(); }
frmKarunelResult &loadResult() { return load(loaded().result); }
frmClosing *closingScreen() { return loaded().closing.data(); }

frmClosing &loadClosing()
{
    if (loaded().closing)
        return *loaded().closing;
    frmClosing &closing = load(loaded().closing);
    closing.showOnTop();
    return closing;
}

void hideClosingScreen() { loadClosing().hide(); }

void showAbout()
{
    frmAbout about(QApplication::activeWindow());
    centreOnScreen(&about);
    about.exec();
}

void openReading(const QString &path)
{
    // A file that cannot be read or holds no sign changes nothing.
    const std::optional<QString> sign = hasReadingSuffix(path) ? readSavedReading(path) : std::nullopt;
    if (!sign) {
        desktop().showMessage(
            QCoreApplication::translate("karunel::frmMain", "Please Check The File."), MessageIcon::Stop);
        return;
    }
    readingState().sign = *sign;
    ShowSunSign();
    ComposeReport();
    frmKarunelResult &result = loadResult();
    result.show();
    // The main window goes, as after a reading; the closing screen its close brings up goes
    // again at once, as does one already up.
    if (frmMain *main = mainWindow())
        main->close();
    if (frmClosing *closing = closingScreen())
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
    QuitAll();
}

} // namespace karunel::forms
