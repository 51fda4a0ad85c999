/*
 * Checks which bead indices selectBeads picks for each sign name, the exact text kept in the bead
 * catalogue, and the report that composeReportDocument builds. The report is a sequence of items,
 * each either a TextRun with colour and bold or a PictureItem with an image number. plainText
 * flattens it into text compared with fixture files read byte for byte. Further tests tie the
 * pictures and sections to the bead choice and check the styling of given runs.
 */
#include "bead_catalogue.h"
#include "report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace karunel {
namespace {

struct BeadCase {
    std::string sign;
    std::vector<std::size_t> beads;
};

// GoogleTest uses this to name each parameter by its sign in test names and failure messages.
void PrintTo(const BeadCase &c, std::ostream *os) { *os << '"' << c.sign << '"'; }

class BeadChoice : public testing::TestWithParam<BeadCase> { };

TEST_P(BeadChoice, FollowsTheSign)
{
    const auto chosen = selectBeads(GetParam().sign);
    // The result is copied into a vector so it can be compared with the expected list whatever
    // container selectBeads returns.
    EXPECT_EQ(std::vector<std::size_t>(chosen.begin(), chosen.end()), GetParam().beads);
}

INSTANTIATE_TEST_SUITE_P(EverySign, BeadChoice,
    testing::Values(BeadCase{"Aries", {2}}, BeadCase{"Taurus", {3, 6}}, BeadCase{"Gemini", {3, 5}},
        BeadCase{"Cancer", {1, 2}}, BeadCase{"Leo", {2, 11}}, BeadCase{"Virgo", {3, 5}},
        BeadCase{"Libra", {5, 6}}, BeadCase{"Scorpio", {1, 4}}, BeadCase{"Sagittarius", {4, 11}},
        BeadCase{"Capricorn", {5, 6}}, BeadCase{"Aquarius", {5, 6}}, BeadCase{"Pisces", {2, 4}},
        // Every name that is not a sign gets the list of Pisces.
        BeadCase{"", {2, 4}}, BeadCase{"aries", {2, 4}}, BeadCase{"Leo ", {2, 4}}, BeadCase{"LEO", {2, 4}}));

TEST(BeadCatalogue, KeepsItsOddSpacingAndNotAvailableValues)
{
    const auto &beads = beadCatalogue();
    // These values are compared character for character, so their uneven spacing and punctuation
    // must be kept.
    EXPECT_EQ(beads[0].bodyParts, "Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes");
    EXPECT_EQ(beads[8].mantras, "Aum Hreem Hum Namah,Nav Durgayai Namah");
    EXPECT_EQ(beads[10].mantras, "Aum Hreem Hum Namah.Om Shree Rudray Namah");
    EXPECT_EQ(beads[9].dayToWear, "Sunday");
    // From index 9 on, the number is "NA"; the ruling planet is "NA" only at indices 9, 10 and 14,
    // and each picture key is the index followed by ".jpg".
    for (std::size_t i = 0; i < beads.size(); ++i) {
        EXPECT_EQ(beads[i].pictureKey, std::to_string(i) + ".jpg");
        EXPECT_TRUE(beads[i].name.ends_with(" Mukhi Rudraksha")) << beads[i].name;
        EXPECT_EQ(beads[i].number == "NA", i >= 9) << beads[i].name;
        const bool noPlanet = i == 9 || i == 10 || i == 14;
        EXPECT_EQ(beads[i].rulingPlanet == "NA", noPlanet) << beads[i].name;
    }
}

// The report as plain text, a picture written as "[picture N]".
std::string plainText(const ReportDocument &document)
{
    std::string text;
    // Text runs are joined as they are, line ends included, and each picture becomes a placeholder
    // such as "[picture 3]".
    for (const ReportItem &item : document) {
        if (const auto *run = std::get_if<TextRun>(&item))
            text += run->text;
        else
            text += "[picture " + std::to_string(std::get<PictureItem>(item).imageNumber) + "]";
    }
    return text;
}

std::string fixture(const std::string &name)
{
    // Binary mode keeps the "\r\n" line ends that the report uses; a missing file reads as empty,
    // so the comparison fails.
    std::ifstream in(std::string(KARUNEL_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Report, AriesHasTheAdviceAndOneSection)
{
    EXPECT_EQ(plainText(composeReportDocument("Aries")), fixture("aries_report.txt"));
}

TEST(Report, LeoEndsWithTwelveMukhiWhoseNumberIsNotAvailable)
{
    const std::string text = plainText(composeReportDocument("Leo"));
    EXPECT_EQ(text, fixture("leo_report.txt"));
    EXPECT_TRUE(text.ends_with("Number\r\nNA\r\n\r\n"));
}

TEST(Report, SectionsFollowTheBeadChoice)
{
    // Both proper signs and names that are not signs are covered.
    for (const char *sign : {"Taurus", "Sagittarius", "", "pisces"}) {
        std::vector<int> pictures;
        std::size_t sections = 0;
        for (const ReportItem &item : composeReportDocument(sign)) {
            if (const auto *picture = std::get_if<PictureItem>(&item))
                pictures.push_back(picture->imageNumber);
            else if (std::get<TextRun>(item).text == "Rudraksha Name\r\n")
                ++sections;
        }
        std::vector<int> expected;
        // Picture numbers are bead indices plus one: Taurus picks {3, 6}, so its pictures are {4,
        // 7}; sections are counted by the "Rudraksha Name" heading run.
        for (const std::size_t bead : selectBeads(sign))
            expected.push_back(static_cast<int>(bead) + 1);
        EXPECT_EQ(pictures, expected) << sign;
        EXPECT_EQ(sections, expected.size()) << sign;
    }
}

TEST(Report, ComposingTwiceGivesTheSameDocument)
{
    // Composing twice must give equal documents, items and styles included.
    EXPECT_EQ(composeReportDocument("Gemini"), composeReportDocument("Gemini"));
}

// The expected colour and weight of one exact run of text.
struct Look {
    std::string text;
    int colour;
    bool bold;
};

// Headings stand out in bold; the lists and the values do not.
TEST(Report, EachRunHasItsColourAndWeight)
{
    const ReportDocument document = composeReportDocument("Aries");
    const Look looks[] = {
        {"Benefits of Rudraksh\r\n", 9, true},
        {"Do 's  for keeping Rudraksh\r\n", 9, true},
        {"Dont 's  for keeping Rudraksh\r\n", 9, true},
        {"1.Clean them with brushes that have soft bristles.\r\n", 3, false},
        {"\r\n\r\n", 3, false},
        {"Rudraksha Name\r\n", 15, true},
        {"Three Mukhi Rudraksha\r\n\r\n", 10, true},
        {"\r\nInterpretation\r\n", 11, true},
        {"Symbol Of\r\n", 11, true},
        {"God Agni\r\n\r\n", 14, false},
        {"Number\r\n", 11, true},
        {"9\r\n\r\n", 14, false},
    };
    // Each look is checked on the first run whose text matches exactly; ASSERT ends the test if
    // none matches, before the found item is read.
    for (const Look &look : looks) {
        const auto found = std::find_if(document.begin(), document.end(), [&](const ReportItem &item) {
            const auto *run = std::get_if<TextRun>(&item);
            return run && run->text == look.text;
        });
        ASSERT_NE(found, document.end()) << look.text;
        EXPECT_EQ(std::get<TextRun>(*found).colour, look.colour) << look.text;
        EXPECT_EQ(std::get<TextRun>(*found).bold, look.bold) << look.text;
    }
}

} // namespace
} // namespace karunel
