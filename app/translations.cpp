#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>

namespace karunel {
namespace {

// The language of the program's own texts, once installTranslations() has run.
QLocale &installedLanguage()
{
    static QLocale language(QLocale::English);
    return language;
}

// The language of the translation installed, if any.
std::optional<QLocale> install(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        return QLocale(translator->language());
    }
    delete translator;
    return std::nullopt;
}

} // namespace

void installTranslations()
{
    installedLanguage() =
        install(QStringLiteral("karunel"), QStringLiteral(":/i18n")).value_or(QLocale::English);
    install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Qt's texts in the languages the system's Qt does not speak (Hindi), as the program
    // translates them; installed last, so it is asked first and Qt's dialogs speak the same
    // language as the program's own windows.
    install(QStringLiteral("qt"), QStringLiteral(":/i18n"));
}

QLocale programLanguage() { return installedLanguage(); }

} // namespace karunel
