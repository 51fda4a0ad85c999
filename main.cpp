#include "command_line.h"
#include "look.h"
#include "program_info.h"
#include "qt_desktop.h"
#include "reading_handoff.h"
#include "single_instance.h"
#include "start_up.h"
#include "translations.h"
#include "wayland_session.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(karunel::programVersion());
    const QString reading = karunel::readCommandLine(argc, argv);

    // The font configuration is read on another core while the program connects to the window
    // system.
    karunel::FontConfigurationAhead fonts;
    karunel::skipUnusedWaylandGraphics();
    QApplication app(argc, argv);
    // Its windows belong to its desktop entry (Wayland's app id, start-up feedback).
    QGuiApplication::setDesktopFileName(karunel::programDesktopId());
    // The program ends only through quitAll, from the closing screen.
    QApplication::setQuitOnLastWindowClosed(false);
    karunel::installTranslations();
    karunel::setUpLook();

    karunel::QtDesktop desktop;
    karunel::setDesktop(&desktop);
    fonts.ready();
    karunel::SingleInstance instance;
    karunel::ReadingHandoff handoff(instance.socketPath());
    karunel::startUp(instance, reading, &handoff);
    return QApplication::exec();
}
