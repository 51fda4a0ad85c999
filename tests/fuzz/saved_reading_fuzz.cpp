// Any bytes as a saved reading: the reader never reads past its bound, and what it accepts
// is always one of the twelve sign names.
#include "saved_reading.h"
#include "sun_sign.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const std::optional<QString> sign = karunel::readSavedReading(file);
    if (file.pos() > 4096)
        std::abort();
    if (sign) {
        const QByteArray name = sign->toLatin1();
        if (!karunel::findSunSign(std::string_view(name.constData(), static_cast<std::size_t>(name.size()))))
            std::abort();
    }
    return 0;
}
