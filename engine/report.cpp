/*
 * Builds the bead report for a sign as a flat list of coloured text runs and inline pictures.
 * composeReportDocument writes the three advice lists, then one section for each bead index
 * returned by selectBeads. All output passes through a ReportWriter, which appends to the vector
 * using the current colour and bold setting. Because that setting persists between writes, every
 * helper sets the colour and boldness it needs before writing instead of relying on what the
 * previous helper left behind.
 */
#include "report.h"

#include "bead_catalogue.h"
#include "translatable.h"

namespace karunel {
namespace {

// The three lists share one layout: element 0 is the heading, and elements 1 to 5 are numbered
// points whose number is part of the text. writeAdviceList relies on that split.
constexpr AdviceLists kAdvice{
    .benefits =
        {
            KARUNEL_TEXT("BeadReport", "Benefits of Rudraksh"),
            KARUNEL_TEXT(
                "BeadReport", "1.Rudraksh beads help overcome problems and difficult periods in life."),
            KARUNEL_TEXT("BeadReport", "2.They have no negative effects like gemstones."),
            KARUNEL_TEXT("BeadReport", "3.Rudraksh beads have many medicinal and spiritual properties."),
            KARUNEL_TEXT("BeadReport",
                "4.They have electric and magnetic properties that get enhanced when worn with metal."),
            KARUNEL_TEXT("BeadReport",
                "5.Rudraksh beads also give you peace of mind, better concentration and have good "
                "healing powers."),
        },
    .dos =
        {
            KARUNEL_TEXT("BeadReport", "Do 's  for keeping Rudraksh"),
            KARUNEL_TEXT("BeadReport", "1.Clean them with brushes that have soft bristles."),
            KARUNEL_TEXT("BeadReport", "2.Oil the beads regularly with mustard oil."),
            KARUNEL_TEXT("BeadReport", "3.Keep them in a clean and holy place."),
            KARUNEL_TEXT("BeadReport", "4.They are lucky and can be hung in front of homes and temple doors."),
            KARUNEL_TEXT("BeadReport",
                "5.Keep them in the holy place of worship so that the whole house is filled with "
                "positive energy."),
        },
    .donts =
        {
            KARUNEL_TEXT("BeadReport", "Dont 's  for keeping Rudraksh"),
            KARUNEL_TEXT("BeadReport", "1.Don't wear rudraksh beads while sleeping."),
            KARUNEL_TEXT("BeadReport", "2.Do not use someone else's Rudraksh mala."),
            KARUNEL_TEXT("BeadReport", "3.Remove the beads while having a bath."),
            KARUNEL_TEXT("BeadReport", "4.Do not wear the beads like a ring on your fingers."),
            KARUNEL_TEXT(
                "BeadReport", "5.The rosary beads used for chanting mantra should not be worn on the body."),
        },
};

constexpr std::string_view kCrLf = "\r\n";

// Writes at the end of the document with a current colour and bold setting, which stay in
// force until changed, as in a rich-text box written at its caret.
class ReportWriter {
public:
    // Holds a reference, so the document must outlive the writer and must not be moved or
    // reallocated elsewhere while the writer is in use.
    explicit ReportWriter(ReportDocument &document) : m_document(document) { }

    void setColour(int colour) { m_colour = colour; }
    void setBold(bool bold) { m_bold = bold; }

    // Concatenates every argument into a single run, so a call always adds exactly one item, even
    // when all parts are empty. For example, writeHeading with an empty before still yields one
    // run.
    template <typename... Parts>
    void write(const Parts &...parts)
    {
        std::string text;
        (text.append(parts), ...);
        m_document.emplace_back(TextRun{std::move(text), m_colour, m_bold});
    }

    // Pictures carry no colour or bold, so the writer's current setting is unaffected and applies
    // again to the next write.
    void picture(int imageNumber) { m_document.emplace_back(PictureItem{imageNumber}); }

private:
    ReportDocument &m_document;
    // These defaults match TextRun's, so a run written before any set call looks like a
    // default-constructed run.
    int m_colour = palette::BrightWhite;
    bool m_bold = false;
};

// Produces seven runs: a bold light-blue heading, five plain cyan lines, and a final run holding
// after in cyan. The writer is left non-bold cyan. The loop bound comes from list.size(), so it
// follows the AdviceList length.
void writeAdviceList(ReportWriter &out, const AdviceList &list, std::string_view after)
{
    out.setBold(true);
    out.setColour(palette::LightBlue);
    out.write(list[0], kCrLf);
    out.setBold(false);
    out.setColour(palette::Cyan);
    for (std::size_t line = 1; line < list.size(); ++line)
        out.write(list[line], kCrLf);
    out.write(after);
}

void writeHeading(
    ReportWriter &out, int colour, std::string_view before, std::string_view heading, std::string_view after)
{
    // Colour and bold are set before the write so that leftover state from the previous helper
    // cannot leak in. Bold is reset afterwards, but the colour is left as is.
    out.setColour(colour);
    out.setBold(true);
    out.write(before, heading, after);
    out.setBold(false);
}

// Always written non-bold, because writeHeading resets bold before returning. The two line breaks
// leave a blank line after each value.
void writeValue(ReportWriter &out, std::string_view value)
{
    out.setColour(palette::LightYellow);
    out.write(value, kCrLf, kCrLf);
}

} // namespace

const AdviceLists &adviceLists() { return kAdvice; }

ReportDocument composeReportDocument(std::string_view signName)
{
    // A non-sign name still returns a non-empty list, so every call produces at least one bead
    // section.
    const auto beads = selectBeads(signName);
    const AdviceLists &advice = adviceLists();

    ReportDocument document;
    // Each advice list is 7 runs; each bead section 2 + 1 + 2 + 8 * 2.
    constexpr std::size_t kAdviceItems = std::size_t{3} * 7;
    // Reserving only sets capacity; a miscount here changes reallocation behaviour, never the
    // content. Keep it in step with the number of writes in the loop body if fields are added.
    constexpr std::size_t kBeadItems = 21;
    document.reserve(kAdviceItems + beads.size() * kBeadItems);
    ReportWriter out(document);

    // One empty line after the benefits and the do's, two after the don'ts.
    writeAdviceList(out, advice.benefits, kCrLf);
    writeAdviceList(out, advice.dos, kCrLf);
    writeAdviceList(out, advice.donts, "\r\n\r\n");

    for (const std::size_t index : beads) {
        // Unchecked indexing: each index from selectBeads must be below kBeadCount.
        const BeadRecord &bead = beadCatalogue()[index];
        writeHeading(out, palette::BrightWhite, {}, KARUNEL_TEXT("BeadReport", "Rudraksha Name"), kCrLf);
        writeHeading(out, palette::LightGreen, {}, bead.name, "\r\n\r\n");
        // Image numbers are one-based: catalogue index 0 gives picture 1 and index 14 gives
        // picture 15.
        out.picture(static_cast<int>(index) + 1);
        // The line break before "Interpretation" ends the picture's line.
        writeHeading(out, palette::LightCyan, kCrLf, KARUNEL_TEXT("BeadReport", "Interpretation"), kCrLf);
        writeValue(out, bead.interpretation);

        // The order of this array is the order in which the fields appear in each bead section.
        const std::pair<std::string_view, std::string_view> fields[] = {
            {KARUNEL_TEXT("BeadReport", "Symbol Of"), bead.symbolOf},
            {KARUNEL_TEXT("BeadReport", "Ruling Planet"), bead.rulingPlanet},
            {KARUNEL_TEXT("BeadReport", "Body Parts"), bead.bodyParts},
            {KARUNEL_TEXT("BeadReport", "Ailments"), bead.ailments},
            {KARUNEL_TEXT("BeadReport", "Mantras"), bead.mantras},
            {KARUNEL_TEXT("BeadReport", "Day To Wear"), bead.dayToWear},
            {KARUNEL_TEXT("BeadReport", "Rituals To Wear"), bead.ritualsToWear},
            {KARUNEL_TEXT("BeadReport", "Number"), bead.number},
        };
        for (const auto &[heading, value] : fields) {
            writeHeading(out, palette::LightCyan, {}, heading, kCrLf);
            writeValue(out, value);
        }
    }
    return document;
}

} // namespace karunel
