#include "regular_file.h"

#include <QFile>
#include <QUtf8StringView>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karunel {
namespace {

// A byte b that is no part of a UTF-8 sequence stands as U+DC00 + b.
constexpr char16_t kStandInForByte = 0xDC00;

// The length of the UTF-8 sequence that the byte starts; 0 for a byte that starts none.
qsizetype sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    return (lead & 0xF8) == 0xF0 ? 4 : 0;
}

bool isStandInForByte(QStringView path, qsizetype i)
{
    const char16_t c = path[i].unicode();
    return c >= kStandInForByte + 0x80 && c <= kStandInForByte + 0xFF
        && (i == 0 || !path[i - 1].isHighSurrogate());
}

} // namespace

QString pathFromNative(const QByteArray &bytes)
{
    if (QUtf8StringView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    QString path;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const qsizetype length = std::min(sequenceLength(lead), bytes.size() - i);
        const QByteArrayView sequence = QByteArrayView(bytes).sliced(i, length);
        if (length > 0 && QUtf8StringView(sequence).isValidUtf8()) {
            path += QString::fromUtf8(sequence);
            i += length;
        } else {
            path += QChar(char16_t(kStandInForByte + lead));
            ++i;
        }
    }
    return path;
}

QByteArray nativePath(const QString &path)
{
    QByteArray bytes;
    qsizetype run = 0; // where the text since the last stand-in begins
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isStandInForByte(path, i))
            continue;
        bytes += QStringView(path).sliced(run, i - run).toUtf8();
        bytes += char(path[i].unicode() - kStandInForByte);
        run = i + 1;
    }
    return bytes + QStringView(path).sliced(run).toUtf8();
}

namespace {

// What lies at a path that the program is about to read.
enum class FileKind {
    Absent, // nothing there (or a broken link)
    Regular, // a regular file, or a link to one
    Other, // a FIFO, a device, a socket, a folder, or nothing that can be looked at
};

// Looks at the path without opening it: opening a FIFO waits for a writer, and opening a
// device may do anything at all.
FileKind fileKindAt(const QString &path)
{
    struct stat info { };
    if (::stat(nativePath(path).constData(), &info) != 0)
        return errno == ENOENT ? FileKind::Absent : FileKind::Other;
    return S_ISREG(info.st_mode) ? FileKind::Regular : FileKind::Other;
}

} // namespace

bool openRegularFile(QFile &file, const QString &path)
{
    const QByteArray name = nativePath(path);
    if (path.isEmpty() || fileKindAt(path) != FileKind::Regular)
        return false;
    // Without waiting, even if a FIFO has taken the file's place since the look; and never
    // as the controlling terminal.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened { };
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace karunel
