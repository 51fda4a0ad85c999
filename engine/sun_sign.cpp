/*
 * Holds the constant sun-sign data and the rule that maps a birth date to a sign. determineSunSign
 * looks up the month by its exact name in kMonthRules and picks one of that month's two signs by
 * comparing the day with a threshold. findSunSign turns a sign name into an index into kSunSigns,
 * which sunSignTable exposes. monthNames is derived from kMonthRules, so the month strings it
 * offers are exactly those determineSunSign accepts. All tables are constexpr and nothing is
 * mutable, so the functions can be called in any order and from any thread without setup.
 */
#include "sun_sign.h"

#include "translatable.h"

#include <algorithm>

namespace karunel {
namespace {

// Twelve records in zodiac order, from Aries at index 0 to Pisces at index 11. These indices are
// what findSunSign returns and what callers of sunSignTable read, so reordering the records
// changes every index they see. Designated initializers must follow the field declaration order of
// SunSignRecord. Every text except pictureKey goes through KARUNEL_TEXT with the "SunSignTable"
// context; the picture keys are plain literals. A name returned by determineSunSign is found by
// findSunSign only if it equals one of these name values exactly.
constexpr std::array<SunSignRecord, kSunSignCount> kSunSigns{{
    SunSignRecord{
        .name = KARUNEL_TEXT("SunSignTable", "Aries"),
        .element = KARUNEL_TEXT("SunSignTable", "Fire"),
        .rulingPlanet = KARUNEL_TEXT("SunSignTable", "Mars"),
        .luckyNumber = KARUNEL_TEXT("SunSignTable", "9"),
        .luckyColor = KARUNEL_TEXT("SunSignTable", "Red"),
        .luckyDay = KARUNEL_TEXT("SunSignTable", "Tuesday"),
        .birthStone = KARUNEL_TEXT("SunSignTable", "Diamond"),
        .quality = KARUNEL_TEXT("SunSignTable", "Cardinal"),
        .compatibility = KARUNEL_TEXT("SunSignTable", "Leo, Sagittarius"),
        .famousPeople = KARUNEL_TEXT("SunSignTable",
            "Vincent van Gogh, Charlie Chaplin, Maya Angelou, Johann Sebastian Bach, Aretha "
            "Franklin"),
        .positiveTraits = KARUNEL_TEXT("SunSignTable",
            "You may be pioneers in your fields, forever eager to go first where nobody has yet "
            "marked out the way. Courage comes easily to you, and you meet a challenge head on "
            "rather than waiting for it to go away. Your energy is infectious: when you believe in "
            "an idea, you carry the people around you along with your enthusiasm. You are honest "
            "and direct, and you say what you mean, so others always know where they stand. You "
            "recover quickly from setbacks and rarely hold a grudge for long. A new project, a new "
            "sport or a new city excites you more than comfort ever could. You are generous with "
            "your time when a friend needs help, and you protect the people you love fiercely. At "
            "your best you are a bold, warm and tireless leader."),
        .negativeTraits = KARUNEL_TEXT("SunSignTable",
            "You may be arrogant and domineering. When you are sure you are right, you can push "
            "your view through without listening, and quieter people may feel run over. Your "
            "patience is thin, and you may abandon a task once its first excitement has faded, "
            "leaving others to finish what you started. You can be quick to anger and say hard "
            "things in the heat of the moment, even if you forget them an hour later. Competition "
            "brings out your best, but it can also make you treat friends as rivals. Learning to "
            "pause before you act, and to let others lead now and then, will make your natural "
            "courage more effective."),
        .pictureKey = "aries.jpg",
    },
    SunSignRecord{
        .name = KARUNEL_TEXT("SunSignTable", "Taurus"),
        .element = KARUNEL_TEXT("SunSignTable", "Earth"),
        .rulingPlanet = KARUNEL_TEXT("SunSignTable", "Venus"),
        .luckyNumber = KARUNEL_TEXT("SunSignTable", "6"),
        .luckyColor = KARUNEL_TEXT("SunSignTable", "Green"),
        .luckyDay = KARUNEL_TEXT("SunSignTable", "Friday"),
        .birthStone = KARUNEL_TEXT("SunSignTable", "Emerald"),
        .quality = KARUNEL_TEXT("SunSignTable", "Fixed"),
        .compatibility = KARUNEL_TEXT("SunSignTable", "Capricorn, Virgo"),
        .famousPeople = KARUNEL_TEXT("SunSignTable",
            "Queen Elizabeth II, William Shakespeare, Audrey Hepburn, Sigmund Freud, Florence "
            "Nightingale"),
        .positiveTraits = KARUNEL_TEXT("SunSignTable",
            "You are patient and enduring in nature. Once you commit to a goal you work towards it "
            "steadily, and you rarely give up halfway. People trust you because you are dependable: "
            "you keep your promises and turn up when you said you would. You have a strong "
            "practical sense and a good head for money, and you prefer to build something solid "
            "over time rather than chase quick rewards. You love comfort and beauty, whether in "
            "good food, music, a well-kept garden or a carefully furnished home. Your calm presence "
            "steadies others in a crisis. You are loyal and affectionate to the people you love, "
            "and your friendships tend to last for decades. Your senses are keen, and birdsong at "
            "dawn, soft linen or the smell of rain on dry earth can please you for hours."),
        .negativeTraits = KARUNEL_TEXT("SunSignTable",
            "You are very stubborn and inflexible. Once you have made up your mind, no argument "
            "will move you, even when the facts have changed. You dislike change so much that you "
            "may stay too long in a job or a relationship that no longer suits you. Your love of "
            "comfort can slide into laziness or overindulgence, and you can be possessive of "
            "people and belongings. When finally provoked, your anger is slow to cool."),
        .pictureKey = "taurus.jpg",
    },
    SunSignRecord{
        .name = KARUNEL_TEXT("SunSignTable", "Gemini"),
        .element = KARUNEL_TEXT("SunSignTable", "Air"),
        .rulingPlanet = KARUNEL_TEXT("SunSignTable", "Mercury"),
        .luckyNumber = KARUNEL_TEXT("SunSignTable", "5"),
        .luckyColor = KARUNEL_TEXT("SunSignTable", "Yellow"),
        .luckyDay = KARUNEL_TEXT("SunSignTable", "Wednesday"),
        .birthStone = KARUNEL_TEXT("SunSignTable", "Agate"),
        .quality = KARUNEL_TEXT("SunSignTable", "Mutable"),
        .compatibility = KARUNEL_TEXT("SunSignTable", "Aquarius, Libra"),
        .famousPeople = KARUNEL_TEXT(
            "SunSignTable", "John F. Kennedy, Marilyn Monroe, Paul McCartney, Anne Frank, Arthur Conan Doyle"),
        .positiveTraits = KARUNEL_TEXT("SunSignTable",
            "You are very adjusting in nature, and you fit into new company and new surroundings "
            "with ease. Your mind is quick and curious, always hungry for the next idea, the next "
            "book or conversation. You are a gifted communicator: you can explain a difficult "
            "subject simply, tell a story that holds a room, and talk with almost anyone about "
            "almost anything. Your wit and sense of humour make you lively company, and people "
            "always enjoy having you around. You learn fast and can handle several tasks at once "
            "without losing track. You are youthful in outlook, whatever your age, and you stay "
            "open to new ways of seeing things. Your versatility lets you succeed in many "
            "different careers, and your friendly, playful manner wins you a wide circle of "
            "friends."),
        .negativeTraits = KARUNEL_TEXT("SunSignTable",
            "You are inconsistent in your performance. You start many things with real enthusiasm "
            "but lose interest when the novelty wears off, so promising work may be left "
            "unfinished. You may skim the surface of a subject instead of mastering it. You can be "
            "changeable in your moods and opinions, which leaves others unsure what to expect from "
            "you. When bored you may gossip or exaggerate, and you can talk your way out of "
            "commitments. Your mind so seldom rests that nervous strain can build up and leave you "
            "scattered and on edge."),
        .pictureKey = "gemini.jpg",
    },
    SunSignRecord{
        .name = KARUNEL_TEXT("SunSignTable", "Cancer"),
        .element = KARUNEL_TEXT("SunSignTable", "Water"),
        .rulingPlanet = KARUNEL_TEXT("SunSignTable", "The Moon"),
        .luckyNumber = KARUNEL_TEXT("SunSignTable", "2"),
        .luckyColor = KARUNEL_TEXT("SunSignTable", "Silver"),
        .luckyDay = KARUNEL_TEXT("SunSignTable", "Monday"),
        .birthStone = KARUNEL_TEXT("SunSignTable", "Pearl"),
        .quality = KARUNEL_TEXT("SunSignTable", "Cardinal"),
        .compatibility = KARUNEL_TEXT("SunSignTable", "Pisces, Scorpio"),
        .famousPeople = KARUNEL_TEXT(
            "SunSignTable", "Nelson Mandela, Princess Diana, Helen Keller, Rembrandt van Rijn, Nikola Tesla"),
        .positiveTraits = KARUNEL_TEXT("SunSignTable",
            "You are very sensitive in nature and often sense the mood of a room before anyone "
            "has said a word. That sensitivity makes you a caring friend and a devoted partner: "
            "you remember birthdays, notice when someone is quiet and know how to comfort without "
            "fuss. Home and family matter deeply to you, and you work hard to make your home a "
            "place of warmth and safety for everyone who enters it. You have a rich imagination "
            "and a long memory, and you treasure old photographs, letters and traditions. Your "
            "intuition is strong, and your first feeling about a person or a situation usually "
            "proves right. Though you can seem shy at first, you are tenacious when you want "
            "something, and you will fight for the people you love with surprising courage. You "
            "are loyal, kind and protective, and all those who win your trust find in you a "
            "friend for life who never forgets a kindness."),
        .negativeTraits = KARUNEL_TEXT("SunSignTable",
            "You are very moody, and your feelings can change as fast as the tides. A careless word "
            "may wound you for days on end, and you may take offence where none was meant. When "
            "hurt, you tend to withdraw into your shell rather than saying what is wrong, leaving "
            "others to guess. You cling to old grievances as tightly as to happy memories. Your "
            "protective instinct may turn into possessiveness or smothering care. Worry comes "
            "easily to you, and you may spend energy fearing things that never happen, though a "
            "fear spoken aloud to someone you trust often shrinks to its true size."),
        .pictureKey = "cancer.jpg",
    },
    SunSignRecord{
        .name = KARUNEL_TEXT("SunSignTable", "Leo"),
        .element = KARUNEL_TEXT("SunSignTable", "Fire"),
        .rulingPlanet = KARUNEL_TEXT("SunSignTable", "The Sun"),
        .luckyNumber = KARUNEL_TEXT("SunSignTable", "8, 9"),
        .luckyColor = KARUNEL_TEXT("SunSignTable", "Gold"),
        .luckyDay = KARUNEL_TEXT("SunSignTable", "Sunday"),
        .birthStone = KARUNEL_TEXT("SunSignTable", "Ruby"),
        .quality = KARUNEL_TEXT("SunSignTable", "Fixed"),
        .compatibility = KARUNEL_TEXT("SunSignTable", "Aries, Sagittarius"),
        .famousPeople = KARUNEL_TEXT("SunSignTable",
            "Napoleon Bonaparte, Barack Obama, Neil Armstrong, Alfred Hitchcock, Coco Chanel, "
            "Mick Jagger"),
        .positiveTraits = KARUNEL_TEXT("SunSignTable",
            "You are leaders and have a magnetic personality. When you walk into a room, people "
            "notice, and they are drawn to your warmth and confidence. You are generous to a "
            "fault, giving your time, your praise and your help freely, and you expect nothing in "
            "return. You love to create, to perform and to celebrate, and you bring colour to "
            "everything you touch. Loyalty is one of your finest qualities: once someone is your "
            "friend, you stand by them through every storm. You have great dignity, and you hold "
            "yourself to high standards of honour and fair play. Young people respond to your "
            "playful spirit, and you make a natural teacher, mentor and guide.Your courage is "
            "real and open-hearted. You face difficulties with your head held high and inspire "
            "others to do the same. You think big, dream boldly and have the energy to turn your "
            "plans into reality. Your optimism lifts the spirits of people around you, and your "
            "sunny nature makes even ordinary days feel special. When you lead, you lead from the "
            "front."),
        .negativeTraits = KARUNEL_TEXT("SunSignTable",
            "You have a violent temper. When your pride is wounded, you can roar before you "
            "think, and the force of your anger may frighten people who care for you. You crave "
            "attention and admiration, and you can sulk when the spotlight moves to someone else. "
            "At times you may be vain, boastful or condescending, treating others as your "
            "audience rather than your equals. You find it hard to admit a mistake, and you may "
            "cling to a position long after it has been proven wrong simply to save face. Your "
            "generosity can turn into extravagance, and you may spend more than you can afford "
            "just to impress. Learn to listen as well as you speak, and share the stage."),
        .pictureKey = "leo.jpg",
    },
    SunSignRecord{
        .name = KARUNEL_TEXT("SunSignTable", "Virgo"),
        .element = KARUNEL_TEXT("SunSignTable", "Earth"),
        .rulingPlanet = KARUNEL_TEXT("SunSignTable", "Mercury"),
        .luckyNumber = KARUNEL_TEXT("SunSignTable", "3, 5"),
        .luckyColor = KARUNEL_TEXT("SunSignTable", "Blue"),
        .luckyDay = KARUNEL_TEXT("SunSignTable", "Wednesday"),
        .birthStone = KARUNEL_TEXT("SunSignTable", "Sapphire"),
        .quality = KARUNEL_TEXT("SunSignTable", "Mutable"),
        .compatibility = KARUNEL_TEXT("SunSignTable", "Capricorn, Taurus"),
        .famousPeople = KARUNEL_TEXT("SunSignTable",
            "Mother Teresa, Michael Jackson, Agatha Christie, Freddie Mercury, Queen Elizabeth I"),
        .positiveTraits = KARUNEL_TEXT("SunSignTable",
            "You are very modest by nature. You prefer to let your work speak for you, and it "
            "usually does. Your mind is sharp and analytical, and you notice details that "
            "everyone else misses. You are practical, hardworking and reliable, and you take "
            "pleasure in doing a job properly. You are glad to be of service, and your help is "
            "always thoughtful and exact. Your sense of order brings calm to chaos, whether at "
            "home or at work. You are kind, loyal and honest, and your quiet devotion makes you a "
            "friend people can rely on."),
        .negativeTraits = KARUNEL_TEXT("SunSignTable",
            "Your need for neatness and perfection can make you hypercritical, both of others and "
            "of yourself. You may worry over small details until you lose sight of the larger "
            "picture. You can be fussy, nervous and hard to please, and your comments, however "
            "well meant, may sound like nagging. Learn to accept that good is often good enough."),
        .pictureKey = "virgo.jpg",
    },
    SunSignRecord{
        .name = KARUNEL_TEXT("SunSignTable", "Libra"),
        .element = KARUNEL_TEXT("SunSignTable", "Air"),
        .rulingPlanet = KARUNEL_TEXT("SunSignTable", "Venus"),
        .luckyNumber = KARUNEL_TEXT("SunSignTable", "6, 9"),
        .luckyColor = KARUNEL_TEXT("SunSignTable", "Blue"),
        .luckyDay = KARUNEL_TEXT("SunSignTable", "Friday"),
        .birthStone = KARUNEL_TEXT("SunSignTable", "Opal"),
        .quality = KARUNEL_TEXT("SunSignTable", "Cardinal"),
        .compatibility = KARUNEL_TEXT("SunSignTable", "Aquarius, Gemini"),
        .famousPeople = KARUNEL_TEXT(
            "SunSignTable", "Mahatma Gandhi, John Lennon, Oscar Wilde, Eleanor Roosevelt, Friedrich Nietzsche"),
        .positiveTraits = KARUNEL_TEXT("SunSignTable",
            "You are highly diplomatic individuals. You see both sides of every argument, and you "
            "have a rare gift for bringing people together and making peace between them. "
            "Fairness matters deeply to you, and you will speak up for anyone you feel has been "
            "treated unjustly. You are charming, gracious and easy to talk to, and your good "
            "manners put others at ease. You have a fine eye for beauty and balance, and you "
            "adore art, music, poetry and elegant surroundings. Partnership brings out the best "
            "in you: you are a considerate companion who thinks of the other person's needs. You "
            "are sociable, affectionate and romantic, and your friends value your tact, your "
            "gentle humour and your calm advice when life becomes complicated."),
        .negativeTraits = KARUNEL_TEXT("SunSignTable",
            "You cannot make up your mind quickly, and you may weigh every choice so long that the "
            "moment passes. You hate conflict, so you may agree with people just to keep the peace, "
            "or hide your real opinions. At times you may be superficial or flirtatious. You lean "
            "so heavily on other people's approval that your own judgement, which is sounder than "
            "you think, goes unused."),
        .pictureKey = "libra.jpg",
    },
    SunSignRecord{
        .name = KARUNEL_TEXT("SunSignTable", "Scorpio"),
        .element = KARUNEL_TEXT("SunSignTable", "Water"),
        .rulingPlanet = KARUNEL_TEXT("SunSignTable", "Pluto and Mars"),
        .luckyNumber = KARUNEL_TEXT("SunSignTable", "2, 4"),
        .luckyColor = KARUNEL_TEXT("SunSignTable", "Burgundy and Black"),
        .luckyDay = KARUNEL_TEXT("SunSignTable", "Tuesday"),
        .birthStone = KARUNEL_TEXT("SunSignTable", "Topaz"),
        .quality = KARUNEL_TEXT("SunSignTable", "Fixed"),
        .compatibility = KARUNEL_TEXT("SunSignTable", "Cancer, Pisces"),
        .famousPeople = KARUNEL_TEXT(
            "SunSignTable", "Marie Curie, Pablo Picasso, Indira Gandhi, Claude Monet, Theodore Roosevelt"),
        .positiveTraits = KARUNEL_TEXT("SunSignTable",
            "You are intense and passionate in everything you do, and you never do anything by "
            "halves. Your willpower is remarkable: once you set your heart on a goal, nothing and "
            "no one can turn you aside. You have a penetrating mind that looks beneath the "
            "surface of things, and you are drawn to mysteries, to research and hidden truths. "
            "You are fiercely loyal to those you love, and you will protect them at any cost to "
            "yourself. Your emotions run deep, and you understand pain, loss and renewal better "
            "than most. You are resourceful in a crisis and can rebuild your entire life from the "
            "ground up. People sense your quiet strength and often turn to you when they need "
            "someone they can trust with a secret."),
        .negativeTraits = KARUNEL_TEXT("SunSignTable",
            "Your bluntness may hurt a lot of people. You say exactly what you think, and you do "
            "not always consider how sharply your words will land. You can be jealous and "
            "possessive, and once betrayed you find it very hard to forgive or forget. You tend "
            "to be very secretive, keeping your own feelings hidden while wanting to know "
            "everything about others. When hurt, you may seek revenge or hold a grudge for years. "
            "Your need for control can make you suspicious and manipulative, even with the people "
            "closest to you."),
        .pictureKey = "scorpio.jpg",
    },
    SunSignRecord{
        .name = KARUNEL_TEXT("SunSignTable", "Sagittarius"),
        .element = KARUNEL_TEXT("SunSignTable", "Fire"),
        .rulingPlanet = KARUNEL_TEXT("SunSignTable", "Jupiter"),
        .luckyNumber = KARUNEL_TEXT("SunSignTable", "5, 7"),
        .luckyColor = KARUNEL_TEXT("SunSignTable", "Purple"),
        .luckyDay = KARUNEL_TEXT("SunSignTable", "Thursday"),
        .birthStone = KARUNEL_TEXT("SunSignTable", "Turquoise"),
        .quality = KARUNEL_TEXT("SunSignTable", "Mutable"),
        .compatibility = KARUNEL_TEXT("SunSignTable", "Aries, Leo"),
        .famousPeople = KARUNEL_TEXT("SunSignTable",
            "Winston Churchill, Mark Twain, Walt Disney, Jane Austen, Bruce Lee, Frank Sinatra, "
            "Emily Dickinson"),
        .positiveTraits = KARUNEL_TEXT("SunSignTable",
            "You are a happy go lucky lot, cheerful, open and full of optimism. You believe that "
            "tomorrow will be better than today, and your good humour is infectious. You love "
            "freedom and adventure, and you are never happier than when you are travelling, "
            "exploring a new place or learning about a foreign culture. Your mind reaches for big "
            "ideas: philosophy, religion, law and the meaning of life fascinate you. You are "
            "honest and straightforward, and you value truth above comfort. You are generous and "
            "broad-minded, and you accept people as they are without judging them. Your "
            "enthusiasm can lift a whole group, and your sense of fun turns ordinary plans into "
            "memorable occasions. You are a natural teacher and storyteller, and you enjoy "
            "sharing what you have learned. Luck often seems to follow you, perhaps because you "
            "are willing to take a chance and to see the best in people."),
        .negativeTraits = KARUNEL_TEXT("SunSignTable",
            "You may be too outspoken for your own good. You speak the truth as you see it, without "
            "tact, and you may hurt people without meaning to. You can be restless and careless, "
            "promising more than you can deliver. You dislike routine and commitment, and you may "
            "run from responsibility when life asks you to stay, leaving friends to finish the "
            "plans you had begun with such eagerness."),
        .pictureKey = "sagittarius.jpg",
    },
    SunSignRecord{
        .name = KARUNEL_TEXT("SunSignTable", "Capricorn"),
        .element = KARUNEL_TEXT("SunSignTable", "Earth"),
        .rulingPlanet = KARUNEL_TEXT("SunSignTable", "Saturn"),
        .luckyNumber = KARUNEL_TEXT("SunSignTable", "8, 2"),
        .luckyColor = KARUNEL_TEXT("SunSignTable", "Brown"),
        .luckyDay = KARUNEL_TEXT("SunSignTable", "Saturday"),
        .birthStone = KARUNEL_TEXT("SunSignTable", "Garnet"),
        .quality = KARUNEL_TEXT("SunSignTable", "Cardinal"),
        .compatibility = KARUNEL_TEXT("SunSignTable", "Taurus, Virgo"),
        .famousPeople = KARUNEL_TEXT("SunSignTable",
            "Isaac Newton, Joan of Arc, Louis Pasteur, Elvis Presley, Muhammad Ali, Stephen "
            "Hawking, Swami Vivekananda"),
        .positiveTraits = KARUNEL_TEXT("SunSignTable",
            "You are people with a traditional frame of mind. You respect experience, hard work "
            "and the lessons of the past, and you build your life on firm foundations. You are "
            "ambitious and disciplined, and you are prepared to climb slowly and steadily towards "
            "the top, one careful step at a time. Responsibility does not frighten you; you are "
            "often the one others rely on to keep things running. You are practical and patient, "
            "and you plan for the long term rather than for quick rewards. Your dry sense of "
            "humour often surprises people who think you are always serious. You are loyal to "
            "your family and always faithful to your word. With age you tend to grow warmer and "
            "more relaxed, and your success often comes later in life, but it lasts."),
        .negativeTraits = KARUNEL_TEXT("SunSignTable",
            "You are very rigid in nature and can hold on to your views and habits long after "
            "they have stopped serving you. You may be pessimistic, expecting the worst and "
            "finding it hard to enjoy success when it comes. Your drive to achieve can make you a "
            "workaholic who neglects family, friends and rest. You can seem cold or distant, "
            "hiding your feelings behind a reserved manner. At times you may judge people by "
            "their status or usefulness, and you can be stingy with money and praise alike. Allow "
            "yourself to unwind, and let others see the warmth you hide."),
        .pictureKey = "capricorn.jpg",
    },
    SunSignRecord{
        .name = KARUNEL_TEXT("SunSignTable", "Aquarius"),
        .element = KARUNEL_TEXT("SunSignTable", "Air"),
        .rulingPlanet = KARUNEL_TEXT("SunSignTable", "Uranus and Saturn"),
        .luckyNumber = KARUNEL_TEXT("SunSignTable", "1, 7"),
        .luckyColor = KARUNEL_TEXT("SunSignTable", "Violet"),
        .luckyDay = KARUNEL_TEXT("SunSignTable", "Wednesday"),
        .birthStone = KARUNEL_TEXT("SunSignTable", "Amethyst"),
        .quality = KARUNEL_TEXT("SunSignTable", "Fixed"),
        .compatibility = KARUNEL_TEXT("SunSignTable", "Taurus, Virgo"),
        .famousPeople = KARUNEL_TEXT("SunSignTable",
            "Abraham Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, Galileo Galilei, Thomas "
            "Edison"),
        .positiveTraits = KARUNEL_TEXT("SunSignTable",
            "You are magnetic in nature, and people are drawn to your originality and your clear, "
            "independent mind. You think ahead of your time, and you are often the first to "
            "welcome a new idea or a new invention. You care about humanity as a whole, and you "
            "are happiest when working for a cause that could make the world a fairer or kinder "
            "place. You are friendly and tolerant, and you treat everyone as an equal, whatever "
            "their background or position. Your intellect is inventive and scientific, and you "
            "enjoy solving problems in ways nobody else has tried. You value freedom, for "
            "yourself and for others, and you never try to force anyone into a mould. You are "
            "loyal to your ideals, and your vision and honesty can inspire a whole group to "
            "change for the better."),
        .negativeTraits = KARUNEL_TEXT("SunSignTable",
            "You do not make friends very easily, because you keep a certain distance even from the "
            "people who like you most. You may seem detached and aloof, more comfortable with ideas "
            "than with feelings, and others may find you hard to reach. You can be stubborn in your "
            "opinions and contrary just for the sake of it, rejecting sound advice simply because "
            "it is conventional. Your love of independence can make you unpredictable and "
            "unreliable when others need you to commit. At times you may be tactless or eccentric "
            "in a way that unsettles people. You can also be so concerned with humanity as a whole "
            "that you neglect the needs of the individuals closest to you."),
        .pictureKey = "aquarius.jpg",
    },
    SunSignRecord{
        .name = KARUNEL_TEXT("SunSignTable", "Pisces"),
        .element = KARUNEL_TEXT("SunSignTable", "Water"),
        .rulingPlanet = KARUNEL_TEXT("SunSignTable", "Neptune and Jupiter"),
        .luckyNumber = KARUNEL_TEXT("SunSignTable", "2, 6"),
        .luckyColor = KARUNEL_TEXT("SunSignTable", "Sea green"),
        .luckyDay = KARUNEL_TEXT("SunSignTable", "Friday"),
        .birthStone = KARUNEL_TEXT("SunSignTable", "Aquamarine"),
        .quality = KARUNEL_TEXT("SunSignTable", "Mutable"),
        .compatibility = KARUNEL_TEXT("SunSignTable", "Taurus, Virgo"),
        .famousPeople = KARUNEL_TEXT(
            "SunSignTable", "Albert Einstein, Michelangelo, George Washington, Victor Hugo, Elizabeth Taylor"),
        .positiveTraits = KARUNEL_TEXT("SunSignTable",
            "You are very adjusting, friendly and easy to get along with, and you flow through "
            "life with a gentle grace. Your compassion is boundless: you feel the pain of others "
            "as if it were your own, and you are always ready to help anyone in need. You have a "
            "rich imagination and a deep artistic sense, and music, poetry, painting and dancing "
            "come naturally to you. Your intuition is strong, at times almost psychic, and you "
            "often understand people better than they understand themselves. You are selfless and "
            "forgiving, and you rarely judge anyone harshly. Your spiritual nature draws you "
            "towards meditation and quiet reflection, and you find peace near rivers and in the "
            "beauty of nature."),
        .negativeTraits = KARUNEL_TEXT("SunSignTable",
            "You want people to sympathize with your personal problems. You may see yourself as a "
            "victim of circumstance and wait for someone to rescue you. You can be indecisive, "
            "vague and easily led, and you sometimes escape into daydreams instead of facing hard "
            "facts. You may be overly trusting, so unkind or dishonest people can take advantage "
            "of you. Learn to set firm limits, and to turn your dreams into practical steps."),
        .pictureKey = "pisces.jpg",
    },
}};

// One rule per month. Each month holds the end of one sign and the start of the next, and
// threshold is the dividing day. For example, {"March", 21, "Pisces", "Aries"} gives Pisces for
// days 1 to 20 and Aries from day 21 on.
struct MonthRule {
    // Matched by exact string equality with the caller's month name, and also the source of
    // kMonthNames, so spelling and order are defined only here.
    std::string_view month;
    // cppcheck-suppress unusedStructMember ; the three are read through the iterator below
    int threshold; // the first day of the second sign
    // cppcheck-suppress unusedStructMember
    std::string_view before;
    // cppcheck-suppress unusedStructMember
    std::string_view from;
};

// A new sign starts on the 20th of January, the 19th of February and the 21st of every
// month from March to December.
constexpr std::array<MonthRule, kMonthCount> kMonthRules{{
    {KARUNEL_TEXT("Months", "January"), 20, "Capricorn", "Aquarius"},
    {KARUNEL_TEXT("Months", "February"), 19, "Aquarius", "Pisces"},
    {KARUNEL_TEXT("Months", "March"), 21, "Pisces", "Aries"},
    {KARUNEL_TEXT("Months", "April"), 21, "Aries", "Taurus"},
    {KARUNEL_TEXT("Months", "May"), 21, "Taurus", "Gemini"},
    {KARUNEL_TEXT("Months", "June"), 21, "Gemini", "Cancer"},
    {KARUNEL_TEXT("Months", "July"), 21, "Cancer", "Leo"},
    {KARUNEL_TEXT("Months", "August"), 21, "Leo", "Virgo"},
    {KARUNEL_TEXT("Months", "September"), 21, "Virgo", "Libra"},
    {KARUNEL_TEXT("Months", "October"), 21, "Libra", "Scorpio"},
    {KARUNEL_TEXT("Months", "November"), 21, "Scorpio", "Sagittarius"},
    {KARUNEL_TEXT("Months", "December"), 21, "Sagittarius", "Capricorn"},
}};

// Built at compile time by an immediately invoked lambda, so month names are never listed twice
// and cannot drift apart from the rules. This relies on std::transform being usable in constant
// evaluation.
constexpr std::array<std::string_view, kMonthCount> kMonthNames = [] {
    // Starts as twelve empty views; every one is overwritten by the transform below, because the
    // input and output have the same length, kMonthCount.
    std::array<std::string_view, kMonthCount> names{};
    // Copies the month view of each rule in order, so index 0 is January and index 11 is December.
    // The views refer to the same character data as the rules; no text is duplicated.
    std::transform(
        kMonthRules.begin(), kMonthRules.end(), names.begin(), [](const MonthRule &r) { return r.month; });
    // Returned by value into the constexpr variable, which then has static storage for the whole
    // program.
    return names;
}();

} // namespace

// Returns a reference to static constant data, valid for the whole program. Entry i names the
// month whose rule is kMonthRules[i], and each entry is a string that determineSunSign accepts
// unchanged.
const std::array<std::string_view, kMonthCount> &monthNames() { return kMonthNames; }

// Returns a reference to the constant table, valid for the whole program, indexed as findSunSign
// reports.
const std::array<SunSignRecord, kSunSignCount> &sunSignTable() { return kSunSigns; }

// Finds the rule for the month, then chooses a sign by the day. Worked examples: January 19 is
// below 20, giving Capricorn; January 20 gives Aquarius; February 18 gives Aquarius and February
// 19 gives Pisces. The day is not checked against the month's length, so 0 or a negative day gives
// the first sign and February 31 gives Pisces. The month must match exactly, including case and
// spacing, so "january" or "January " yields nullopt.
std::optional<std::string_view> determineSunSign(int day, std::string_view monthName)
{
    // Linear search over the twelve rules, returning the first match. The month names are
    // distinct, so at most one rule can match. The lambda captures the string_view by value, which
    // copies only the view, not the text.
    const auto rule = std::find_if(kMonthRules.begin(), kMonthRules.end(),
        [monthName](const MonthRule &r) { return r.month == monthName; });
    // An unknown month is the only case that produces no sign; every known month yields a name for
    // any int day.
    if (rule == kMonthRules.end())
        return std::nullopt;
    // Strict less-than, so the threshold day itself belongs to the second sign. The returned view
    // points at a literal held in the static table and stays valid after the call, independent of
    // the monthName argument.
    return day < rule->threshold ? rule->before : rule->from;
}

// Maps a sign name to its index in kSunSigns, from 0 for Aries to 11 for Pisces, or to nullopt.
// The result indexes the array returned by sunSignTable.
std::optional<std::size_t> findSunSign(std::string_view name)
{
    // Scans in table order and stops at the first match, so if two records ever shared a name, the
    // earlier one would win. At most twelve comparisons are made.
    for (std::size_t i = 0; i < kSunSigns.size(); ++i) {
        // Exact, case-sensitive equality with no trimming: "aries" or "Aries " finds nothing.
        if (kSunSigns[i].name == name)
            return i;
    }
    // There is no fallback sign: a name matching no record yields nullopt, and callers must check
    // for it before indexing the table.
    return std::nullopt;
}

} // namespace karunel
