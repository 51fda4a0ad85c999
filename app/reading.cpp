#include "reading.h"

#include "engine_text.h"

namespace karunel {

std::optional<Reading> Reading::ofSign(const QString &englishName)
{
    if (const std::optional<std::size_t> index = findSunSign(EngineText(englishName).view()))
        return Reading(*index);
    return std::nullopt;
}

Reading Reading::ofBirthday(int day, int month)
{
    // Every month of the table names the sign before its threshold day and the one from it.
    const std::string_view monthName = monthNames().at(static_cast<std::size_t>(month - 1));
    return Reading(findSunSign(determineSunSign(day, monthName).value()).value());
}

QString Reading::signName() const { return fromEngine(sign().name); }

} // namespace karunel
