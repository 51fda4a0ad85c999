/*
 * Tests the sun-sign rule and its table. determineSunSign maps a day and an English month name to
 * an optional sign name. It is checked at each month's change day and its neighbours, at days no
 * month has, and with month spellings that must give nothing. findSunSign must map each table name
 * back to its own index, and a few table fields are pinned to exact values.
 */
#include "sun_sign.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace karunel {
namespace {

struct DateCase {
    int day;
    std::string month;
    std::string sign;
};

// googletest finds this through argument-dependent lookup and names a failing case as, say, "19
// January -> Capricorn".
void PrintTo(const DateCase &c, std::ostream *os) { *os << c.day << ' ' << c.month << " -> " << c.sign; }

class SunSignRule : public testing::TestWithParam<DateCase> { };

TEST_P(SunSignRule, GivesTheSignOfTheDay)
{
    const DateCase &c = GetParam();
    const auto sign = determineSunSign(c.day, c.month);
    // ASSERT ends the case here, so the dereference below never reads an empty optional.
    ASSERT_TRUE(sign.has_value());
    EXPECT_EQ(*sign, c.sign);
}

// For each month the day before the change, the day of the change and the 31st.
INSTANTIATE_TEST_SUITE_P(MonthEdges, SunSignRule,
    testing::Values(DateCase{19, "January", "Capricorn"}, DateCase{20, "January", "Aquarius"},
        DateCase{31, "January", "Aquarius"}, DateCase{18, "February", "Aquarius"},
        DateCase{19, "February", "Pisces"}, DateCase{30, "February", "Pisces"},
        DateCase{31, "February", "Pisces"}, DateCase{20, "March", "Pisces"}, DateCase{21, "March", "Aries"},
        DateCase{31, "March", "Aries"}, DateCase{20, "April", "Aries"}, DateCase{21, "April", "Taurus"},
        DateCase{31, "April", "Taurus"}, DateCase{20, "May", "Taurus"}, DateCase{21, "May", "Gemini"},
        DateCase{31, "May", "Gemini"}, DateCase{20, "June", "Gemini"}, DateCase{21, "June", "Cancer"},
        DateCase{31, "June", "Cancer"}, DateCase{20, "July", "Cancer"}, DateCase{21, "July", "Leo"},
        DateCase{22, "July", "Leo"}, DateCase{20, "August", "Leo"}, DateCase{21, "August", "Virgo"},
        DateCase{31, "August", "Virgo"}, DateCase{20, "September", "Virgo"}, DateCase{21, "September", "Libra"},
        DateCase{20, "October", "Libra"}, DateCase{21, "October", "Scorpio"},
        DateCase{20, "November", "Scorpio"}, DateCase{21, "November", "Sagittarius"},
        DateCase{20, "December", "Sagittarius"}, DateCase{21, "December", "Capricorn"},
        DateCase{22, "December", "Capricorn"}, DateCase{31, "December", "Capricorn"},
        // The comparison is signed and ignores the month's length.
        DateCase{-1, "March", "Pisces"}, DateCase{32767, "January", "Aquarius"},
        DateCase{-32768, "December", "Sagittarius"}));

// Day 21 exists in March, so a missing sign can only come from the month name.
class UnknownMonth : public testing::TestWithParam<std::string> { };

TEST_P(UnknownMonth, GivesNoSign) { EXPECT_FALSE(determineSunSign(21, GetParam()).has_value()); }

// The last name is built with length 6 because a bare literal would end at the embedded NUL and be
// plain "March".
INSTANTIATE_TEST_SUITE_P(Names, UnknownMonth,
    testing::Values("", "march", "MARCH", "Mar", "Marchx", " March", "March ", "M\xc3\xa4rz", "Mars", "Janvier",
        std::string("March\0", 6)));

// Asking for each name in turn also requires the names to be distinct, since a duplicate would
// give the earlier index.
TEST(SignLookup, FindsExactNamesOnly)
{
    const auto &table = sunSignTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(findSunSign(table[i].name), i) << table[i].name;
    for (const char *name : {"", "aries", "ARIES", " Aries", "Aries ", "Ophiuchus"})
        EXPECT_FALSE(findSunSign(name).has_value()) << '"' << name << '"';
}

TEST(SignTable, PictureKeysFollowTheNames)
{
    for (const SunSignRecord &sign : sunSignTable()) {
        std::string key(sign.name);
        for (char &ch : key)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(sign.pictureKey, key + ".jpg");
    }
}

TEST(SignTable, FieldsThatAreEasyToMistype)
{
    // Entries are addressed by position, so reordering the table moves these checks onto other
    // signs.
    const auto &t = sunSignTable();
    EXPECT_EQ(t[9].luckyNumber, "8, 2");
    EXPECT_EQ(t[7].rulingPlanet, "Pluto and Mars");
    EXPECT_EQ(t[7].luckyColor, "Burgundy and Black");
    EXPECT_EQ(t[11].luckyColor, "Sea green");
    EXPECT_EQ(t[3].rulingPlanet, "The Moon");
    EXPECT_EQ(t[4].rulingPlanet, "The Sun");
    for (std::size_t i : {9u, 10u, 11u})
        EXPECT_EQ(t[i].compatibility, "Taurus, Virgo") << t[i].name;
}

} // namespace
} // namespace karunel
