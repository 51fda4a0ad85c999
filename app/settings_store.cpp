#include "settings_store.h"

#include "scrambler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <fcntl.h>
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

// The settings file's text is the INI text that QSettings writes and reads, so that settings
// saved by earlier versions, which kept them with QSettings, still read: a line "[Settings]",
// then a line key=value for each key. Only what the program stores is written here; every
// other line of the file stays as it is.

constexpr QLatin1StringView kSection("Settings");

char hexDigit(uint value) { return "0123456789ABCDEF"[value & 0xF]; }

bool isHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A key as the file names it: letters, digits and "-_." as they are, "/" as "\", any other
// character as %XX (or %UXXXX past Latin-1).
QByteArray escapedKey(const QString &key)
{
    if (key == QLatin1String("General"))
        return "%General";
    QByteArray escaped;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u == '/') {
            escaped += '\\';
        } else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_'
            || u == '-' || u == '.') {
            escaped += char(u);
        } else if (u <= 0xFF) {
            escaped += '%';
            escaped += hexDigit(u >> 4);
            escaped += hexDigit(u);
        } else {
            escaped += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                escaped += hexDigit(u >> shift);
        }
    }
    return escaped;
}

QString unescapedKey(QByteArrayView bytes)
{
    QString key;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\\') {
            key += QLatin1Char('/');
            continue;
        }
        const qsizetype digits = i + 1 < bytes.size() && bytes[i + 1] == 'U' ? 4 : 2;
        const qsizetype from = i + 1 + (digits == 4 ? 1 : 0);
        bool ok = c == '%' && from + digits <= bytes.size();
        const uint code = ok ? bytes.sliced(from, digits).toByteArray().toUInt(&ok, 16) : 0;
        if (ok) {
            key += QChar(char16_t(code));
            i = from + digits - 1;
        } else {
            key += QLatin1Char(c);
        }
    }
    return key;
}

// A value as the file holds it: UTF-8, the control characters and " \ as escapes (\xH for
// those without a letter, and a hex digit right after one as \xH too), the whole in quotes
// when it holds , ; = or starts or ends with a blank; a leading "@" doubled.
QByteArray escapedValue(QString value)
{
    if (value.startsWith(QLatin1Char('@')))
        value.prepend(QLatin1Char('@'));
    QByteArray escaped;
    bool quoted = false;
    bool escapeHexDigit = false;
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        quoted = quoted || u == ';' || u == ',' || u == '=';
        if (escapeHexDigit && isHexDigit(u)) {
            escaped += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (u) {
        case '\a':
            escaped += "\\a";
            break;
        case '\b':
            escaped += "\\b";
            break;
        case '\f':
            escaped += "\\f";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\v':
            escaped += "\\v";
            break;
        case '"':
            escaped += "\\\"";
            break;
        case '\\':
            escaped += "\\\\";
            break;
        default:
            if (u <= 0x1F) {
                escaped += "\\x" + QByteArray::number(u, 16);
                escapeHexDigit = true;
            } else {
                escaped += QString(c).toUtf8();
            }
        }
    }
    if (quoted || escaped.startsWith(' ') || escaped.endsWith(' '))
        escaped = '"' + escaped + '"';
    return escaped;
}

// The text of a value as QSettings reads it: escapes undone, quotes and the blanks around an
// unquoted value dropped. A list (commas outside quotes) is no text.
QString unescapedValue(QByteArrayView bytes)
{
    QStringList parts;
    QString part;
    bool inQuotes = false;
    bool partQuoted = false;
    qsizetype keep = 0; // an unquoted part's trailing blanks go, up to here
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t'))
            ++i;
    };
    const auto chopBlanks = [&] {
        if (partQuoted)
            return;
        while (part.size() > keep && (part.back() == QLatin1Char(' ') || part.back() == QLatin1Char('\t')))
            part.chop(1);
    };
    skipBlanks();
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\\') {
            if (++i >= bytes.size())
                break;
            const char e = bytes[i++];
            static constexpr std::pair<char, char> kNamed[] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},
                {'n', '\n'}, {'r', '\r'}, {'t', '\t'}, {'v', '\v'}, {'"', '"'}, {'?', '?'}, {'\'', '\''},
                {'\\', '\\'}};
            bool named = false;
            for (const auto &[letter, character] : kNamed) {
                if (e == letter) {
                    part += QLatin1Char(character);
                    named = true;
                }
            }
            if (named) {
                keep = part.size();
                continue;
            }
            const int base = e == 'x' ? 16 : (e >= '0' && e <= '7' ? 8 : 0);
            if (base == 16 && (i >= bytes.size() || !isHexDigit(char16_t(uchar(bytes[i]))))) {
                keep = part.size();
                continue;
            }
            if (base != 0) {
                uint code = base == 8 ? uint(e - '0') : 0;
                while (i < bytes.size()) {
                    const char d = bytes[i];
                    const bool digit = base == 16 ? isHexDigit(char16_t(uchar(d))) : (d >= '0' && d <= '7');
                    if (!digit)
                        break;
                    code = code * uint(base) + uint(QByteArray(1, d).toUInt(nullptr, 16));
                    ++i;
                }
                part += QChar(char16_t(code));
            } else if ((e == '\n' || e == '\r') && i < bytes.size() && (bytes[i] == '\n' || bytes[i] == '\r')
                && bytes[i] != e) {
                ++i;
            }
            keep = part.size();
        } else if (c == '"') {
            ++i;
            partQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            chopBlanks();
            parts.append(part);
            part.clear();
            partQuoted = false;
            keep = 0;
            ++i;
            skipBlanks();
        } else {
            qsizetype j = i + 1;
            while (j < bytes.size() && bytes[j] != '\\' && bytes[j] != '"' && (bytes[j] != ',' || inQuotes))
                ++j;
            part += QString::fromUtf8(bytes.sliced(i, j - i));
            i = j;
        }
    }
    chopBlanks();
    if (!parts.isEmpty())
        return {};
    if (part.startsWith(QLatin1String("@@")))
        return part.mid(1);
    if (part.startsWith(QLatin1Char('@'))) {
        for (const QLatin1StringView wrapped :
            {QLatin1StringView("@String("), QLatin1StringView("@ByteArray(")}) {
            if (part.startsWith(wrapped) && part.endsWith(QLatin1Char(')')))
                return part.mid(wrapped.size(), part.size() - wrapped.size() - 1);
        }
        return {};
    }
    return part;
}

// One line of the file, as QSettings splits them: a quoted value may run over line ends, a
// backslash keeps the next character (a line end too) in the line, and a ";" outside quotes
// ends it (what follows is a comment).
struct Line {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1; // where the first "=" outside quotes is, from the file's start
};

std::vector<Line> linesOf(QByteArrayView text)
{
    std::vector<Line> lines;
    qsizetype i = 0;
    while (i < text.size()) {
        Line line;
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
        if (i < text.size() && text[i] == ';') { // a comment, to the line's end
            while (i < text.size() && text[i] != '\n' && text[i] != '\r')
                ++i;
            continue;
        }
        line.start = i;
        bool inQuotes = false;
        while (i < text.size()) {
            const char c = text[i];
            if (!inQuotes && (c == '\n' || c == '\r' || c == ';'))
                break;
            ++i;
            if (c == '=' && !inQuotes && line.equals < 0)
                line.equals = i - 1;
            else if (c == '"')
                inQuotes = !inQuotes;
            else if (c == '\\' && i < text.size())
                i += (i + 1 < text.size() && (text.sliced(i, 2) == "\n\r" || text.sliced(i, 2) == "\r\n")) ? 2
                                                                                                           : 1;
        }
        line.length = i - line.start;
        // A comment after the value goes with it.
        while (i < text.size() && text[i] != '\n' && text[i] != '\r')
            ++i;
        if (line.length > 0)
            lines.push_back(line);
    }
    return lines;
}

// The section that a line heads, when it is a section's head.
std::optional<QString> sectionHeadedBy(QByteArrayView text, const Line &line)
{
    const QByteArrayView bytes = text.sliced(line.start, line.length);
    if (!bytes.startsWith('['))
        return std::nullopt;
    const qsizetype close = bytes.indexOf(']');
    return unescapedKey(bytes.sliced(1, (close < 0 ? bytes.size() : close) - 1).toByteArray().trimmed());
}

// Where the settings key stands in the text: the line that sets it last in a "Settings"
// section, and where a new one would go otherwise (after the first such section's last line).
struct KeyInText {
    std::optional<Line> line;
    std::optional<qsizetype> insertAt;
};

KeyInText findKey(QByteArrayView text, const QString &key)
{
    KeyInText found;
    bool inSection = false;
    bool inFirstSection = false;
    for (const Line &line : linesOf(text)) {
        if (const std::optional<QString> section = sectionHeadedBy(text, line)) {
            inSection = *section == kSection;
            inFirstSection = inSection && !found.insertAt;
            if (inFirstSection)
                found.insertAt = line.start + line.length;
            continue;
        }
        if (inFirstSection)
            found.insertAt = line.start + line.length;
        if (!inSection || line.equals < 0)
            continue;
        const QByteArray name = text.sliced(line.start, line.equals - line.start).toByteArray().trimmed();
        if (unescapedKey(name) == key)
            found.line = line;
    }
    return found;
}

QString valueIn(QByteArrayView text, const QString &key)
{
    const std::optional<Line> line = findKey(text, key).line;
    if (!line)
        return {};
    return unescapedValue(text.sliced(line->equals + 1, line->start + line->length - line->equals - 1));
}

QByteArray withValue(QByteArray text, const QString &key, const QString &value)
{
    const QByteArray entry = escapedKey(key) + '=' + escapedValue(value);
    const KeyInText found = findKey(text, key);
    if (found.line)
        return text.replace(found.line->start, found.line->length, entry);
    if (found.insertAt)
        return text.insert(*found.insertAt, '\n' + entry);
    if (!text.isEmpty())
        text += text.endsWith('\n') ? "\n" : "\n\n";
    return text + '[' + escapedKey(kSection) + "]\n" + entry + '\n';
}

} // namespace

void setSettingsFolderOpenedHook(std::function<void()> hook) { folderOpenedHook() = std::move(hook); }

QString readStoredSetting(const QString &key)
{
    std::optional<Place> folder = openSettingsFolder(false);
    const std::optional<Place> place = folder ? followUsersLinks(std::move(*folder)) : std::nullopt;
    const std::optional<Content> content = place ? readPlace(*place) : std::nullopt;
    return content ? unscrambleText(valueIn(content->bytes, scrambleText(key))) : QString();
}

bool writeStoredSetting(const QString &key, const QString &value)
{
    std::optional<Place> folder = openSettingsFolder(true);
    const std::optional<Place> place = folder ? followUsersLinks(std::move(*folder)) : std::nullopt;
    // What cannot be read is never written over.
    const std::optional<Content> content = place ? readPlace(*place) : std::nullopt;
    if (!content)
        return false;
    return replacePlace(
        *place, withValue(content->bytes, scrambleText(key), scrambleText(value)), content->mode);
}

} // namespace karunel
