#pragma once

#include "sun_sign.h"

#include <array>
#include <string_view>

namespace karunel {

// The sign's details as the result window and the printed reading show them: each field's
// caption and the record field it shows, in the order of the window's lines.
enum class SignField {
    Sign,
    Element,
    RulingPlanet,
    LuckyNumber,
    LuckyColor,
    LuckyDay,
    BirthStone,
    Quality,
    Compatibility,
    FamousPerson,
};

struct SignFieldRow {
    SignField field;
    const char *caption;
    std::string_view SunSignRecord::*value;
};

inline constexpr std::array<SignFieldRow, 10> kSignFields{{
    {SignField::Sign, "Sign", &SunSignRecord::name},
    {SignField::Element, "Element", &SunSignRecord::element},
    {SignField::RulingPlanet, "Ruling Planet", &SunSignRecord::rulingPlanet},
    {SignField::LuckyNumber, "Lucky Number", &SunSignRecord::luckyNumber},
    {SignField::LuckyColor, "Lucky Color", &SunSignRecord::luckyColor},
    {SignField::LuckyDay, "Lucky Day", &SunSignRecord::luckyDay},
    {SignField::BirthStone, "Birth Stone", &SunSignRecord::birthStone},
    {SignField::Quality, "Quality", &SunSignRecord::quality},
    {SignField::Compatibility, "Compatibility", &SunSignRecord::compatibility},
    {SignField::FamousPerson, "Famous Person", &SunSignRecord::famousPeople},
}};

// The captions above the two trait paragraphs.
inline constexpr std::array<const char *, 2> kTraitCaptions{"Positive Traits", "Negative Traits"};

} // namespace karunel
