#include "settings_store.h"

#include "scrambler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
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

std::function<void()> &folderOpenedHook()
{
    static std::function<void()> hook;
    return hook;
}

// A descriptor, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) { }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int fd() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// True when the opened folder is one where only this user decides what lies: a folder of
// this user's (or root's) that nobody else may write to. A folder writable by its group
// counts only when that group is the user's own, as with the one-user groups that many
// systems give each user.
bool isUsersFolder(int fd)
{
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    if (info.st_uid != ::geteuid() && info.st_uid != 0)
        return false;
    if ((info.st_mode & S_IWOTH) != 0)
        return false;
    return (info.st_mode & S_IWGRP) == 0 || info.st_gid == ::getegid();
}

// True when the link named in the folder was made by this user: the folder is the user's
// alone, so nobody else can put another in its place either.
bool isUsersLink(int folder, const QByteArray &name)
{
    struct stat info { };
    return ::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode)
        && info.st_uid == ::geteuid();
}

bool isPlainName(const QByteArray &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/');
}

// Opens a folder that a path names, as the user's environment names it, when it is the user's.
Descriptor openUsersFolder(const QByteArray &path)
{
    Descriptor folder(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.isOpen() && isUsersFolder(folder.fd()) ? std::move(folder) : Descriptor();
}

// Opens the folder named in the opened folder, making it first when asked to and it is
// missing. A link there is followed only when the user made it; whatever is opened must be
// the user's.
Descriptor openFolderIn(int parent, const QByteArray &name, bool make)
{
    if (!isPlainName(name))
        return {};
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    Descriptor folder(::openat(parent, name.constData(), flags | O_NOFOLLOW));
    if (!folder.isOpen() && errno == ENOENT && make) {
        if (::mkdirat(parent, name.constData(), 0777) != 0 && errno != EEXIST)
            return {};
        folder = Descriptor(::openat(parent, name.constData(), flags | O_NOFOLLOW));
    }
    if (!folder.isOpen() && (errno == ELOOP || errno == ENOTDIR) && isUsersLink(parent, name))
        folder = Descriptor(::openat(parent, name.constData(), flags));
    return folder.isOpen() && isUsersFolder(folder.fd()) ? std::move(folder) : Descriptor();
}

// Where the settings file lies: the opened folder that holds it, and its name there.
struct Place {
    Descriptor folder;
    QByteArray name;
};

// The home folder that Qt builds the settings path from.
QString homeFolder()
{
    const QString home = QDir::homePath();
    return home != QDir::rootPath() ? home : homeFromPasswordDatabase();
}

// Opens the settings folder, each folder from the user's home (or the config home, when it
// lies elsewhere) down to it on its own, making those that are missing when asked to.
std::optional<Place> openSettingsFolder(bool make)
{
    const QString path = settingsFilePath();
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo file(path);
    const QString folderPath = file.path();
    const QString home = homeFolder();
    QString start;
    QStringList below;
    if (!home.isEmpty() && folderPath.startsWith(home + QLatin1Char('/'))) {
        start = home;
        below = folderPath.mid(home.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    } else {
        const QFileInfo folder(folderPath);
        start = folder.path();
        below = {folder.fileName()};
    }
    Descriptor folder = openUsersFolder(QFile::encodeName(start));
    for (const QString &name : below) {
        if (!folder.isOpen())
            break;
        folder = openFolderIn(folder.fd(), QFile::encodeName(name), make);
    }
    if (!folder.isOpen())
        return std::nullopt;
    if (const auto &hook = folderOpenedHook())
        hook();
    return Place{std::move(folder), QFile::encodeName(file.fileName())};
}

// Follows a link in the settings file's place when the user made it, to a file in a folder
// of the user's; a few links in a row at most. Nothing when the place holds a link of
// anybody else's, or one that leads nowhere it may.
std::optional<Place> followUsersLinks(Place place)
{
    constexpr int kMostLinks = 8;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat info { };
        if (::fstatat(place.folder.fd(), place.name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISLNK(info.st_mode))
            return place;
        if (info.st_uid != ::geteuid())
            return std::nullopt;
        char target[PATH_MAX];
        const ssize_t length = ::readlinkat(place.folder.fd(), place.name.constData(), target, sizeof target);
        if (length <= 0 || length >= ssize_t(sizeof target))
            return std::nullopt;
        const QByteArray to(target, length);
        const qsizetype slash = to.lastIndexOf('/');
        Descriptor folder;
        if (slash < 0) {
            folder = Descriptor(::fcntl(place.folder.fd(), F_DUPFD_CLOEXEC, 0));
        } else {
            const QByteArray folderPath = slash == 0 ? QByteArray("/") : to.left(slash);
            folder = Descriptor(
                ::openat(place.folder.fd(), folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        }
        if (!folder.isOpen() || !isUsersFolder(folder.fd()) || !isPlainName(to.mid(slash + 1)))
            return std::nullopt;
        place = Place{std::move(folder), to.mid(slash + 1)};
    }
    return std::nullopt;
}

// The settings file's place, its folder opened and the user's own links in it followed.
std::optional<Place> openSettingsPlace(bool make)
{
    std::optional<Place> folder = openSettingsFolder(make);
    return folder ? followUsersLinks(std::move(*folder)) : std::nullopt;
}

// What the settings file holds now.
struct Content {
    // cppcheck-suppress unusedStructMember ; read through the optional that holds it
    QByteArray bytes; // empty when there is no file yet
    std::optional<mode_t> mode; // the file's permissions, when there is one
};

// Reads the settings file from the opened folder: a regular file of the user's (or root's)
// of at most kLongestSettingsFile bytes, read from the descriptor that was checked, never
// more. Nothing for a file that cannot be read, or anything else in its place (a FIFO, a
// device, a folder, a link of anybody else's), which is then left as it is.
std::optional<Content> readPlace(const Place &place)
{
    struct stat looked { };
    if (::fstatat(place.folder.fd(), place.name.constData(), &looked, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? std::optional(Content{}) : std::nullopt;
    // Never opened unless it is a regular file: opening a device may do anything at all.
    if (!S_ISREG(looked.st_mode))
        return std::nullopt;
    const Descriptor file(::openat(
        place.folder.fd(), place.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened { };
    if (!file.isOpen() || ::fstat(file.fd(), &opened) != 0 || !S_ISREG(opened.st_mode)
        || (opened.st_uid != ::geteuid() && opened.st_uid != 0) || opened.st_size > kLongestSettingsFile)
        return std::nullopt;
    // One byte more than the longest file shows a file that grew since.
    QByteArray bytes(kLongestSettingsFile + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd(), bytes.data() + got, std::size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += n;
    }
    if (got > kLongestSettingsFile)
        return std::nullopt;
    bytes.truncate(got);
    return Content{bytes, opened.st_mode & 07777};
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// Puts the bytes in the place of the settings file in one step: a new file in the same
// opened folder, on the disk before it is renamed over the old one. A failed write leaves
// the old file as it was and no new one behind.
bool replacePlace(const Place &place, const QByteArray &bytes, std::optional<mode_t> mode)
{
    const int folder = place.folder.fd();
    QByteArray temporary;
    Descriptor file;
    for (int attempt = 0; attempt < 16 && !file.isOpen(); ++attempt) {
        temporary = place.name + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        file = Descriptor(::openat(folder, temporary.constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
        if (!file.isOpen() && errno != EEXIST)
            return false;
    }
    if (!file.isOpen())
        return false;
    const bool written =
        writeAll(file.fd(), bytes) && (!mode || ::fchmod(file.fd(), *mode) == 0) && ::fdatasync(file.fd()) == 0;
    if (!written || ::renameat(folder, temporary.constData(), folder, place.name.constData()) != 0) {
        ::unlinkat(folder, temporary.constData(), 0);
        return false;
    }
    ::fsync(folder); // the new name on the disk as well
    return true;
}

// Runs QSettings on the settings text, in a private folder of the program's own: settings saved
// by earlier versions, which kept them with QSettings, read as they did, and a change is
// written as they wrote it, every other line as QSettings keeps it. The settings file itself
// is read and written only through its opened folder, never by QSettings. The text after
// `use`, or nothing when QSettings could not work on it.
std::optional<QByteArray> throughQSettings(const QByteArray &text, const std::function<void(QSettings &)> &use)
{
    const QTemporaryDir own;
    if (!own.isValid())
        return std::nullopt;
    QFile copy(own.filePath(QStringLiteral("settings.ini")));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(text) != text.size())
        return std::nullopt;
    copy.close();
    {
        QSettings settings(copy.fileName(), QSettings::IniFormat);
        use(settings);
        settings.sync();
        // A line it cannot make sense of is passed over, as QSettings always did.
        if (settings.status() == QSettings::AccessError)
            return std::nullopt;
    }
    if (!copy.open(QIODevice::ReadOnly))
        return std::nullopt;
    return copy.readAll();
}

// The key as QSettings names it: in the section "Settings".
QString settingsKey(const QString &key) { return QStringLiteral("Settings/") + scrambleText(key); }

} // namespace

void setSettingsFolderOpenedHook(std::function<void()> hook) { folderOpenedHook() = std::move(hook); }

QString readStoredSetting(const QString &key)
{
    const std::optional<Place> place = openSettingsPlace(false);
    const std::optional<Content> content = place ? readPlace(*place) : std::nullopt;
    QString value;
    if (content)
        throughQSettings(content->bytes,
            [&](const QSettings &settings) { value = settings.value(settingsKey(key)).toString(); });
    return unscrambleText(value);
}

bool writeStoredSetting(const QString &key, const QString &value)
{
    const std::optional<Place> place = openSettingsPlace(true);
    // What cannot be read is never written over.
    const std::optional<Content> content = place ? readPlace(*place) : std::nullopt;
    const std::optional<QByteArray> text = content
        ? throughQSettings(content->bytes,
            [&](QSettings &settings) { settings.setValue(settingsKey(key), scrambleText(value)); })
        : std::nullopt;
    return text && replacePlace(*place, *text, content->mode);
}

} // namespace karunel
