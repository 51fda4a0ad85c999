#include "update_reminder.h"

#include "platform.h"
#include "settings_store.h"
#include "web_links.h"

namespace karunel {
namespace {

// Dates are stored as ISO 8601 text, readable whatever the regional settings.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kKey = QStringLiteral("Duration");

} // namespace

void RunUpdateReminder()
{
    const QDate today = platform().today();
    const QString stored = ReadStoredSetting(kKey);
    if (stored.isEmpty()) {
        WriteStoredSetting(kKey, today.toString(kDateFormat));
        return;
    }
    // A stored text that is not a date ends the reminder, silently, at every start.
    const QDate last = QDate::fromString(stored, kDateFormat);
    if (!last.isValid())
        return;
    const qint64 days = today.daysTo(last);
    if (days >= -14 && days <= 14)
        return;
    const MessageAnswer answer =
        platform().showMessage(QStringLiteral("There maybe an update to this software available\r"
                                              "Do you want to check for an update?"),
            MessageIcon::Information, MessageButtons::YesNo);
    if (!WriteStoredSetting(kKey, today.toString(kDateFormat)))
        return;
    if (answer == MessageAnswer::Yes)
        OpenDownloadPage();
}

} // namespace karunel
