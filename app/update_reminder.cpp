#include "update_reminder.h"

#include "desktop.h"
#include "settings_store.h"
#include "web_links.h"

#include <QCoreApplication>

namespace karunel {
namespace {

// Dates are stored as ISO 8601 text, readable whatever the regional settings.
QString dateFormat() { return QStringLiteral("yyyy-MM-dd"); }

QString reminderKey() { return QStringLiteral("Duration"); }

} // namespace

std::optional<QDate> storedReminderDate(const QString &text)
{
    const QDate date = QDate::fromString(text, dateFormat());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

void runUpdateReminder(Desktop &desktop)
{
    const QDate today = desktop.today();
    const QString stored = readStoredSetting(reminderKey());
    // The first run; or a store that cannot be read, which then ends the reminder without a
    // message and is left as it is.
    if (stored.isEmpty()) {
        writeStoredSetting(reminderKey(), today.toString(dateFormat()));
        return;
    }
    // A stored text that is not a date ends the reminder, silently, at every start.
    const std::optional<QDate> last = storedReminderDate(stored);
    if (!last)
        return;
    const qint64 days = today.daysTo(*last);
    if (days >= -14 && days <= 14)
        return;
    const MessageAnswer answer = desktop.showMessage(QCoreApplication::translate("karunel::UpdateReminder",
                                                         "There maybe an update to this software available\r"
                                                         "Do you want to check for an update?"),
        MessageIcon::Information, MessageButtons::YesNo);
    if (!writeStoredSetting(reminderKey(), today.toString(dateFormat())))
        return;
    if (answer == MessageAnswer::Yes)
        openDownloadPage(desktop);
}

} // namespace karunel
