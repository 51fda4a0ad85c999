#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace karunel {

// The 16-colour palette of the PC text modes; a report names its colours by number.
struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

inline constexpr std::array<Rgb, 16> kPalette{{
    {0, 0, 0}, // 0 black
    {0, 0, 128}, // 1 blue
    {0, 128, 0}, // 2 green
    {0, 128, 128}, // 3 cyan
    {128, 0, 0}, // 4 red
    {128, 0, 128}, // 5 magenta
    {128, 128, 0}, // 6 brown
    {192, 192, 192}, // 7 white
    {128, 128, 128}, // 8 grey
    {0, 0, 255}, // 9 light blue
    {0, 255, 0}, // 10 light green
    {0, 255, 255}, // 11 light cyan
    {255, 0, 0}, // 12 light red
    {255, 0, 255}, // 13 light magenta
    {255, 255, 0}, // 14 light yellow
    {255, 255, 255}, // 15 bright white
}};

// Line 0 is the list's heading, lines 1 to 5 its numbered points.
using AdviceList = std::array<std::string_view, 6>;

struct AdviceLists {
    AdviceList benefits;
    AdviceList dos;
    AdviceList donts;
};

// The three constant lists of general advice on the beads.
const AdviceLists &loadAdviceLists();

// A run of text in one palette colour; line breaks are written CR LF.
struct TextRun {
    std::string text;
    int colour = 15;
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
