#pragma once

#include "sun_sign.h"

#include <QtGlobal>

#include <array>
#include <string_view>

namespace karunel {

// The sign's details as the result window and the printed reading show them: each field's
// caption (to be translated in the result window's context) and the record field it shows,
// in the order of the window's lines. The values are translated in the sign table's context.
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
    {SignField::Sign, QT_TRANSLATE_NOOP("karunel::ResultWindow", "Sign"), &SunSignRecord::name},
    {SignField::Element, QT_TRANSLATE_NOOP("karunel::ResultWindow", "Element"), &SunSignRecord::element},
    {SignField::RulingPlanet, QT_TRANSLATE_NOOP("karunel::ResultWindow", "Ruling Planet"),
        &SunSignRecord::rulingPlanet},
    {SignField::LuckyNumber, QT_TRANSLATE_NOOP("karunel::ResultWindow", "Lucky Number"),
        &SunSignRecord::luckyNumber},
    {SignField::LuckyColor, QT_TRANSLATE_NOOP("karunel::ResultWindow", "Lucky Color"),
        &SunSignRecord::luckyColor},
    {SignField::LuckyDay, QT_TRANSLATE_NOOP("karunel::ResultWindow", "Lucky Day"), &SunSignRecord::luckyDay},
    {SignField::BirthStone, QT_TRANSLATE_NOOP("karunel::ResultWindow", "Birth Stone"),
        &SunSignRecord::birthStone},
    {SignField::Quality, QT_TRANSLATE_NOOP("karunel::ResultWindow", "Quality"), &SunSignRecord::quality},
    {SignField::Compatibility, QT_TRANSLATE_NOOP("karunel::ResultWindow", "Compatibility"),
        &SunSignRecord::compatibility},
    {SignField::FamousPerson, QT_TRANSLATE_NOOP("karunel::ResultWindow", "Famous Person"),
        &SunSignRecord::famousPeople},
}};

// The captions above the two trait paragraphs.
inline constexpr std::array<const char *, 2> kTraitCaptions{
    QT_TRANSLATE_NOOP("karunel::ResultWindow", "Positive Traits"),
    QT_TRANSLATE_NOOP("karunel::ResultWindow", "Negative Traits"),
};

} // namespace karunel
