#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace karunel {

// The date of the last reminder as it is stored (ISO 8601, "yyyy-MM-dd"), or nothing when
// the text is not such a date.
std::optional<QDate> storedReminderDate(const QString &text);

class Desktop;

// Once at every start: when the last reminder (or the first run) lies fifteen or more days
// before or after today, asks whether to look for an update, remembers today either way
// and, after Yes, opens the download page.
void runUpdateReminder(Desktop &desktop);

} // namespace karunel
