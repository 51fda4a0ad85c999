#include "command_line.h"
#include "look.h"
#include "program.h"
#include "program_info.h"
#include "qt_desktop.h"
#include "reading_handoff.h"
#include "translations.h"
#include "wayland_session.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(karunel::programVersion());
    const QString reading = karunel::readCommandLine(argc, argv);
    // Read before the application object takes it from the environment.
    const QString activationToken = karunel::ReadingHandoff::activationTokenFromEnvironment();

    // The font configuration is read on another core while the program connects to the window
    // system.
    karunel::FontConfigurationAhead fonts;
    karunel::skipUnusedWaylandGraphics();
    QApplication app(argc, argv);
    karunel::drawWaylandFramesWithoutGl();
    // Its windows belong to its desktop entry (Wayland's app id, start-up feedback).
    QGuiApplication::setDesktopFileName(karunel::programDesktopId());
    // The run ends when the closing screen is left, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    karunel::installTranslations();
    karunel::setUpLook();

    karunel::QtDesktop desktop;
    fonts.ready();
    karunel::Program program(desktop);
    desktop.setDialogParent([&program] { return program.frontWindow(); });
    // Leaves the event loop at once: quit() would first close the windows still open (a closing
    // screen shown during the quit), running close handling that the end must skip.
    QObject::connect(&program, &karunel::Program::finished, &app, [] { QCoreApplication::exit(0); });
    if (!program.start(reading, activationToken))
        return 0;
    // Leaving the loop unwinds: the program's destructor releases the lock and the socket.
    return QApplication::exec();
}
