#include "settings_store.h"

#include "regular_file.h"
#include "scrambler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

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
    // Where QSettings keeps a user's INI settings, worked out without a QSettings object:
    // making one reads the file at once, with a plain open.
    const QString base = applicationBaseName();
    const QString path = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1Char('/') + base + QLatin1Char('/') + base + QStringLiteral(".ini"));
    return path;
}

bool settingsStoreReadable()
{
    const QString path = settingsFilePath();
    if (path.isEmpty())
        return false;
    switch (fileKindAt(path)) {
    case FileKind::Absent:
        return true;
    case FileKind::Regular: {
        QFile file;
        return openRegularFile(file, path);
    }
    case FileKind::Other:
        break;
    }
    return false;
}

QString ReadStoredSetting(const QString &key)
{
    // Qt reads the file itself, with a plain open: only a regular file is handed to it.
    if (!settingsStoreReadable())
        return {};
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    return UnscrambleText(settings.value(storedKey(key)).toString());
}

bool WriteStoredSetting(const QString &key, const QString &value)
{
    // What cannot be read is never written over: Qt would replace a FIFO or a device with
    // a new file.
    if (!settingsStoreReadable())
        return false;
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.setValue(storedKey(key), ScrambleText(value));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace karunel
