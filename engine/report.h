#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace karunel {

// The 16-colour palette of the PC text modes; a report names its colours by number.
namespace palette {
enum Colour : int {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    White,
    Grey,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    LightYellow,
    BrightWhite,
};
} // namespace palette

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// Each colour of the palette, in the order of its names.
inline constexpr std::array<Rgb, 16> kPalette{{
    {0, 0, 0}, // black
    {0, 0, 128}, // blue
    {0, 128, 0}, // green
    {0, 128, 128}, // cyan
    {128, 0, 0}, // red
    {128, 0, 128}, // magenta
    {128, 128, 0}, // brown
    {192, 192, 192}, // white
    {128, 128, 128}, // grey
    {0, 0, 255}, // light blue
    {0, 255, 0}, // light green
    {0, 255, 255}, // light cyan
    {255, 0, 0}, // light red
    {255, 0, 255}, // light magenta
    {255, 255, 0}, // light yellow
    {255, 255, 255}, // bright white
}};
static_assert(
    kPalette.size() == palette::BrightWhite + 1, "a colour for every name, and a name for every colour");

// Line 0 is the list's heading, lines 1 to 5 its numbered points.
using AdviceList = std::array<std::string_view, 6>;

struct AdviceLists {
    AdviceList benefits;
    AdviceList dos;
    AdviceList donts;
};

// The three constant lists of general advice on the beads.
const AdviceLists &adviceLists();

// A run of text in one palette colour; line breaks are written CR LF.
struct TextRun {
    std::string text;
    int colour = palette::BrightWhite;
    bool bold = false;

    friend bool operator==(const TextRun &, const TextRun &) = default;
};

// A bead picture placed inline; the image number is the bead index + 1.
struct PictureItem {
    int imageNumber = 0;

    friend bool operator==(const PictureItem &, const PictureItem &) = default;
};

using ReportItem = std::variant<TextRun, PictureItem>;
using ReportDocument = std::vector<ReportItem>;

// The whole bead report for a sign: the three advice lists, then one section for every
// bead that selectBeads chooses. Any name, even one that is not a sign, gives a report.
ReportDocument composeReportDocument(std::string_view signName);

} // namespace karunel
