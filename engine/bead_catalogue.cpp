#include "bead_catalogue.h"

#include <algorithm>

namespace karunel {
namespace {

constexpr std::array<BeadRecord, kBeadCount> kBeads{{
    BeadRecord{
        .name = "One Mukhi Rudraksha",
        .interpretation =
            "This is also known as Chandramukhi rudraksha, and it is the rarest and most revered of "
            "all the beads. Tradition holds that it frees the wearer from worldly attachment and "
            "opens the way to higher awareness, so it has long been sought by hermits and "
            "householders who give much of the day to prayer. Many owners wear it only for "
            "meditation or on holy days and otherwise keep it on the altar. As true beads are "
            "scarce and fakes common, a careful buyer has one tested before paying a high price.",
        .symbolOf = "Lord Shiva",
        .rulingPlanet = "Sun",
        .bodyParts = "Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes",
        .ailments = "Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone "
                    "Pain, Headache",
        .mantras = "Aum Hreem Namah. Om Namah Shivaya",
        .dayToWear = "Monday",
        .ritualsToWear = "This should be capped with gold or silver and worn around the neck.",
        .number = "1",
        .pictureKey = "0.jpg",
    },
    BeadRecord{
        .name = "Two Mukhi Rudraksha",
        .interpretation =
            "This bead should be worn by people who long for harmony in their relationships. "
            "Devotees believe it draws together husband and wife, parent and child, friend and "
            "friend, and it is often given between partners, or by a parent to a grown child, as a "
            "wish for understanding. Wearers say it calms an anxious heart and softens anger, so "
            "that feelings can be spoken with warmth.",
        .symbolOf = "ArdhaNareeshwara",
        .rulingPlanet = "Moon",
        .bodyParts = "Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, "
                     "Sympathetic Nervous System, Saliva",
        .ailments = "Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye "
                    "Problems, Mental Instability, Hysteria, Intestinal Disorder",
        .mantras = "Aum Namah",
        .dayToWear = "Monday",
        .ritualsToWear = "Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to "
                         "the idols of Lord Shiva and Parvati by chanting the mantra and then wear them around "
                         "your neck.",
        .number = "2",
        .pictureKey = "1.jpg",
    },
    BeadRecord{
        .name = "Three Mukhi Rudraksha",
        .interpretation =
            "This is the symbol of Lord Brahma, the creator, and of Agni, the sacred fire that "
            "burns away impurity. It is traditionally worn by people burdened by past mistakes who "
            "want a fresh start. Many wearers feel it lifts low spirits and restores confidence, "
            "though it is no substitute for a doctor's care if sadness lingers.",
        .symbolOf = "God Agni",
        .rulingPlanet = "Mars",
        .bodyParts = "Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure "
                     "Disorders",
        .ailments = "Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, "
                    "Fever, Jaundice",
        .mantras = "Aum Kleem Namah, Om Namah Shivaya",
        .dayToWear = "Monday",
        .ritualsToWear = "Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. "
                         "Wear them around your neck by chanting the mantra.",
        .number = "9",
        .pictureKey = "2.jpg",
    },
    BeadRecord{
        .name = "Four Mukhi Rudraksha",
        .interpretation =
            "This bead is said to be a remedy to cure the dullness of mind and the halting speech "
            "that astrologers blame on a weak Mercury. Linked to the four Vedas, it is a favourite "
            "of students before examinations and of teachers, writers, lawyers and all who must "
            "speak in public. Its wearers value it for a sharper memory and for the right word at "
            "the right moment.",
        .symbolOf = "God Brahma",
        .rulingPlanet = "Mercury",
        .bodyParts = "Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands",
        .ailments = "Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis",
        .mantras = "Aum Hreem Namah",
        .dayToWear = "Monday",
        .ritualsToWear = "Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and "
                         "then paint it with sandalwood paste. Wear them around your neck by chanting the "
                         "mantra.",
        .number = "5",
        .pictureKey = "3.jpg",
    },
    BeadRecord{
        .name = "Five Mukhi Rudraksha",
        .interpretation =
            "This is the most common rudraksh. This is the bead of the everyday devotee and the one "
            "most often given to beginners. Many devotees keep one string for wearing and another, "
            "never worn, for counting mantras in prayer. Tradition links it with a calm mind and a "
            "steady heart, and holds that anyone, young or old, may wear it. It may accompany a "
            "doctor's care, never replace it.",
        .symbolOf = "Lord Shiva",
        .rulingPlanet = "Jupiter",
        .bodyParts = "Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders",
        .ailments = "Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger "
                    "Management, Diabetes, Piles, Neurotic Problems, Constipation",
        .mantras = "Aum Hreem Namah",
        .dayToWear = "Monday",
        .ritualsToWear = "Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the "
                         "Shivalinga by chanting the mantra and then wear them around your neck.",
        .number = "3",
        .pictureKey = "4.jpg",
    },
    BeadRecord{
        .name = "Six Mukhi Rudraksha",
        .interpretation = "This bead is said to be a remedy to cure the troubles Venus sends in love and art. "
                          "Artists, designers and performers often wear it, and it is credited with steadying "
                          "their emotions and giving grace to their work.",
        .symbolOf = "Lord Kartikeya",
        .rulingPlanet = "Venus",
        .bodyParts = "Neck, Kidneys, Throat, sexual organs, Thyroid Glands",
        .ailments = "Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems",
        .mantras = "Aum Hreem Hum Namah",
        .dayToWear = "Monday",
        .ritualsToWear = "Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear "
                         "them on your right hand.",
        .number = "6",
        .pictureKey = "5.jpg",
    },
    BeadRecord{
        .name = "Seven Mukhi Rudraksha",
        .interpretation =
            "This bead is said to be a remedy to cure the harsh effects of Saturn, and many wear it "
            "through the long seven and a half years of Saturn's trial. Traders and shopkeepers are "
            "especially fond of it, in the hope of steady trade and a recovery from losses.",
        .symbolOf = "Goddess Mahalaxmi",
        .rulingPlanet = "Saturn",
        .bodyParts = "Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency",
        .ailments = "Asthma, Pharyngitis, Impotency, Respiratory Disorder",
        .mantras = "Aum Hum Namah",
        .dayToWear = "Monday",
        .ritualsToWear = "Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around "
                         "your neck or keep in your locker.",
        .number = "8",
        .pictureKey = "6.jpg",
    },
    BeadRecord{
        .name = "Eight Mukhi Rudraksha",
        .interpretation =
            "This bead is said to be a remedy to cure the troubles caused by Rahu, the shadow "
            "planet of confusion and sudden setbacks. Because it belongs to the remover of "
            "obstacles, many put it on before a new venture, a journey or an important examination, "
            "trusting that the way ahead will clear.",
        .symbolOf = "Lord Ganesh",
        .rulingPlanet = "Rahu",
        .bodyParts = "Lungs , Feet, Skin, Eyes",
        .ailments = "Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders",
        .mantras = "Aum Hum Namah, Om Ganeshaya Namah",
        .dayToWear = "Monday",
        .ritualsToWear = "Wear only one bead of 8 mukhi rudraksh on thread / gold / silver.",
        .number = "4",
        .pictureKey = "7.jpg",
    },
    BeadRecord{
        .name = "Nine Mukhi Rudraksha",
        .interpretation =
            "This bead improves mental activity. This bead of nine faces recalls the nine nights of "
            "Navratri, and many first wear it during that festival. In popular belief, it lends "
            "courage, energy and fearlessness and guards against sudden misfortune. Women "
            "especially wear it to draw on the goddess's strength in hard times.",
        .symbolOf = "Goddess Durga",
        .rulingPlanet = "Ketu",
        .bodyParts = "Lungs , Skin, Eyes",
        .ailments = "Skin Problems, Body Pain, Fever, Bowel Problems",
        .mantras = "Aum Hreem Hum Namah,Nav Durgayai Namah",
        .dayToWear = "Monday",
        .ritualsToWear = "Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread.",
        .number = "7",
        .pictureKey = "8.jpg",
    },
    BeadRecord{
        .name = "Ten Mukhi Rudraksha",
        .interpretation =
            "This bead has a strong effect to turn aside, as its wearers believe, the evil eye and "
            "the harm others might wish you. Answering to no single planet, it is thought to calm "
            "them all at once. Families often keep one at home, and travellers carry it on long "
            "journeys.",
        .symbolOf = "Lord Vishnu",
        .rulingPlanet = "NA",
        .bodyParts = "Brain , Skin, Blood",
        .ailments = "Hormonal Imbalance, Whooping Cough",
        .mantras = "Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah",
        .dayToWear = "Sunday",
        .ritualsToWear = "Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread.",
        .number = "NA",
        .pictureKey = "9.jpg",
    },
    BeadRecord{
        .name = "Eleven Mukhi Rudraksha",
        .interpretation =
            "This bead is also known as the bead of the eleven Rudras, the fierce forms of Lord "
            "Shiva. Its wearers credit it with wisdom, sound judgement, powerful speech and a "
            "fearless spirit. Soldiers, mountain climbers and others who face danger in their daily "
            "work have long carried it in the belief that it keeps them from harm, and many hold it "
            "close during meditation.",
        .symbolOf = "Lord Hanuman",
        .rulingPlanet = "NA",
        .bodyParts = "Nervous System Disorders",
        .ailments = "Body Pain, Back Ache, Liver Diseases",
        .mantras = "Aum Hreem Hum Namah.Om Shree Rudray Namah",
        .dayToWear = "Monday",
        .ritualsToWear = "Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread "
                         "after touching to Shivalinga with chanting of mantra.",
        .number = "NA",
        .pictureKey = "10.jpg",
    },
    BeadRecord{
        .name = "Twelve Mukhi Rudraksha",
        .interpretation = "This bead is good for people who hold positions of power, such as leaders, managers "
                          "and public servants. Many wearers put it on at sunrise; it is believed to lend them "
                          "radiance, self-confidence and calm authority, and to lift worry and fear.",
        .symbolOf = "Lord Sun",
        .rulingPlanet = "Sun",
        .bodyParts = "Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes",
        .ailments = "Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis",
        .mantras = "Aum Kraum Ksaum Raum Namah, Shree Suryay Namah",
        .dayToWear = "Monday",
        .ritualsToWear = "Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread "
                         "with chanting of mantra.",
        .number = "NA",
        .pictureKey = "11.jpg",
    },
    BeadRecord{
        .name = "Thirteen Mukhi Rudraksha",
        .interpretation =
            "This bead is significant of love, beauty and attraction. It is said to fulfil worldly "
            "desires, to lend its wearer charm and to bring happiness in love and marriage. Actors, "
            "singers and all those whose work depends on winning others over are fond of it, and "
            "many feel it aids them in the arts.",
        .symbolOf = "Lord Kamadeva",
        .rulingPlanet = "Venus",
        .bodyParts = "Neck, Kidneys, Throat, Sexual organs, Thyroid Glands",
        .ailments = "Muscle Diseases",
        .mantras = "Aum Hreem Namah",
        .dayToWear = "Monday",
        .ritualsToWear = "Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring "
                         "water or unboiled milk with chanting of mantra.",
        .number = "NA",
        .pictureKey = "12.jpg",
    },
    BeadRecord{
        .name = "Fourteen Mukhi Rudraksha",
        .interpretation =
            "This bead is said to be a remedy to cure the ill effects of Saturn and is held to be "
            "among the most precious of all the beads; many call it Deva Mani, the divine jewel. It "
            "is believed to awaken the sixth sense, so that you see the right path before danger "
            "reaches you. People whose decisions affect many others, such as judges, doctors, "
            "managers and heads of families, often choose this bead for the steady mind it is "
            "thought to bring, and those who wear it say it helps them stay calm when life grows "
            "hard.",
        .symbolOf = "Lord Shiva",
        .rulingPlanet = "Saturn",
        .bodyParts = "Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands",
        .ailments = "Brain Diseases",
        .mantras = "Aum Namah",
        .dayToWear = "Monday",
        .ritualsToWear = "Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread "
                         "or keep in the place of worship.",
        .number = "NA",
        .pictureKey = "13.jpg",
    },
    BeadRecord{
        .name = "Fifteen Mukhi Rudraksha",
        .interpretation =
            "This bead improves your intuitive and psychic thinking. This has high energy powers. "
            "You will also become sensitive and articulate.",
        .symbolOf = "Lord Pashupati",
        .rulingPlanet = "NA",
        .bodyParts = "Brain, Nervous System",
        .ailments = "Skin Diseases, Fertility Problems, Thinking, Concentration",
        .mantras = "Om Namah Shivaye",
        .dayToWear = "Monday",
        .ritualsToWear = "Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread "
                         "after touching to a Shivaling with chanting of mantra.",
        .number = "NA",
        .pictureKey = "14.jpg",
    },
}};

struct BeadChoice {
    std::string_view sign;
    std::span<const std::size_t> beads;
};

constexpr std::array<std::size_t, 1> kThree{2};
constexpr std::array<std::size_t, 2> kFourSeven{3, 6};
constexpr std::array<std::size_t, 2> kFourSix{3, 5};
constexpr std::array<std::size_t, 2> kTwoThree{1, 2};
constexpr std::array<std::size_t, 2> kThreeTwelve{2, 11};
constexpr std::array<std::size_t, 2> kSixSeven{5, 6};
constexpr std::array<std::size_t, 2> kTwoFive{1, 4};
constexpr std::array<std::size_t, 2> kFiveTwelve{4, 11};
// Pisces, and every name that is not a sign.
constexpr std::array<std::size_t, 2> kThreeFive{2, 4};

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

const std::array<BeadRecord, kBeadCount> &beadCatalogue()
{
    return kBeads;
}

std::span<const std::size_t> SelectBeads(std::string_view signName)
{
    const auto choice = std::find_if(
        kChoices.begin(), kChoices.end(), [signName](const BeadChoice &c) { return c.sign == signName; });
    return choice == kChoices.end() ? std::span<const std::size_t>(kThreeFive) : choice->beads;
}

} // namespace karunel
