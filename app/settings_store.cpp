#include "settings_store.h"

#include "regular_file.h"
#include "scrambler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace karunel {
namespace {

// The file holds one short line under its section; one longer than this is damaged, and is
// neither read nor written over.
constexpr qint64 kLongestSettingsFile = 4096;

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
    QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // A relative XDG_CONFIG_HOME is no place at all, and is ignored as the XDG rules say.
    if (QDir::isRelativePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    QString path = QDir::cleanPath(
        configHome + QLatin1Char('/') + base + QLatin1Char('/') + base + QStringLiteral(".ini"));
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

// True when what lies at the path belongs to the user who runs the program. A link counts
// only when that user made it, and then what it leads to must be that user's too, or nothing
// yet.
bool isUsers(const QByteArray &path)
{
    const uid_t user = ::geteuid();
    struct stat info { };
    if (::lstat(path.constData(), &info) != 0)
        return false;
    if (!S_ISLNK(info.st_mode))
        return info.st_uid == user;
    if (info.st_uid != user)
        return false;
    if (::stat(path.constData(), &info) != 0)
        return errno == ENOENT;
    return info.st_uid == user;
}

// True when the settings are kept where only the user who runs the program decides what lies
// there: the folder (or, while it is missing, the nearest folder above it, where QSettings
// makes it) is that user's, and a link in the file's place is that user's, to a file of that
// user's. Run as root with another user's environment (sudo -E), the program would otherwise
// write over whatever a link that user planted leads to: QSettings writes through a link. A
// plain file of anybody's is fine: it is replaced by renaming, never written into.
bool isUsersOwnPlace(const QString &path)
{
    QString folder = QFileInfo(path).path();
    struct stat info { };
    while (::lstat(QFile::encodeName(folder).constData(), &info) != 0) {
        const QString above = QFileInfo(folder).path();
        if (errno != ENOENT || above == folder)
            return false;
        folder = above;
    }
    if (!isUsers(QFile::encodeName(folder)))
        return false;
    const QByteArray file = QFile::encodeName(path);
    if (::lstat(file.constData(), &info) != 0)
        return errno == ENOENT;
    return !S_ISLNK(info.st_mode) || isUsers(file);
}

// The settings file's path when its settings can be read: the file is a regular file of at
// most a few KiB that opens, or there is none yet, in a place of the user's own. The empty
// string for a FIFO, a device, a folder, a file too long or that cannot be opened, a place
// another user controls, or when there is no place for settings this run. Qt reads the file
// itself, with a plain open, so only such a file is handed to it.
QString readableSettingsPath()
{
    QString path = settingsFilePath();
    if (path.isEmpty() || !isUsersOwnPlace(path))
        return {};
    switch (fileKindAt(path)) {
    case FileKind::Absent:
        return path;
    case FileKind::Regular: {
        QFile file;
        return openRegularFile(file, path) && file.size() <= kLongestSettingsFile ? path : QString();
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
