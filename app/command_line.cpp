#include "command_line.h"

#include "program_info.h"
#include "regular_file.h"
#include "translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace karunel {
namespace {

struct QtOption {
    const char *name;
    const char *valueName; // nullptr for an option without a value
    const char *description;
};

// The options that every Qt program takes (QCoreApplication, QGuiApplication with its X11
// platform, QApplication). Qt reads them itself when the application is made; they are known
// here so that a command line can be judged before that, and --help-all lists them.
constexpr std::array kQtOptions{
    QtOption{"platform", "platformName[:options]",
        QT_TRANSLATE_NOOP("karunel::CommandLine", "The platform plugin: xcb, wayland, offscreen ...")},
    QtOption{"platformpluginpath", "path",
        QT_TRANSLATE_NOOP("karunel::CommandLine", "Path to the platform plugins.")},
    QtOption{"platformtheme", "theme", QT_TRANSLATE_NOOP("karunel::CommandLine", "Platform theme.")},
    QtOption{"plugin", "plugin",
        QT_TRANSLATE_NOOP(
            "karunel::CommandLine", "Additional plugins to load, can be specified multiple times.")},
    QtOption{"qwindowgeometry", "geometry",
        QT_TRANSLATE_NOOP("karunel::CommandLine", "Window geometry for the main window, like 100x100+50+50.")},
    QtOption{"geometry", "geometry",
        QT_TRANSLATE_NOOP("karunel::CommandLine", "The same as --qwindowgeometry, on X11.")},
    QtOption{"qwindowicon", "icon", QT_TRANSLATE_NOOP("karunel::CommandLine", "Default window icon.")},
    QtOption{"icon", "icon", QT_TRANSLATE_NOOP("karunel::CommandLine", "The same as --qwindowicon, on X11.")},
    QtOption{"qwindowtitle", "title", QT_TRANSLATE_NOOP("karunel::CommandLine", "Title of the first window.")},
    QtOption{
        "title", "title", QT_TRANSLATE_NOOP("karunel::CommandLine", "The same as --qwindowtitle, on X11.")},
    QtOption{"reverse", nullptr,
        QT_TRANSLATE_NOOP("karunel::CommandLine", "Lays out every window from right to left.")},
    QtOption{"session", "session",
        QT_TRANSLATE_NOOP("karunel::CommandLine", "Restores the application from an earlier session.")},
    QtOption{"qmljsdebugger", "value",
        QT_TRANSLATE_NOOP("karunel::CommandLine", "Activates the QML/JS debugger; not used by Karunel.")},
    QtOption{"style", "style", QT_TRANSLATE_NOOP("karunel::CommandLine", "The widget style.")},
    QtOption{
        "stylesheet", "file", QT_TRANSLATE_NOOP("karunel::CommandLine", "A style sheet for every window.")},
    QtOption{"widgetcount", nullptr,
        QT_TRANSLATE_NOOP("karunel::CommandLine", "Prints how many widgets were made and left at the end.")},
    QtOption{"display", "display", QT_TRANSLATE_NOOP("karunel::CommandLine", "The X11 display to connect to.")},
    QtOption{
        "name", "name", QT_TRANSLATE_NOOP("karunel::CommandLine", "The X11 resource name of the windows.")},
    QtOption{"visual", "visual", QT_TRANSLATE_NOOP("karunel::CommandLine", "The X11 visual to use.")},
    QtOption{"nograb", nullptr,
        QT_TRANSLATE_NOOP("karunel::CommandLine", "Never grabs the mouse or keyboard (X11).")},
    QtOption{"dograb", nullptr,
        QT_TRANSLATE_NOOP(
            "karunel::CommandLine", "Grabs the mouse and keyboard as usual, even in a debugger (X11).")},
    QtOption{
        "sync", nullptr, QT_TRANSLATE_NOOP("karunel::CommandLine", "Synchronous X11 calls, for debugging.")},
};

// The description is the build's (project()); its translation is found by its English text, so
// a description changed in the build shows in English until it is translated again.
[[maybe_unused]] constexpr const char *kDescription =
    QT_TRANSLATE_NOOP("karunel::CommandLine", "Sun sign and Rudraksha bead readings");

QString translated(const char *text) { return QCoreApplication::translate("karunel::CommandLine", text); }

// The texts are translated when a translation is installed: the help is written after that.
void describeCommandLine(QCommandLineParser &options, bool listQtOptions)
{
    options.setApplicationDescription(translated(programDescription().toUtf8().constData()));
    options.addHelpOption();
    options.addVersionOption();
    // What a file manager runs: "Karunel FILE.bsr" opens that reading.
    options.addPositionalArgument(QStringLiteral("reading"),
        QCoreApplication::translate("karunel::CommandLine", "A saved reading (.bsr) to open"),
        QCoreApplication::translate("karunel::CommandLine", "[reading]"));
    for (const QtOption &qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), translated(qt.description));
        if (qt.valueName != nullptr)
            option.setValueName(QString::fromLatin1(qt.valueName));
        if (!listQtOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        options.addOption(option);
    }
    // Qt's options are whole words after one dash (-platform, -reverse), as Qt reads them,
    // never a row of one-letter options.
    options.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

// Qt connects to the X server that DISPLAY names or the Wayland compositor that WAYLAND_DISPLAY
// names, unless a platform is named; with neither it cannot open a window, and aborts.
bool graphicalSessionReachable(const QCommandLineParser &options)
{
    return options.isSet(QStringLiteral("platform")) || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

QString readCommandLine(int argc, char **argv)
{
    // Every byte kept: a reading's name need not be UTF-8.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(pathFromNative(QByteArray(argv[i])));
    QCommandLineParser options;
    describeCommandLine(options, false);
    const bool understood = options.parse(arguments);
    const bool version = options.isSet(QStringLiteral("version"));
    const bool helpAll = options.isSet(QStringLiteral("help-all"));
    const bool help = options.isSet(QStringLiteral("help")) || helpAll;
    if (understood && !version && !help) {
        if (!graphicalSessionReachable(options)) {
            std::fputs(
                "Karunel needs a graphical session (X11 or Wayland): neither DISPLAY nor WAYLAND_DISPLAY "
                "is set.\n",
                stderr);
            std::exit(EXIT_FAILURE);
        }
        const QStringList readings = options.positionalArguments();
        return readings.isEmpty() ? QString() : readings.constFirst();
    }

    const QCoreApplication core(argc, argv); // names the program in the usage line
    // The answer is in the person's language: the command line is read again with the texts
    // translated (Qt's own too: "Usage:", "Unknown option"), with no display needed.
    installTranslations();
    QCommandLineParser answer;
    describeCommandLine(answer, false);
    answer.parse(arguments);
    if (!understood) {
        // The usage line is the first line of the help text.
        const QString usage = answer.helpText().section(QLatin1Char('\n'), 0, 0);
        std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(QCoreApplication::applicationName()),
            qPrintable(answer.errorText()), qPrintable(usage));
        std::exit(EXIT_FAILURE);
    }
    if (version)
        answer.showVersion();
    if (!helpAll)
        answer.showHelp();
    QCommandLineParser everything;
    describeCommandLine(everything, true);
    everything.showHelp();
}

} // namespace karunel
