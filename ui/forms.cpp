#include "forms.h"

#include "frm_about.h"
#include "frm_closing.h"
#include "frm_karunel_result.h"
#include "frm_main.h"
#include "quit_all.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

namespace karunel::forms {
namespace {

QPointer<frmMain> g_main;
QPointer<frmKarunelResult> g_result;
QPointer<frmClosing> g_closing;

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
        LoadedWindows::add(window, [window] { window->close(); });
    }
    return *slot;
}

} // namespace

frmMain *mainWindow()
{
    return g_main;
}
frmMain &loadMain()
{
    return load(g_main);
}
frmKarunelResult *resultWindow()
{
    return g_result;
}
frmKarunelResult &loadResult()
{
    return load(g_result);
}
frmClosing *closingScreen()
{
    return g_closing;
}

frmClosing &loadClosing()
{
    if (g_closing)
        return *g_closing;
    frmClosing &closing = load(g_closing);
    closing.showOnTop();
    return closing;
}

void mainOrResultClosed()
{
    loadClosing().showOnTop();
}

void hideClosing()
{
    loadClosing().hide();
}

void showAbout()
{
    frmAbout about(QApplication::activeWindow());
    centreOnScreen(&about);
    about.exec();
}

void unloaded(QWidget *window)
{
    LoadedWindows::remove(window);
    if (window == g_main)
        g_main = nullptr;
    else if (window == g_result)
        g_result = nullptr;
    else if (window == g_closing)
        g_closing = nullptr;
}

} // namespace karunel::forms
