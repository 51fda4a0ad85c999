// The written texts of the sign table and the bead catalogue: their fixed openings and
// lengths, and the famous people named for each sign.
#include "bead_catalogue.h"
#include "sun_sign.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace karunel {
namespace {

// text is a view into a table entry; opening must be its prefix and length its exact size in
// chars, so any edit to a paragraph changes at least that number.
struct Paragraph {
    std::string_view text;
    std::string_view opening;
    std::size_t length;
};

// Prints only the opening and the length, so a case's name stays short however long the paragraph
// is.
void PrintTo(const Paragraph &p, std::ostream *os) { *os << '"' << p.opening << "\" (" << p.length << ')'; }

class WrittenParagraph : public testing::TestWithParam<Paragraph> { };

// Besides opening and length, every paragraph must be single-spaced, end with a full stop and hold
// only printable ASCII, which rules out line breaks, tabs and any multi-byte character.
TEST_P(WrittenParagraph, OpensAsGivenAndHasItsLength)
{
    const Paragraph &p = GetParam();
    EXPECT_TRUE(p.text.starts_with(p.opening)) << p.text.substr(0, 60);
    EXPECT_EQ(p.text.size(), p.length);
    EXPECT_EQ(p.text.find("  "), std::string_view::npos) << "double blank";
    EXPECT_TRUE(p.text.ends_with('.')) << p.text.substr(p.text.size() - 20);
    // The range check works whether char is signed or not: a byte of 0x80 or more is either
    // negative and fails the lower bound, or at least 0x80 and fails the upper one.
    for (const char ch : p.text)
        EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "not plain text: " << int(ch);
}

// Shorthands for the entries that the cases below take their paragraphs from.
const SunSignRecord &sign(std::size_t i) { return sunSignTable()[i]; }
const BeadRecord &bead(std::size_t i) { return beadCatalogue()[i]; }

// Two paragraphs for each table entry from index 0 to 11, positive then negative, in table order.
INSTANTIATE_TEST_SUITE_P(Traits, WrittenParagraph,
    testing::Values(Paragraph{sign(0).positiveTraits, "You may be pioneers in your fields", 724},
        Paragraph{sign(0).negativeTraits, "You may be arrogant and domineering.", 601},
        Paragraph{sign(1).positiveTraits, "You are patient and enduring in nature.", 749},
        Paragraph{sign(1).negativeTraits, "You are very stubborn and inflexible.", 405},
        Paragraph{sign(2).positiveTraits, "You are very adjusting in nature", 745},
        Paragraph{sign(2).negativeTraits, "You are inconsistent in your performance.", 520},
        Paragraph{sign(3).positiveTraits, "You are very sensitive in nature", 866},
        Paragraph{sign(3).negativeTraits, "You are very moody", 572},
        Paragraph{sign(4).positiveTraits, "You are leaders and have a magnetic personality.", 999},
        Paragraph{sign(4).negativeTraits, "You have a violent temper.", 646},
        Paragraph{sign(5).positiveTraits, "You are very modest by nature.", 513},
        Paragraph{sign(5).negativeTraits, "Your need for neatness", 331},
        Paragraph{sign(6).positiveTraits, "You are highly diplomatic individuals.", 717},
        Paragraph{sign(6).negativeTraits, "You cannot", 366},
        Paragraph{sign(7).positiveTraits, "You are intense and", 696},
        Paragraph{sign(7).negativeTraits, "Your bluntness may hurt a lot of people.", 506},
        Paragraph{sign(8).positiveTraits, "You are a happy go lucky lot", 871},
        Paragraph{sign(8).negativeTraits, "You may be too outspoken for your own good.", 378},
        Paragraph{sign(9).positiveTraits, "You are people with a traditional frame of mind.", 732},
        Paragraph{sign(9).negativeTraits, "You are very rigid in nature", 549},
        Paragraph{sign(10).positiveTraits, "You are magnetic in nature", 754},
        Paragraph{sign(10).negativeTraits, "You do not make friends very easily", 655},
        Paragraph{sign(11).positiveTraits, "You are very adjusting, friendly and", 681},
        Paragraph{sign(11).negativeTraits, "You want people to sympathize with your personal problems.", 415}));

// Fifteen bead interpretations; several share the opening "This bead is said to be a remedy to
// cure", so for those only the length tells a changed text apart.
INSTANTIATE_TEST_SUITE_P(Interpretations, WrittenParagraph,
    testing::Values(Paragraph{bead(0).interpretation, "This is also known as Chandramukhi rudraksha", 490},
        Paragraph{bead(1).interpretation, "This bead should be worn by people", 372},
        Paragraph{bead(2).interpretation, "This is the symbol of Lord Brahma,", 318},
        Paragraph{bead(3).interpretation, "This bead is said to be a remedy to cure", 356},
        Paragraph{bead(4).interpretation, "This is the most common rudraksh. This", 374},
        Paragraph{bead(5).interpretation, "This bead is said to be a remedy to cure", 212},
        Paragraph{bead(6).interpretation, "This bead is said to be a remedy to cure", 252},
        Paragraph{bead(7).interpretation, "This bead is said to be a remedy to cure", 285},
        Paragraph{bead(8).interpretation, "This bead improves mental activity. This bead", 314},
        Paragraph{bead(9).interpretation, "This bead has a strong effect to", 263},
        Paragraph{bead(10).interpretation, "This bead is also known as the", 362},
        Paragraph{bead(11).interpretation, "This bead is good for people who", 241},
        Paragraph{bead(12).interpretation, "This bead is significant of love, beauty", 292},
        Paragraph{bead(13).interpretation, "This bead is said to be a remedy to cure", 507},
        Paragraph{bead(14).interpretation, "This bead improves your intuitive and psychic", 131}));

// Leo's positive paragraph is two passages set one after the other with no separator:
// the one place in any trait paragraph where a full stop runs straight into a word.
TEST(Traits, OnlyLeoPositiveJoinsTwoPassages)
{
    for (const SunSignRecord &s : sunSignTable()) {
        for (const std::string_view text : {s.positiveTraits, s.negativeTraits}) {
            std::size_t joins = 0;
            // A join is a full stop followed at once by a capital letter; the bound i + 1 < size
            // keeps text[i + 1] in range and also skips an empty text.
            for (std::size_t i = 0; i + 1 < text.size(); ++i)
                joins += text[i] == '.' && std::isupper(static_cast<unsigned char>(text[i + 1]));
            // The comparison is by content, so exactly one join is allowed for the positive
            // paragraph of entry 4 and every other paragraph must have none.
            EXPECT_EQ(joins, text == sign(4).positiveTraits ? 1u : 0u) << s.name;
        }
    }
}

TEST(Traits, NoSentenceIsRepeated)
{
    // One set across every sign, so a sentence repeated between two signs fails as well as one
    // repeated within a paragraph.
    std::set<std::string_view> seen;
    auto collect = [&](std::string_view text) {
        std::size_t start = 0;
        while (start < text.size()) {
            // A sentence ends at a full stop followed by a blank; the view keeps the full stop and
            // drops the blank, and the last sentence runs to the end. For "A b. C d." the cuts
            // give "A b." (end 4, next start 5), then "C d." (end 9, start 10, loop ends).
            std::size_t end = text.find(". ", start);
            end = end == std::string_view::npos ? text.size() : end + 1;
            // A full stop running straight into the next word does not split, so the two joined
            // passages count as one sentence.
            const std::string_view sentence = text.substr(start, end - start);
            // insert's second member is false when the same sentence was already seen.
            EXPECT_TRUE(seen.insert(sentence).second) << sentence;
            start = end + 1;
        }
    };
    for (const SunSignRecord &s : sunSignTable()) {
        collect(s.positiveTraits);
        collect(s.negativeTraits);
    }
}

// The first sentence of some interpretations names the bead's planet.
TEST(Interpretations, FirstSentenceNamesThePlanet)
{
    // Pairs of a bead index and the planet its first sentence must name.
    const std::pair<std::size_t, std::string_view> planets[] = {
        {3, "Mercury"}, {5, "Venus"}, {6, "Saturn"}, {7, "Rahu"}, {13, "Saturn"}};
    for (const auto &[index, planet] : planets) {
        const std::string_view text = bead(index).interpretation;
        // Without a ". " the find gives npos and substr takes the whole text as the first
        // sentence.
        const std::string_view first = text.substr(0, text.find(". "));
        EXPECT_NE(first.find(planet), std::string_view::npos) << first;
    }
    // Entry 14 is pinned word for word; its 131 characters agree with the length given for it in
    // the Interpretations list.
    EXPECT_EQ(bead(14).interpretation,
        "This bead improves your intuitive and psychic thinking. This has high energy "
        "powers. You will also become sensitive and articulate.");
}

// One birthday, as the day and month-name pair that determineSunSign takes.
struct Birthday {
    std::string_view person;
    int day;
    std::string_view month;
};

// Every famous person, with the birthday that puts them under their sign.
const std::vector<std::vector<Birthday>> kBirthdays = {
    {{"Vincent van Gogh", 30, "March"}, {"Charlie Chaplin", 16, "April"}, {"Maya Angelou", 4, "April"},
        {"Johann Sebastian Bach", 21, "March"}, {"Aretha Franklin", 25, "March"}},
    {{"Queen Elizabeth II", 21, "April"}, {"William Shakespeare", 23, "April"}, {"Audrey Hepburn", 4, "May"},
        {"Sigmund Freud", 6, "May"}, {"Florence Nightingale", 12, "May"}},
    {{"John F. Kennedy", 29, "May"}, {"Marilyn Monroe", 1, "June"}, {"Paul McCartney", 18, "June"},
        {"Anne Frank", 12, "June"}, {"Arthur Conan Doyle", 22, "May"}},
    {{"Nelson Mandela", 18, "July"}, {"Princess Diana", 1, "July"}, {"Helen Keller", 27, "June"},
        {"Rembrandt van Rijn", 15, "July"}, {"Nikola Tesla", 10, "July"}},
    {{"Napoleon Bonaparte", 15, "August"}, {"Barack Obama", 4, "August"}, {"Neil Armstrong", 5, "August"},
        {"Alfred Hitchcock", 13, "August"}, {"Coco Chanel", 19, "August"}, {"Mick Jagger", 26, "July"}},
    {{"Mother Teresa", 26, "August"}, {"Michael Jackson", 29, "August"}, {"Agatha Christie", 15, "September"},
        {"Freddie Mercury", 5, "September"}, {"Queen Elizabeth I", 7, "September"}},
    {{"Mahatma Gandhi", 2, "October"}, {"John Lennon", 9, "October"}, {"Oscar Wilde", 16, "October"},
        {"Eleanor Roosevelt", 11, "October"}, {"Friedrich Nietzsche", 15, "October"}},
    {{"Marie Curie", 7, "November"}, {"Pablo Picasso", 25, "October"}, {"Indira Gandhi", 19, "November"},
        {"Claude Monet", 14, "November"}, {"Theodore Roosevelt", 27, "October"}},
    {{"Winston Churchill", 30, "November"}, {"Mark Twain", 30, "November"}, {"Walt Disney", 5, "December"},
        {"Jane Austen", 16, "December"}, {"Bruce Lee", 27, "November"}, {"Frank Sinatra", 12, "December"},
        {"Emily Dickinson", 10, "December"}},
    {{"Isaac Newton", 25, "December"}, {"Joan of Arc", 6, "January"}, {"Louis Pasteur", 27, "December"},
        {"Elvis Presley", 8, "January"}, {"Muhammad Ali", 17, "January"}, {"Stephen Hawking", 8, "January"},
        {"Swami Vivekananda", 12, "January"}},
    {{"Abraham Lincoln", 12, "February"}, {"Charles Darwin", 12, "February"},
        {"Wolfgang Amadeus Mozart", 27, "January"}, {"Galileo Galilei", 15, "February"},
        {"Thomas Edison", 11, "February"}},
    {{"Albert Einstein", 14, "March"}, {"Michelangelo", 6, "March"}, {"George Washington", 22, "February"},
        {"Victor Hugo", 26, "February"}, {"Elizabeth Taylor", 27, "February"}},
};

TEST(FamousPeople, AreBornUnderTheirSign)
{
    const auto &table = sunSignTable();
    // The outer list is matched to the table by position, so it must have one list per entry;
    // ASSERT stops before kBirthdays[i] could go out of range.
    ASSERT_EQ(kBirthdays.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SunSignRecord &s = table[i];
        // expected is the names joined by ", " in the order listed, so famousPeople must name the
        // same people in the same order.
        std::string expected;
        for (const Birthday &b : kBirthdays[i]) {
            if (!expected.empty())
                expected += ", ";
            expected += b.person;
            // Each person's birthday must give the sign of the entry they are listed under; the
            // optional result is compared with the name directly.
            EXPECT_EQ(determineSunSign(b.day, b.month), s.name) << b.person;
        }
        EXPECT_EQ(s.famousPeople, expected);

        // Leo lists six people, Sagittarius and Capricorn seven, and every other sign five.
        const std::size_t wanted = s.name == "Leo"               ? 6
            : (s.name == "Sagittarius" || s.name == "Capricorn") ? 7
                                                                 : 5;
        EXPECT_EQ(kBirthdays[i].size(), wanted) << s.name;
        // The whole list stays between 70 and 110 characters and, unlike the trait paragraphs,
        // ends without a full stop.
        EXPECT_GE(s.famousPeople.size(), 70u) << s.name;
        EXPECT_LE(s.famousPeople.size(), 110u) << s.name;
        EXPECT_FALSE(s.famousPeople.ends_with('.')) << s.name;
    }
}

} // namespace
} // namespace karunel
