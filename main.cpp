#include "desktop_platform.h"
#include "look.h"
#include "pictures.h"
#include "single_instance.h"
#include "start_up.h"
#include "translations.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program ends only through QuitAll, from the closing screen.
    QApplication::setQuitOnLastWindowClosed(false);
    karunel::installTranslations();
    QApplication::setWindowIcon(karunel::programIcon());
    karunel::setUpLook();

    karunel::DesktopPlatform platform;
    karunel::setPlatform(&platform);
    // What a file manager runs: "Karunel FILE.bsr" opens that reading.
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Sun sign and Rudraksha bead readings"));
    options.addHelpOption();
    options.addPositionalArgument(QStringLiteral("reading"), QStringLiteral("A saved reading (.bsr) to open"),
        QStringLiteral("[reading]"));
    options.process(app);
    const QStringList files = options.positionalArguments();

    karunel::SingleInstance instance;
    karunel::StartUp(instance, files.isEmpty() ? QString() : files.constFirst());
    return QApplication::exec();
}
