// Any stored text as the date of the last reminder: what is read as a date is written back
// as exactly the same text.
#include "update_reminder.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<QDate> date = karunel::storedReminderDate(text);
    if (date && date->toString(QStringLiteral("yyyy-MM-dd")) != text)
        std::abort();
    return 0;
}
