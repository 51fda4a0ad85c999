#include "saved_reading.h"

#include "atomic_write.h"
#include "engine_text.h"
#include "regular_file.h"
#include "scrambler.h"
#include "sun_sign.h"

#include <QFile>

namespace karunel {
namespace {

// No sign name is longer than a dozen characters: a first line is never read past this,
// so a huge or binary file is refused at once with flat memory.
constexpr qint64 kLongestLine = 4096;

} // namespace

QByteArray savedReadingBytes(const QString &sign) { return scrambleText(sign).toLatin1() + "\r\n"; }

bool writeSavedReading(const QString &path, const QString &sign, QString *error)
{
    const QByteArray bytes = savedReadingBytes(sign);
    return writeAtomically(
        path, [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); }, error);
}

bool hasReadingSuffix(const QString &path) { return path.endsWith(QLatin1String("bsr"), Qt::CaseSensitive); }

std::optional<QString> readSavedReading(const QString &path)
{
    // Only a regular file: a FIFO or a device could keep the read waiting for ever.
    QFile file;
    if (!openRegularFile(file, path))
        return std::nullopt;
    return readSavedReading(file);
}

std::optional<QString> readSavedReading(QIODevice &device)
{
    QByteArray head = device.read(kLongestLine);
    // The line runs to the first CR, or to the end of the file when there is none.
    const qsizetype end = head.indexOf('\r');
    if (end >= 0)
        head.truncate(end);
    else if (!device.atEnd())
        return std::nullopt; // longer than any sign name could be
    const QString sign = unscrambleText(QString::fromLatin1(head));
    if (!findSunSign(EngineText(sign).view()))
        return std::nullopt;
    return sign;
}

} // namespace karunel
