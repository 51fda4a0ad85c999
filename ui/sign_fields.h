#pragma once

#include "sun_sign.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <string_view>

namespace karunel {

// How the result window's first tab shows a detail of the sign.
enum class DetailShape {
    Line, // the caption, and the value on the same line to its right
    TwoLines, // the same, the value wrapping over two lines of a fixed box
    Paragraph, // the caption above a box of its own, beside the other paragraph, below the lines
};

// One detail of the sign: the name its controls take ("element": the value label "element"
// and its caption "elementCaption"), its caption (translated in the result window's
// context), the record field it shows (translated in the sign table's) and its shape.
struct SignDetail {
    const char *name;
    const char *caption;
    std::string_view SunSignRecord::*value;
    DetailShape shape = DetailShape::Line;
};

// The sign's details as the result window and the printed reading show them, top to
// bottom, the paragraphs last: the tab's controls, their places and the window's height
// follow from this table.
inline constexpr std::array kSignDetails{
    SignDetail{"sign", QT_TRANSLATE_NOOP("karunel::ResultWindow", "Sign"), &SunSignRecord::name},
    SignDetail{"element", QT_TRANSLATE_NOOP("karunel::ResultWindow", "Element"), &SunSignRecord::element},
    SignDetail{"rulingPlanet", QT_TRANSLATE_NOOP("karunel::ResultWindow", "Ruling Planet"),
        &SunSignRecord::rulingPlanet},
    SignDetail{
        "luckyNumber", QT_TRANSLATE_NOOP("karunel::ResultWindow", "Lucky Number"), &SunSignRecord::luckyNumber},
    SignDetail{
        "luckyColor", QT_TRANSLATE_NOOP("karunel::ResultWindow", "Lucky Color"), &SunSignRecord::luckyColor},
    SignDetail{"luckyDay", QT_TRANSLATE_NOOP("karunel::ResultWindow", "Lucky Day"), &SunSignRecord::luckyDay},
    SignDetail{
        "birthStone", QT_TRANSLATE_NOOP("karunel::ResultWindow", "Birth Stone"), &SunSignRecord::birthStone},
    SignDetail{"quality", QT_TRANSLATE_NOOP("karunel::ResultWindow", "Quality"), &SunSignRecord::quality},
    SignDetail{"compatibility", QT_TRANSLATE_NOOP("karunel::ResultWindow", "Compatibility"),
        &SunSignRecord::compatibility},
    SignDetail{"famousPeople", QT_TRANSLATE_NOOP("karunel::ResultWindow", "Famous Person"),
        &SunSignRecord::famousPeople, DetailShape::TwoLines},
    SignDetail{"positiveTraits", QT_TRANSLATE_NOOP("karunel::ResultWindow", "Positive Traits"),
        &SunSignRecord::positiveTraits, DetailShape::Paragraph},
    SignDetail{"negativeTraits", QT_TRANSLATE_NOOP("karunel::ResultWindow", "Negative Traits"),
        &SunSignRecord::negativeTraits, DetailShape::Paragraph},
};

inline constexpr bool isParagraph(const SignDetail &detail) { return detail.shape == DetailShape::Paragraph; }

// The details shown on lines, which come first.
inline constexpr auto kDetailLineCount = static_cast<std::size_t>(std::count_if(
    kSignDetails.begin(), kSignDetails.end(), [](const SignDetail &detail) { return !isParagraph(detail); }));

static_assert(std::all_of(kSignDetails.begin() + kDetailLineCount, kSignDetails.end(), isParagraph),
    "the paragraphs come after every line");
static_assert(kSignDetails.size() - kDetailLineCount <= 2, "the tab has room for two paragraphs side by side");

} // namespace karunel
