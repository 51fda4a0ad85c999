#include "settings_store.h"

#include "regular_file.h"
#include "scrambler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace karunel {
namespace {

QString applicationBaseName()
{
    const QString base = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return base.isEmpty() ? QStringLiteral("Karunel") : base;
}

QString storedKey(const QString &key) { return QStringLiteral("Settings/") + scrambleText(key); }

// The home folder that the password database names for this user, when it is a folder
// other than the filesystem root; otherwise the empty string.
QString homeFromPasswordDatabase()
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd *found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found
        || !found->pw_dir)
        return {};
    QString home = QDir::cleanPath(QFile::decodeName(found->pw_dir));
    if (!QDir::isAbsolutePath(home) || home == QDir::rootPath() || !QFileInfo(home).isDir())
        return {};
    return home;
}

} // namespace

QString settingsFilePath()
{
    // Where QSettings keeps a user's INI settings, worked out without a QSettings object:
    // making one reads the file at once, with a plain open.
    const QString base = applicationBaseName();
    QString path = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1Char('/') + base + QLatin1Char('/') + base + QStringLiteral(".ini"));
    // Qt builds the path from HOME; with no HOME it takes the filesystem root for the home
    // folder and would keep the settings in "/.config". The password database then names
    // the home folder, and where it names none the program keeps no settings this run.
    const bool underRoot =
        path.startsWith(QLatin1String("/.config/")) || path.startsWith(QLatin1String("/.qttest/"));
    if (QDir::homePath() != QDir::rootPath() || !underRoot)
        return path;
    const QString home = homeFromPasswordDatabase();
    return home.isEmpty() ? QString() : home + path;
}

namespace {

// The settings file's path when its settings can be read: the file is a regular file that
// opens, or there is none yet. The empty string for a FIFO, a device, a folder, a file that
// cannot be opened, or when there is no place for settings this run. Qt reads the file
// itself, with a plain open, so only a regular file is handed to it.
QString readableSettingsPath()
{
    QString path = settingsFilePath();
    if (path.isEmpty())
        return {};
    switch (fileKindAt(path)) {
    case FileKind::Absent:
        return path;
    case FileKind::Regular: {
        QFile file;
        return openRegularFile(file, path) ? path : QString();
    }
    case FileKind::Other:
        break;
    }
    return {};
}

} // namespace

QString readStoredSetting(const QString &key)
{
    const QString path = readableSettingsPath();
    if (path.isEmpty())
        return {};
    QSettings settings(path, QSettings::IniFormat);
    return unscrambleText(settings.value(storedKey(key)).toString());
}

bool writeStoredSetting(const QString &key, const QString &value)
{
    // What cannot be read is never written over: Qt would replace a FIFO or a device with
    // a new file.
    const QString path = readableSettingsPath();
    if (path.isEmpty())
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(storedKey(key), scrambleText(value));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace karunel
