#include "bead_catalogue.h"

#include <algorithm>

namespace karunel {
namespace {

constexpr std::array<BeadRecord, kBeadCount> kBeads{{
    BeadRecord{
        .name = "One Mukhi Rudraksha",
        .interpretation =
            "This is also known as Chandramukhi rudraksha, and it is the rarest and most revered "
            "of all the beads. It stands for Lord Shiva himself and is ruled by the Sun. It is "
            "said to free you from worldly attachment and to open the way to higher awareness and "
            "inner peace. Those who wear it are believed to gain clarity of purpose, "
            "self-confidence and the power to lead others. It helps you concentrate your mind in "
            "meditation and protects you from fear. Treat it with the greatest care and respect.",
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
        .interpretation = "This bead should be worn by people who long for harmony in their relationships. It "
                          "represents ArdhaNareeshwara, the union of Shiva and Parvati, and it is ruled by the "
                          "Moon. It is said to bring unity between husband and wife, parent and child, friend "
                          "and friend. It calms an anxious heart, softens anger and helps you to express your "
                          "feelings with warmth and understanding.",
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
            "burns away impurity. Ruled by Mars, it is said to free you from the guilt of past "
            "mistakes and to restore self-esteem. It gives you energy, courage and the confidence "
            "to start afresh, and it is believed to bring relief from low spirits.",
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
        .interpretation = "This bead is said to be a remedy to cure weaknesses of the mind and of speech, and "
                          "it is ruled by Mercury. It is the symbol of Lord Brahma, the creator of the four "
                          "Vedas, and it blesses you with knowledge, wit and the power of clear expression. "
                          "Students, teachers and speakers wear it to sharpen their memory and concentration "
                          "and to speak with confidence.",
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
            "This is the most common rudraksh. This bead stands for Lord Shiva in the form of "
            "Kalagni and is ruled by Jupiter, the planet of wisdom. It is said to keep your blood "
            "pressure and the heart in balance and to calm a restless mind. Worn as a mala or "
            "used for chanting, it brings you inner peace, good health and spiritual growth. It "
            "is safe for everyone, young or old, to wear.",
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
        .interpretation = "This bead is said to be a remedy to cure the troubles sent by Venus. It belongs to "
                          "Lord Kartikeya and gives you willpower, wisdom and the grace to express love, art "
                          "and beauty. It steadies your emotions and mind.",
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
        .interpretation = "This bead is said to be a remedy to cure the harsh effects of Saturn. It stands for "
                          "the Goddess Mahalaxmi and is believed to bring wealth, good fortune and steady "
                          "progress in business. It eases misfortune and helps you to recover from financial "
                          "losses.",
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
        .interpretation = "This bead is said to be a remedy to cure the troubles caused by Rahu. It stands for "
                          "Lord Ganesh, the remover of obstacles, and it is believed to clear the way ahead of "
                          "every new venture. It sharpens your judgement, protects you from enemies and brings "
                          "success in your work and studies.",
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
            "This bead improves mental activity. This bead belongs to Goddess Durga, who holds "
            "nine forms of divine power, and it is ruled by Ketu. It is said to give you courage, "
            "energy and fearlessness, and to protect you from sudden misfortunes. Women "
            "especially wear it to draw on the strength of the goddess in hard times.",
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
        .interpretation = "This bead has a strong effect to protect you from evil influences and from the harm "
                          "that others may wish upon you. It stands for Lord Vishnu, the preserver. It is said "
                          "to calm all the planets at once, to bring you true peace and to keep you safe while "
                          "travelling.",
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
        .interpretation = "This bead is also known as the bead of the eleven Rudras, the forms of Lord Shiva, "
                          "and it stands for Lord Hanuman. It is said to give you wisdom, right judgement, "
                          "powerful speech and a fearless spirit. It protects you from accidents and sudden "
                          "death, and it helps you in meditation. Those who wear it are believed to succeed in "
                          "each field that calls for courage.",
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
        .interpretation =
            "This bead is good for people who hold positions of power, such as leaders, managers "
            "and public servants. Ruled by the Sun itself, it gives you the radiance, "
            "self-confidence and authority of the Sun. It drives away worry, fear and ill health.",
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
            "This bead is significant of love, beauty and attraction. It stands for Lord Kamadeva "
            "and is ruled by Venus. It is said to fulfil all your worldly desires, to make you "
            "charming and attractive and to bring happiness in love and marriage. It also gives "
            "you success in the fine arts and in study.",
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
            "among the most precious of all the beads. It stands for Lord Shiva and is believed "
            "to awaken your sixth sense, so that you see the right path before danger reaches "
            "you. It protects you from misfortune, disease and the harm that others may plan "
            "against you. It gives you the power to make wise decisions, strengthens your "
            "willpower and helps you stay calm when life is hard. Keep it with reverence in your "
            "place of worship.",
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
