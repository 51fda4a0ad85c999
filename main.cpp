#include "look.h"
#include "program_info.h"
#include "qt_desktop.h"
#include "reading_handoff.h"
#include "regular_file.h"
#include "single_instance.h"
#include "start_up.h"
#include "translations.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {

void describeCommandLine(QCommandLineParser &options)
{
    options.setApplicationDescription(karunel::programDescription());
    options.addHelpOption();
    options.addVersionOption();
    // What a file manager runs: "Karunel FILE.bsr" opens that reading.
    options.addPositionalArgument(QStringLiteral("reading"), QStringLiteral("A saved reading (.bsr) to open"),
        QStringLiteral("[reading]"));
}

// --help and --version are answered before the window system is opened, so they work where
// no display is reachable; either ends the process with status 0.
void answerHelpOrVersion(int &argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser options;
    describeCommandLine(options);
    // Qt's own options (-platform, -reverse ...) are whole words here, as QApplication reads
    // them, never a row of one-letter options.
    options.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    options.parse(arguments);
    const bool version = options.isSet(QStringLiteral("version"));
    if (!version && !options.isSet(QStringLiteral("help")) && !options.isSet(QStringLiteral("help-all")))
        return;
    const QCoreApplication core(argc, argv); // names the program in the usage line
    if (version)
        options.showVersion();
    options.showHelp();
}

// The arguments with every byte kept: a reading's name need not be UTF-8.
QStringList nativeArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(karunel::pathFromNative(QByteArray(argv[i])));
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(karunel::programVersion());
    answerHelpOrVersion(argc, argv);

    // The font configuration is read on another core while the program connects to the window
    // system.
    karunel::FontConfigurationAhead fonts;
    QApplication app(argc, argv);
    // Its windows belong to its desktop entry (Wayland's app id, start-up feedback).
    QGuiApplication::setDesktopFileName(karunel::programDesktopId());
    // The program ends only through QuitAll, from the closing screen.
    QApplication::setQuitOnLastWindowClosed(false);
    karunel::installTranslations();
    karunel::setUpLook();

    karunel::QtDesktop desktop;
    karunel::setDesktop(&desktop);
    QCommandLineParser options;
    describeCommandLine(options);
    options.process(nativeArguments(argc, argv)); // what QApplication left of them
    const QStringList files = options.positionalArguments();

    fonts.ready();
    karunel::SingleInstance instance;
    karunel::ReadingHandoff handoff(instance.socketPath());
    karunel::StartUp(instance, files.isEmpty() ? QString() : files.constFirst(), &handoff);
    return QApplication::exec();
}
