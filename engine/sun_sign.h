#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace karunel {

// One row of the sign table. Every field is constant text.
struct SunSignRecord {
    std::string_view name;
    std::string_view element;
    std::string_view rulingPlanet;
    std::string_view luckyNumber;
    std::string_view luckyColor;
    std::string_view luckyDay;
    std::string_view birthStone;
    std::string_view quality;
    std::string_view compatibility;
    std::string_view famousPeople;
    std::string_view positiveTraits;
    std::string_view negativeTraits;
    std::string_view pictureKey; // "aries.jpg" ... "pisces.jpg"
};

inline constexpr std::size_t kSunSignCount = 12;

// The twelve signs in table order: index 0 = Aries ... 11 = Pisces.
const std::array<SunSignRecord, kSunSignCount> &sunSignTable();

inline constexpr std::size_t kMonthCount = 12;

// The English month names, "January" ... "December": month number n is element n - 1.
const std::array<std::string_view, kMonthCount> &monthNames();

// The sign of a birthday. monthName must be one of "January" ... "December", exactly
// (letter case included); any other text gives no sign, and the caller keeps the sign it
// had. The day is compared with the month's threshold only, never with the month's length.
std::optional<std::string_view> determineSunSign(int day, std::string_view monthName);

// The table index of the sign with exactly this name, or nothing.
std::optional<std::size_t> findSunSign(std::string_view name);

} // namespace karunel
