#include "desktop_platform.h"
#include "look.h"
#include "single_instance.h"
#include "start_up.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program ends only through QuitAll, from the closing screen.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(karunel::programIcon());
    karunel::registerFontSubstitutes();

    karunel::DesktopPlatform platform;
    karunel::setPlatform(&platform);
    karunel::SingleInstance instance;
    karunel::StartUp(instance);
    return QApplication::exec();
}
