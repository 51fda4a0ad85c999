/*
 * Holds the fixed table of rudraksha bead records and the table of which records suit each sign.
 * beadCatalogue hands out the whole record table. selectBeads turns a sign name into a span of
 * indices into that same table, so a caller looks the chosen records up in beadCatalogue() with
 * the numbers it gets back. Both tables are constexpr with static storage, so the reference and
 * spans handed out stay valid for the whole run and never change. The two tables are tied only by
 * position: each index in a choice names a row of kBeads.
 */
#include "bead_catalogue.h"

#include "translatable.h"

#include <algorithm>

namespace karunel {
namespace {

// Row i holds the bead whose name gives i+1 faces, and its pictureKey is "i.jpg"; for example, row
// 2 is Three Mukhi with "2.jpg". Designated initializers must follow BeadRecord's declaration
// order or the table does not compile, and more rows than kBeadCount would not compile either.
// Each field's text is wrapped in KARUNEL_TEXT with the context "BeadReport". The number field is
// its own text and not the row's position: Three Mukhi at index 2 holds "9", and several beads
// hold "NA". Moving a row changes the bead that every index in the choice arrays below refers to.
constexpr std::array<BeadRecord, kBeadCount> kBeads{{
    BeadRecord{
        .name = KARUNEL_TEXT("BeadReport", "One Mukhi Rudraksha"),
        .interpretation = KARUNEL_TEXT("BeadReport",
            "This is also known as Chandramukhi rudraksha, and it is the rarest and most revered of "
            "all the beads. Tradition holds that it frees the wearer from worldly attachment and "
            "opens the way to higher awareness, so it has long been sought by hermits and "
            "householders who give much of the day to prayer. Many owners wear it only for "
            "meditation or on holy days and otherwise keep it on the altar. As true beads are "
            "scarce and fakes common, a careful buyer has one tested before paying a high price."),
        .symbolOf = KARUNEL_TEXT("BeadReport", "Lord Shiva"),
        .rulingPlanet = KARUNEL_TEXT("BeadReport", "Sun"),
        .bodyParts = KARUNEL_TEXT("BeadReport", "Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes"),
        .ailments = KARUNEL_TEXT("BeadReport",
            "Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone "
            "Pain, Headache"),
        .mantras = KARUNEL_TEXT("BeadReport", "Aum Hreem Namah. Om Namah Shivaya"),
        .dayToWear = KARUNEL_TEXT("BeadReport", "Monday"),
        .ritualsToWear =
            KARUNEL_TEXT("BeadReport", "This should be capped with gold or silver and worn around the neck."),
        .number = KARUNEL_TEXT("BeadReport", "1"),
        .pictureKey = "0.jpg",
    },
    BeadRecord{
        .name = KARUNEL_TEXT("BeadReport", "Two Mukhi Rudraksha"),
        .interpretation = KARUNEL_TEXT("BeadReport",
            "This bead should be worn by people who long for harmony in their relationships. "
            "Devotees believe it draws together husband and wife, parent and child, friend and "
            "friend, and it is often given between partners, or by a parent to a grown child, as a "
            "wish for understanding. Wearers say it calms an anxious heart and softens anger, so "
            "that feelings can be spoken with warmth."),
        .symbolOf = KARUNEL_TEXT("BeadReport", "ArdhaNareeshwara"),
        .rulingPlanet = KARUNEL_TEXT("BeadReport", "Moon"),
        .bodyParts = KARUNEL_TEXT("BeadReport",
            "Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, "
            "Sympathetic Nervous System, Saliva"),
        .ailments = KARUNEL_TEXT("BeadReport",
            "Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye "
            "Problems, Mental Instability, Hysteria, Intestinal Disorder"),
        .mantras = KARUNEL_TEXT("BeadReport", "Aum Namah"),
        .dayToWear = KARUNEL_TEXT("BeadReport", "Monday"),
        .ritualsToWear = KARUNEL_TEXT("BeadReport",
            "Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to "
            "the idols of Lord Shiva and Parvati by chanting the mantra and then wear them around "
            "your neck."),
        .number = KARUNEL_TEXT("BeadReport", "2"),
        .pictureKey = "1.jpg",
    },
    BeadRecord{
        .name = KARUNEL_TEXT("BeadReport", "Three Mukhi Rudraksha"),
        .interpretation = KARUNEL_TEXT("BeadReport",
            "This is the symbol of Lord Brahma, the creator, and of Agni, the sacred fire that "
            "burns away impurity. It is traditionally worn by people burdened by past mistakes who "
            "want a fresh start. Many wearers feel it lifts low spirits and restores confidence, "
            "though it is no substitute for a doctor's care if sadness lingers."),
        .symbolOf = KARUNEL_TEXT("BeadReport", "God Agni"),
        .rulingPlanet = KARUNEL_TEXT("BeadReport", "Mars"),
        .bodyParts = KARUNEL_TEXT("BeadReport",
            "Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure "
            "Disorders"),
        .ailments = KARUNEL_TEXT("BeadReport",
            "Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, "
            "Fever, Jaundice"),
        .mantras = KARUNEL_TEXT("BeadReport", "Aum Kleem Namah, Om Namah Shivaya"),
        .dayToWear = KARUNEL_TEXT("BeadReport", "Monday"),
        .ritualsToWear = KARUNEL_TEXT("BeadReport",
            "Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. "
            "Wear them around your neck by chanting the mantra."),
        .number = KARUNEL_TEXT("BeadReport", "9"),
        .pictureKey = "2.jpg",
    },
    BeadRecord{
        .name = KARUNEL_TEXT("BeadReport", "Four Mukhi Rudraksha"),
        .interpretation = KARUNEL_TEXT("BeadReport",
            "This bead is said to be a remedy to cure the dullness of mind and the halting speech "
            "that astrologers blame on a weak Mercury. Linked to the four Vedas, it is a favourite "
            "of students before examinations and of teachers, writers, lawyers and all who must "
            "speak in public. Its wearers value it for a sharper memory and for the right word at "
            "the right moment."),
        .symbolOf = KARUNEL_TEXT("BeadReport", "God Brahma"),
        .rulingPlanet = KARUNEL_TEXT("BeadReport", "Mercury"),
        .bodyParts =
            KARUNEL_TEXT("BeadReport", "Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands"),
        .ailments = KARUNEL_TEXT(
            "BeadReport", "Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis"),
        .mantras = KARUNEL_TEXT("BeadReport", "Aum Hreem Namah"),
        .dayToWear = KARUNEL_TEXT("BeadReport", "Monday"),
        .ritualsToWear = KARUNEL_TEXT("BeadReport",
            "Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and "
            "then paint it with sandalwood paste. Wear them around your neck by chanting the "
            "mantra."),
        .number = KARUNEL_TEXT("BeadReport", "5"),
        .pictureKey = "3.jpg",
    },
    BeadRecord{
        .name = KARUNEL_TEXT("BeadReport", "Five Mukhi Rudraksha"),
        .interpretation = KARUNEL_TEXT("BeadReport",
            "This is the most common rudraksh. This is the bead of the everyday devotee and the one "
            "most often given to beginners. Many devotees keep one string for wearing and another, "
            "never worn, for counting mantras in prayer. Tradition links it with a calm mind and a "
            "steady heart, and holds that anyone, young or old, may wear it. It may accompany a "
            "doctor's care, never replace it."),
        .symbolOf = KARUNEL_TEXT("BeadReport", "Lord Shiva"),
        .rulingPlanet = KARUNEL_TEXT("BeadReport", "Jupiter"),
        .bodyParts =
            KARUNEL_TEXT("BeadReport", "Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders"),
        .ailments = KARUNEL_TEXT("BeadReport",
            "Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger "
            "Management, Diabetes, Piles, Neurotic Problems, Constipation"),
        .mantras = KARUNEL_TEXT("BeadReport", "Aum Hreem Namah"),
        .dayToWear = KARUNEL_TEXT("BeadReport", "Monday"),
        .ritualsToWear = KARUNEL_TEXT("BeadReport",
            "Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the "
            "Shivalinga by chanting the mantra and then wear them around your neck."),
        .number = KARUNEL_TEXT("BeadReport", "3"),
        .pictureKey = "4.jpg",
    },
    BeadRecord{
        .name = KARUNEL_TEXT("BeadReport", "Six Mukhi Rudraksha"),
        .interpretation = KARUNEL_TEXT("BeadReport",
            "This bead is said to be a remedy to cure the troubles Venus sends in love and art. "
            "Artists, designers and performers often wear it, and it is credited with steadying "
            "their emotions and giving grace to their work."),
        .symbolOf = KARUNEL_TEXT("BeadReport", "Lord Kartikeya"),
        .rulingPlanet = KARUNEL_TEXT("BeadReport", "Venus"),
        .bodyParts = KARUNEL_TEXT("BeadReport", "Neck, Kidneys, Throat, sexual organs, Thyroid Glands"),
        .ailments =
            KARUNEL_TEXT("BeadReport", "Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems"),
        .mantras = KARUNEL_TEXT("BeadReport", "Aum Hreem Hum Namah"),
        .dayToWear = KARUNEL_TEXT("BeadReport", "Monday"),
        .ritualsToWear = KARUNEL_TEXT("BeadReport",
            "Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear "
            "them on your right hand."),
        .number = KARUNEL_TEXT("BeadReport", "6"),
        .pictureKey = "5.jpg",
    },
    BeadRecord{
        .name = KARUNEL_TEXT("BeadReport", "Seven Mukhi Rudraksha"),
        .interpretation = KARUNEL_TEXT("BeadReport",
            "This bead is said to be a remedy to cure the harsh effects of Saturn, and many wear it "
            "through the long seven and a half years of Saturn's trial. Traders and shopkeepers are "
            "especially fond of it, in the hope of steady trade and a recovery from losses."),
        .symbolOf = KARUNEL_TEXT("BeadReport", "Goddess Mahalaxmi"),
        .rulingPlanet = KARUNEL_TEXT("BeadReport", "Saturn"),
        .bodyParts =
            KARUNEL_TEXT("BeadReport", "Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency"),
        .ailments = KARUNEL_TEXT("BeadReport", "Asthma, Pharyngitis, Impotency, Respiratory Disorder"),
        .mantras = KARUNEL_TEXT("BeadReport", "Aum Hum Namah"),
        .dayToWear = KARUNEL_TEXT("BeadReport", "Monday"),
        .ritualsToWear = KARUNEL_TEXT("BeadReport",
            "Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around "
            "your neck or keep in your locker."),
        .number = KARUNEL_TEXT("BeadReport", "8"),
        .pictureKey = "6.jpg",
    },
    BeadRecord{
        .name = KARUNEL_TEXT("BeadReport", "Eight Mukhi Rudraksha"),
        .interpretation = KARUNEL_TEXT("BeadReport",
            "This bead is said to be a remedy to cure the troubles caused by Rahu, the shadow "
            "planet of confusion and sudden setbacks. Because it belongs to the remover of "
            "obstacles, many put it on before a new venture, a journey or an important examination, "
            "trusting that the way ahead will clear."),
        .symbolOf = KARUNEL_TEXT("BeadReport", "Lord Ganesh"),
        .rulingPlanet = KARUNEL_TEXT("BeadReport", "Rahu"),
        .bodyParts = KARUNEL_TEXT("BeadReport", "Lungs , Feet, Skin, Eyes"),
        .ailments = KARUNEL_TEXT("BeadReport", "Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders"),
        .mantras = KARUNEL_TEXT("BeadReport", "Aum Hum Namah, Om Ganeshaya Namah"),
        .dayToWear = KARUNEL_TEXT("BeadReport", "Monday"),
        .ritualsToWear =
            KARUNEL_TEXT("BeadReport", "Wear only one bead of 8 mukhi rudraksh on thread / gold / silver."),
        .number = KARUNEL_TEXT("BeadReport", "4"),
        .pictureKey = "7.jpg",
    },
    BeadRecord{
        .name = KARUNEL_TEXT("BeadReport", "Nine Mukhi Rudraksha"),
        .interpretation = KARUNEL_TEXT("BeadReport",
            "This bead improves mental activity. This bead of nine faces recalls the nine nights of "
            "Navratri, and many first wear it during that festival. In popular belief, it lends "
            "courage, energy and fearlessness and guards against sudden misfortune. Women "
            "especially wear it to draw on the goddess's strength in hard times."),
        .symbolOf = KARUNEL_TEXT("BeadReport", "Goddess Durga"),
        .rulingPlanet = KARUNEL_TEXT("BeadReport", "Ketu"),
        .bodyParts = KARUNEL_TEXT("BeadReport", "Lungs , Skin, Eyes"),
        .ailments = KARUNEL_TEXT("BeadReport", "Skin Problems, Body Pain, Fever, Bowel Problems"),
        .mantras = KARUNEL_TEXT("BeadReport", "Aum Hreem Hum Namah,Nav Durgayai Namah"),
        .dayToWear = KARUNEL_TEXT("BeadReport", "Monday"),
        .ritualsToWear = KARUNEL_TEXT(
            "BeadReport", "Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread."),
        .number = KARUNEL_TEXT("BeadReport", "7"),
        .pictureKey = "8.jpg",
    },
    BeadRecord{
        .name = KARUNEL_TEXT("BeadReport", "Ten Mukhi Rudraksha"),
        .interpretation = KARUNEL_TEXT("BeadReport",
            "This bead has a strong effect to turn aside, as its wearers believe, the evil eye and "
            "the harm others might wish you. Answering to no single planet, it is thought to calm "
            "them all at once. Families often keep one at home, and travellers carry it on long "
            "journeys."),
        .symbolOf = KARUNEL_TEXT("BeadReport", "Lord Vishnu"),
        .rulingPlanet = KARUNEL_TEXT("BeadReport", "NA"),
        .bodyParts = KARUNEL_TEXT("BeadReport", "Brain , Skin, Blood"),
        .ailments = KARUNEL_TEXT("BeadReport", "Hormonal Imbalance, Whooping Cough"),
        .mantras =
            KARUNEL_TEXT("BeadReport", "Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah"),
        .dayToWear = KARUNEL_TEXT("BeadReport", "Sunday"),
        .ritualsToWear = KARUNEL_TEXT("BeadReport",
            "Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread."),
        .number = KARUNEL_TEXT("BeadReport", "NA"),
        .pictureKey = "9.jpg",
    },
    BeadRecord{
        .name = KARUNEL_TEXT("BeadReport", "Eleven Mukhi Rudraksha"),
        .interpretation = KARUNEL_TEXT("BeadReport",
            "This bead is also known as the bead of the eleven Rudras, the fierce forms of Lord "
            "Shiva. Its wearers credit it with wisdom, sound judgement, powerful speech and a "
            "fearless spirit. Soldiers, mountain climbers and others who face danger in their daily "
            "work have long carried it in the belief that it keeps them from harm, and many hold it "
            "close during meditation."),
        .symbolOf = KARUNEL_TEXT("BeadReport", "Lord Hanuman"),
        .rulingPlanet = KARUNEL_TEXT("BeadReport", "NA"),
        .bodyParts = KARUNEL_TEXT("BeadReport", "Nervous System Disorders"),
        .ailments = KARUNEL_TEXT("BeadReport", "Body Pain, Back Ache, Liver Diseases"),
        .mantras = KARUNEL_TEXT("BeadReport", "Aum Hreem Hum Namah.Om Shree Rudray Namah"),
        .dayToWear = KARUNEL_TEXT("BeadReport", "Monday"),
        .ritualsToWear = KARUNEL_TEXT("BeadReport",
            "Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread "
            "after touching to Shivalinga with chanting of mantra."),
        .number = KARUNEL_TEXT("BeadReport", "NA"),
        .pictureKey = "10.jpg",
    },
    BeadRecord{
        .name = KARUNEL_TEXT("BeadReport", "Twelve Mukhi Rudraksha"),
        .interpretation = KARUNEL_TEXT("BeadReport",
            "This bead is good for people who hold positions of power, such as leaders, managers "
            "and public servants. Many wearers put it on at sunrise; it is believed to lend them "
            "radiance, self-confidence and calm authority, and to lift worry and fear."),
        .symbolOf = KARUNEL_TEXT("BeadReport", "Lord Sun"),
        .rulingPlanet = KARUNEL_TEXT("BeadReport", "Sun"),
        .bodyParts = KARUNEL_TEXT("BeadReport", "Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes"),
        .ailments = KARUNEL_TEXT("BeadReport", "Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis"),
        .mantras = KARUNEL_TEXT("BeadReport", "Aum Kraum Ksaum Raum Namah, Shree Suryay Namah"),
        .dayToWear = KARUNEL_TEXT("BeadReport", "Monday"),
        .ritualsToWear = KARUNEL_TEXT("BeadReport",
            "Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread "
            "with chanting of mantra."),
        .number = KARUNEL_TEXT("BeadReport", "NA"),
        .pictureKey = "11.jpg",
    },
    BeadRecord{
        .name = KARUNEL_TEXT("BeadReport", "Thirteen Mukhi Rudraksha"),
        .interpretation = KARUNEL_TEXT("BeadReport",
            "This bead is significant of love, beauty and attraction. It is said to fulfil worldly "
            "desires, to lend its wearer charm and to bring happiness in love and marriage. Actors, "
            "singers and all those whose work depends on winning others over are fond of it, and "
            "many feel it aids them in the arts."),
        .symbolOf = KARUNEL_TEXT("BeadReport", "Lord Kamadeva"),
        .rulingPlanet = KARUNEL_TEXT("BeadReport", "Venus"),
        .bodyParts = KARUNEL_TEXT("BeadReport", "Neck, Kidneys, Throat, Sexual organs, Thyroid Glands"),
        .ailments = KARUNEL_TEXT("BeadReport", "Muscle Diseases"),
        .mantras = KARUNEL_TEXT("BeadReport", "Aum Hreem Namah"),
        .dayToWear = KARUNEL_TEXT("BeadReport", "Monday"),
        .ritualsToWear = KARUNEL_TEXT("BeadReport",
            "Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring "
            "water or unboiled milk with chanting of mantra."),
        .number = KARUNEL_TEXT("BeadReport", "NA"),
        .pictureKey = "12.jpg",
    },
    BeadRecord{
        .name = KARUNEL_TEXT("BeadReport", "Fourteen Mukhi Rudraksha"),
        .interpretation = KARUNEL_TEXT("BeadReport",
            "This bead is said to be a remedy to cure the ill effects of Saturn and is held to be "
            "among the most precious of all the beads; many call it Deva Mani, the divine jewel. It "
            "is believed to awaken the sixth sense, so that you see the right path before danger "
            "reaches you. People whose decisions affect many others, such as judges, doctors, "
            "managers and heads of families, often choose this bead for the steady mind it is "
            "thought to bring, and those who wear it say it helps them stay calm when life grows "
            "hard."),
        .symbolOf = KARUNEL_TEXT("BeadReport", "Lord Shiva"),
        .rulingPlanet = KARUNEL_TEXT("BeadReport", "Saturn"),
        .bodyParts = KARUNEL_TEXT("BeadReport", "Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands"),
        .ailments = KARUNEL_TEXT("BeadReport", "Brain Diseases"),
        .mantras = KARUNEL_TEXT("BeadReport", "Aum Namah"),
        .dayToWear = KARUNEL_TEXT("BeadReport", "Monday"),
        .ritualsToWear = KARUNEL_TEXT("BeadReport",
            "Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread "
            "or keep in the place of worship."),
        .number = KARUNEL_TEXT("BeadReport", "NA"),
        .pictureKey = "13.jpg",
    },
    BeadRecord{
        .name = KARUNEL_TEXT("BeadReport", "Fifteen Mukhi Rudraksha"),
        .interpretation = KARUNEL_TEXT("BeadReport",
            "This bead improves your intuitive and psychic thinking. This has high energy powers. "
            "You will also become sensitive and articulate."),
        .symbolOf = KARUNEL_TEXT("BeadReport", "Lord Pashupati"),
        .rulingPlanet = KARUNEL_TEXT("BeadReport", "NA"),
        .bodyParts = KARUNEL_TEXT("BeadReport", "Brain, Nervous System"),
        .ailments = KARUNEL_TEXT("BeadReport", "Skin Diseases, Fertility Problems, Thinking, Concentration"),
        .mantras = KARUNEL_TEXT("BeadReport", "Om Namah Shivaye"),
        .dayToWear = KARUNEL_TEXT("BeadReport", "Monday"),
        .ritualsToWear = KARUNEL_TEXT("BeadReport",
            "Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread "
            "after touching to a Shivaling with chanting of mantra."),
        .number = KARUNEL_TEXT("BeadReport", "NA"),
        .pictureKey = "14.jpg",
    },
}};

// One sign's entry: the sign is matched exactly by selectBeads, and beads lists row indices into
// kBeads.
struct BeadChoice {
    // Compared byte for byte with the caller's name, so case and spacing must match.
    std::string_view sign;
    // A view of one of the constexpr index arrays below, which live for the whole run, so the span
    // never dangles.
    std::span<const std::size_t> beads;
};

// Each array's name gives face counts, and its contents are those counts minus one, as row indices
// into kBeads. Aries gets only index 2, the Three Mukhi row.
constexpr std::array<std::size_t, 1> kThree{2};
// Taurus: indices 3 and 6, the Four and Seven Mukhi rows.
constexpr std::array<std::size_t, 2> kFourSeven{3, 6};
// Gemini and Virgo both use this array, so both get indices 3 and 5, the Four and Six Mukhi rows.
constexpr std::array<std::size_t, 2> kFourSix{3, 5};
// Cancer: indices 1 and 2, the Two and Three Mukhi rows.
constexpr std::array<std::size_t, 2> kTwoThree{1, 2};
// Leo: indices 2 and 11, the Three and Twelve Mukhi rows; 11 is the largest index any choice uses,
// below the table's 15 rows.
constexpr std::array<std::size_t, 2> kThreeTwelve{2, 11};
// Libra, Capricorn and Aquarius all share this pair: indices 5 and 6, the Six and Seven Mukhi
// rows.
constexpr std::array<std::size_t, 2> kSixSeven{5, 6};
// Scorpio: indices 1 and 4, the Two and Five Mukhi rows.
constexpr std::array<std::size_t, 2> kTwoFive{1, 4};
// Sagittarius: indices 4 and 11, the Five and Twelve Mukhi rows.
constexpr std::array<std::size_t, 2> kFiveTwelve{4, 11};
// Pisces, and every name that is not a sign.
constexpr std::array<std::size_t, 2> kThreeFive{2, 4};

// Eleven signs; Pisces has no entry and reaches its beads only through the fallback in
// selectBeads. The search stops at the first match, so the row order matters only if a sign
// appeared twice. Shared arrays mean two signs can return the very same span.
constexpr std::array<BeadChoice, 11> kChoices{{
    {"Aries", kThree},
    {"Taurus", kFourSeven},
    {"Gemini", kFourSix},
    {"Cancer", kTwoThree},
    {"Leo", kThreeTwelve},
    {"Virgo", kFourSix},
    {"Libra", kSixSeven},
    {"Scorpio", kTwoFive},
    {"Sagittarius", kFiveTwelve},
    {"Capricorn", kSixSeven},
    {"Aquarius", kSixSeven},
}};

} // namespace

// A reference to the static table, in the row order that the indices from selectBeads rely on.
const std::array<BeadRecord, kBeadCount> &beadCatalogue() { return kBeads; }

// Every result holds one or two indices and is never empty; a sign that is not found still gets
// the Pisces pair.
std::span<const std::size_t> selectBeads(std::string_view signName)
{
    // A linear search over the eleven entries with exact, case-sensitive comparison; "Leo" finds
    // {2, 11}, but "leo" finds nothing.
    const auto choice = std::find_if(
        kChoices.begin(), kChoices.end(), [signName](const BeadChoice &c) { return c.sign == signName; });
    // When nothing matched, as for "Pisces", "leo" or any other text, the result is kThreeFive:
    // indices 2 and 4, the Three and Five Mukhi rows.
    return choice == kChoices.end() ? std::span<const std::size_t>(kThreeFive) : choice->beads;
}

} // namespace karunel
