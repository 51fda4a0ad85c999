#include "settings_store.h"

#include "scrambler.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace karunel {
namespace {

QString applicationBaseName()
{
    const QString base = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return base.isEmpty() ? QStringLiteral("Karunel") : base;
}

QString storedKey(const QString &key)
{
    return QStringLiteral("Settings/") + ScrambleText(key);
}

} // namespace

QString settingsFilePath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, applicationBaseName(), applicationBaseName())
        .fileName();
}

QString ReadStoredSetting(const QString &key)
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    return UnscrambleText(settings.value(storedKey(key)).toString());
}

bool WriteStoredSetting(const QString &key, const QString &value)
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.setValue(storedKey(key), ScrambleText(value));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace karunel
