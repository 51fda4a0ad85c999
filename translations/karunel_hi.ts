<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>BeadReport</name>
    <message>
        <source>One Mukhi Rudraksha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is also known as Chandramukhi rudraksha, and it is the rarest and most revered of all the beads. Tradition holds that it frees the wearer from worldly attachment and opens the way to higher awareness, so it has long been sought by hermits and householders who give much of the day to prayer. Many owners wear it only for meditation or on holy days and otherwise keep it on the altar. As true beads are scarce and fakes common, a careful buyer has one tested before paying a high price.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lord Shiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aum Hreem Namah. Om Namah Shivaya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This should be capped with gold or silver and worn around the neck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Mukhi Rudraksha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bead should be worn by people who long for harmony in their relationships. Devotees believe it draws together husband and wife, parent and child, friend and friend, and it is often given between partners, or by a parent to a grown child, as a wish for understanding. Wearers say it calms an anxious heart and softens anger, so that feelings can be spoken with warmth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArdhaNareeshwara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous System, Saliva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental Instability, Hysteria, Intestinal Disorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aum Namah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to the idols of Lord Shiva and Parvati by chanting the mantra and then wear them around your neck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Mukhi Rudraksha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the symbol of Lord Brahma, the creator, and of Agni, the sacred fire that burns away impurity. It is traditionally worn by people burdened by past mistakes who want a fresh start. Many wearers feel it lifts low spirits and restores confidence, though it is no substitute for a doctor&apos;s care if sadness lingers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>God Agni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aum Kleem Namah, Om Namah Shivaya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear them around your neck by chanting the mantra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Mukhi Rudraksha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bead is said to be a remedy to cure the dullness of mind and the halting speech that astrologers blame on a weak Mercury. Linked to the four Vedas, it is a favourite of students before examinations and of teachers, writers, lawyers and all who must speak in public. Its wearers value it for a sharper memory and for the right word at the right moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>God Brahma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aum Hreem Namah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then paint it with sandalwood paste. Wear them around your neck by chanting the mantra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Mukhi Rudraksha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the most common rudraksh. This is the bead of the everyday devotee and the one most often given to beginners. Many devotees keep one string for wearing and another, never worn, for counting mantras in prayer. Tradition links it with a calm mind and a steady heart, and holds that anyone, young or old, may wear it. It may accompany a doctor&apos;s care, never replace it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, Neurotic Problems, Constipation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the Shivalinga by chanting the mantra and then wear them around your neck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six Mukhi Rudraksha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bead is said to be a remedy to cure the troubles Venus sends in love and art. Artists, designers and performers often wear it, and it is credited with steadying their emotions and giving grace to their work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lord Kartikeya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, sexual organs, Thyroid Glands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on your right hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven Mukhi Rudraksha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bead is said to be a remedy to cure the harsh effects of Saturn, and many wear it through the long seven and a half years of Saturn&apos;s trial. Traders and shopkeepers are especially fond of it, in the hope of steady trade and a recovery from losses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goddess Mahalaxmi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asthma, Pharyngitis, Impotency, Respiratory Disorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aum Hum Namah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around your neck or keep in your locker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight Mukhi Rudraksha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bead is said to be a remedy to cure the troubles caused by Rahu, the shadow planet of confusion and sudden setbacks. Because it belongs to the remover of obstacles, many put it on before a new venture, a journey or an important examination, trusting that the way ahead will clear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lord Ganesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lungs , Feet, Skin, Eyes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aum Hum Namah, Om Ganeshaya Namah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wear only one bead of 8 mukhi rudraksh on thread / gold / silver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine Mukhi Rudraksha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bead improves mental activity. This bead of nine faces recalls the nine nights of Navratri, and many first wear it during that festival. In popular belief, it lends courage, energy and fearlessness and guards against sudden misfortune. Women especially wear it to draw on the goddess&apos;s strength in hard times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goddess Durga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lungs , Skin, Eyes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin Problems, Body Pain, Fever, Bowel Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah,Nav Durgayai Namah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten Mukhi Rudraksha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bead has a strong effect to turn aside, as its wearers believe, the evil eye and the harm others might wish you. Answering to no single planet, it is thought to calm them all at once. Families often keep one at home, and travellers carry it on long journeys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lord Vishnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brain , Skin, Blood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hormonal Imbalance, Whooping Cough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eleven Mukhi Rudraksha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bead is also known as the bead of the eleven Rudras, the fierce forms of Lord Shiva. Its wearers credit it with wisdom, sound judgement, powerful speech and a fearless spirit. Soldiers, mountain climbers and others who face danger in their daily work have long carried it in the belief that it keeps them from harm, and many hold it close during meditation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lord Hanuman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nervous System Disorders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Pain, Back Ache, Liver Diseases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah.Om Shree Rudray Namah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after touching to Shivalinga with chanting of mantra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twelve Mukhi Rudraksha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bead is good for people who hold positions of power, such as leaders, managers and public servants. Many wearers put it on at sunrise; it is believed to lend them radiance, self-confidence and calm authority, and to lift worry and fear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lord Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aum Kraum Ksaum Raum Namah, Shree Suryay Namah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with chanting of mantra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thirteen Mukhi Rudraksha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bead is significant of love, beauty and attraction. It is said to fulfil worldly desires, to lend its wearer charm and to bring happiness in love and marriage. Actors, singers and all those whose work depends on winning others over are fond of it, and many feel it aids them in the arts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lord Kamadeva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, Sexual organs, Thyroid Glands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muscle Diseases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water or unboiled milk with chanting of mantra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourteen Mukhi Rudraksha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bead is said to be a remedy to cure the ill effects of Saturn and is held to be among the most precious of all the beads; many call it Deva Mani, the divine jewel. It is believed to awaken the sixth sense, so that you see the right path before danger reaches you. People whose decisions affect many others, such as judges, doctors, managers and heads of families, often choose this bead for the steady mind it is thought to bring, and those who wear it say it helps them stay calm when life grows hard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brain Diseases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or keep in the place of worship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fifteen Mukhi Rudraksha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bead improves your intuitive and psychic thinking. This has high energy powers. You will also become sensitive and articulate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lord Pashupati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brain, Nervous System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin Diseases, Fertility Problems, Thinking, Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Om Namah Shivaye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread after touching to a Shivaling with chanting of mantra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benefits of Rudraksh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Rudraksh beads help overcome problems and difficult periods in life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.They have no negative effects like gemstones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.Rudraksh beads have many medicinal and spiritual properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.They have electric and magnetic properties that get enhanced when worn with metal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do &apos;s  for keeping Rudraksh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Clean them with brushes that have soft bristles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Oil the beads regularly with mustard oil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.Keep them in a clean and holy place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.They are lucky and can be hung in front of homes and temple doors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5.Keep them in the holy place of worship so that the whole house is filled with positive energy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dont &apos;s  for keeping Rudraksh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Don&apos;t wear rudraksh beads while sleeping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Do not use someone else&apos;s Rudraksh mala.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.Remove the beads while having a bath.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.Do not wear the beads like a ring on your fingers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5.The rosary beads used for chanting mantra should not be worn on the body.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rudraksha Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol Of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ailments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mantras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day To Wear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rituals To Wear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SunSignTable</name>
    <message>
        <source>Aries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vincent van Gogh, Charlie Chaplin, Maya Angelou, Johann Sebastian Bach, Aretha Franklin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may be pioneers in your fields, forever eager to go first where nobody has yet marked out the way. Courage comes easily to you, and you meet a challenge head on rather than waiting for it to go away. Your energy is infectious: when you believe in an idea, you carry the people around you along with your enthusiasm. You are honest and direct, and you say what you mean, so others always know where they stand. You recover quickly from setbacks and rarely hold a grudge for long. A new project, a new sport or a new city excites you more than comfort ever could. You are generous with your time when a friend needs help, and you protect the people you love fiercely. At your best you are a bold, warm and tireless leader.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. When you are sure you are right, you can push your view through without listening, and quieter people may feel run over. Your patience is thin, and you may abandon a task once its first excitement has faded, leaving others to finish what you started. You can be quick to anger and say hard things in the heat of the moment, even if you forget them an hour later. Competition brings out your best, but it can also make you treat friends as rivals. Learning to pause before you act, and to let others lead now and then, will make your natural courage more effective.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen Elizabeth II, William Shakespeare, Audrey Hepburn, Sigmund Freud, Florence Nightingale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you commit to a goal you work towards it steadily, and you rarely give up halfway. People trust you because you are dependable: you keep your promises and turn up when you said you would. You have a strong practical sense and a good head for money, and you prefer to build something solid over time rather than chase quick rewards. You love comfort and beauty, whether in good food, music, a well-kept garden or a carefully furnished home. Your calm presence steadies others in a crisis. You are loyal and affectionate to the people you love, and your friendships tend to last for decades. Your senses are keen, and birdsong at dawn, soft linen or the smell of rain on dry earth can please you for hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, no argument will move you, even when the facts have changed. You dislike change so much that you may stay too long in a job or a relationship that no longer suits you. Your love of comfort can slide into laziness or overindulgence, and you can be possessive of people and belongings. When finally provoked, your anger is slow to cool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>John F. Kennedy, Marilyn Monroe, Paul McCartney, Anne Frank, Arthur Conan Doyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are very adjusting in nature, and you fit into new company and new surroundings with ease. Your mind is quick and curious, always hungry for the next idea, the next book or conversation. You are a gifted communicator: you can explain a difficult subject simply, tell a story that holds a room, and talk with almost anyone about almost anything. Your wit and sense of humour make you lively company, and people always enjoy having you around. You learn fast and can handle several tasks at once without losing track. You are youthful in outlook, whatever your age, and you stay open to new ways of seeing things. Your versatility lets you succeed in many different careers, and your friendly, playful manner wins you a wide circle of friends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. You start many things with real enthusiasm but lose interest when the novelty wears off, so promising work may be left unfinished. You may skim the surface of a subject instead of mastering it. You can be changeable in your moods and opinions, which leaves others unsure what to expect from you. When bored you may gossip or exaggerate, and you can talk your way out of commitments. Your mind so seldom rests that nervous strain can build up and leave you scattered and on edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nelson Mandela, Princess Diana, Helen Keller, Rembrandt van Rijn, Nikola Tesla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are very sensitive in nature and often sense the mood of a room before anyone has said a word. That sensitivity makes you a caring friend and a devoted partner: you remember birthdays, notice when someone is quiet and know how to comfort without fuss. Home and family matter deeply to you, and you work hard to make your home a place of warmth and safety for everyone who enters it. You have a rich imagination and a long memory, and you treasure old photographs, letters and traditions. Your intuition is strong, and your first feeling about a person or a situation usually proves right. Though you can seem shy at first, you are tenacious when you want something, and you will fight for the people you love with surprising courage. You are loyal, kind and protective, and all those who win your trust find in you a friend for life who never forgets a kindness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are very moody, and your feelings can change as fast as the tides. A careless word may wound you for days on end, and you may take offence where none was meant. When hurt, you tend to withdraw into your shell rather than saying what is wrong, leaving others to guess. You cling to old grievances as tightly as to happy memories. Your protective instinct may turn into possessiveness or smothering care. Worry comes easily to you, and you may spend energy fearing things that never happen, though a fear spoken aloud to someone you trust often shrinks to its true size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8, 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napoleon Bonaparte, Barack Obama, Neil Armstrong, Alfred Hitchcock, Coco Chanel, Mick Jagger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. When you walk into a room, people notice, and they are drawn to your warmth and confidence. You are generous to a fault, giving your time, your praise and your help freely, and you expect nothing in return. You love to create, to perform and to celebrate, and you bring colour to everything you touch. Loyalty is one of your finest qualities: once someone is your friend, you stand by them through every storm. You have great dignity, and you hold yourself to high standards of honour and fair play. Young people respond to your playful spirit, and you make a natural teacher, mentor and guide.Your courage is real and open-hearted. You face difficulties with your head held high and inspire others to do the same. You think big, dream boldly and have the energy to turn your plans into reality. Your optimism lifts the spirits of people around you, and your sunny nature makes even ordinary days feel special. When you lead, you lead from the front.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded, you can roar before you think, and the force of your anger may frighten people who care for you. You crave attention and admiration, and you can sulk when the spotlight moves to someone else. At times you may be vain, boastful or condescending, treating others as your audience rather than your equals. You find it hard to admit a mistake, and you may cling to a position long after it has been proven wrong simply to save face. Your generosity can turn into extravagance, and you may spend more than you can afford just to impress. Learn to listen as well as you speak, and share the stage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3, 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother Teresa, Michael Jackson, Agatha Christie, Freddie Mercury, Queen Elizabeth I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are very modest by nature. You prefer to let your work speak for you, and it usually does. Your mind is sharp and analytical, and you notice details that everyone else misses. You are practical, hardworking and reliable, and you take pleasure in doing a job properly. You are glad to be of service, and your help is always thoughtful and exact. Your sense of order brings calm to chaos, whether at home or at work. You are kind, loyal and honest, and your quiet devotion makes you a friend people can rely on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your need for neatness and perfection can make you hypercritical, both of others and of yourself. You may worry over small details until you lose sight of the larger picture. You can be fussy, nervous and hard to please, and your comments, however well meant, may sound like nagging. Learn to accept that good is often good enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6, 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Oscar Wilde, Eleanor Roosevelt, Friedrich Nietzsche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You see both sides of every argument, and you have a rare gift for bringing people together and making peace between them. Fairness matters deeply to you, and you will speak up for anyone you feel has been treated unjustly. You are charming, gracious and easy to talk to, and your good manners put others at ease. You have a fine eye for beauty and balance, and you adore art, music, poetry and elegant surroundings. Partnership brings out the best in you: you are a considerate companion who thinks of the other person&apos;s needs. You are sociable, affectionate and romantic, and your friends value your tact, your gentle humour and your calm advice when life becomes complicated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot make up your mind quickly, and you may weigh every choice so long that the moment passes. You hate conflict, so you may agree with people just to keep the peace, or hide your real opinions. At times you may be superficial or flirtatious. You lean so heavily on other people&apos;s approval that your own judgement, which is sounder than you think, goes unused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2, 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marie Curie, Pablo Picasso, Indira Gandhi, Claude Monet, Theodore Roosevelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are intense and passionate in everything you do, and you never do anything by halves. Your willpower is remarkable: once you set your heart on a goal, nothing and no one can turn you aside. You have a penetrating mind that looks beneath the surface of things, and you are drawn to mysteries, to research and hidden truths. You are fiercely loyal to those you love, and you will protect them at any cost to yourself. Your emotions run deep, and you understand pain, loss and renewal better than most. You are resourceful in a crisis and can rebuild your entire life from the ground up. People sense your quiet strength and often turn to you when they need someone they can trust with a secret.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you do not always consider how sharply your words will land. You can be jealous and possessive, and once betrayed you find it very hard to forgive or forget. You tend to be very secretive, keeping your own feelings hidden while wanting to know everything about others. When hurt, you may seek revenge or hold a grudge for years. Your need for control can make you suspicious and manipulative, even with the people closest to you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winston Churchill, Mark Twain, Walt Disney, Jane Austen, Bruce Lee, Frank Sinatra, Emily Dickinson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are a happy go lucky lot, cheerful, open and full of optimism. You believe that tomorrow will be better than today, and your good humour is infectious. You love freedom and adventure, and you are never happier than when you are travelling, exploring a new place or learning about a foreign culture. Your mind reaches for big ideas: philosophy, religion, law and the meaning of life fascinate you. You are honest and straightforward, and you value truth above comfort. You are generous and broad-minded, and you accept people as they are without judging them. Your enthusiasm can lift a whole group, and your sense of fun turns ordinary plans into memorable occasions. You are a natural teacher and storyteller, and you enjoy sharing what you have learned. Luck often seems to follow you, perhaps because you are willing to take a chance and to see the best in people.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good. You speak the truth as you see it, without tact, and you may hurt people without meaning to. You can be restless and careless, promising more than you can deliver. You dislike routine and commitment, and you may run from responsibility when life asks you to stay, leaving friends to finish the plans you had begun with such eagerness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8, 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isaac Newton, Joan of Arc, Louis Pasteur, Elvis Presley, Muhammad Ali, Stephen Hawking, Swami Vivekananda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind. You respect experience, hard work and the lessons of the past, and you build your life on firm foundations. You are ambitious and disciplined, and you are prepared to climb slowly and steadily towards the top, one careful step at a time. Responsibility does not frighten you; you are often the one others rely on to keep things running. You are practical and patient, and you plan for the long term rather than for quick rewards. Your dry sense of humour often surprises people who think you are always serious. You are loyal to your family and always faithful to your word. With age you tend to grow warmer and more relaxed, and your success often comes later in life, but it lasts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are very rigid in nature and can hold on to your views and habits long after they have stopped serving you. You may be pessimistic, expecting the worst and finding it hard to enjoy success when it comes. Your drive to achieve can make you a workaholic who neglects family, friends and rest. You can seem cold or distant, hiding your feelings behind a reserved manner. At times you may judge people by their status or usefulness, and you can be stingy with money and praise alike. Allow yourself to unwind, and let others see the warmth you hide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1, 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abraham Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, Galileo Galilei, Thomas Edison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are magnetic in nature, and people are drawn to your originality and your clear, independent mind. You think ahead of your time, and you are often the first to welcome a new idea or a new invention. You care about humanity as a whole, and you are happiest when working for a cause that could make the world a fairer or kinder place. You are friendly and tolerant, and you treat everyone as an equal, whatever their background or position. Your intellect is inventive and scientific, and you enjoy solving problems in ways nobody else has tried. You value freedom, for yourself and for others, and you never try to force anyone into a mould. You are loyal to your ideals, and your vision and honesty can inspire a whole group to change for the better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not make friends very easily, because you keep a certain distance even from the people who like you most. You may seem detached and aloof, more comfortable with ideas than with feelings, and others may find you hard to reach. You can be stubborn in your opinions and contrary just for the sake of it, rejecting sound advice simply because it is conventional. Your love of independence can make you unpredictable and unreliable when others need you to commit. At times you may be tactless or eccentric in a way that unsettles people. You can also be so concerned with humanity as a whole that you neglect the needs of the individuals closest to you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2, 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albert Einstein, Michelangelo, George Washington, Victor Hugo, Elizabeth Taylor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and easy to get along with, and you flow through life with a gentle grace. Your compassion is boundless: you feel the pain of others as if it were your own, and you are always ready to help anyone in need. You have a rich imagination and a deep artistic sense, and music, poetry, painting and dancing come naturally to you. Your intuition is strong, at times almost psychic, and you often understand people better than they understand themselves. You are selfless and forgiving, and you rarely judge anyone harshly. Your spiritual nature draws you towards meditation and quiet reflection, and you find peace near rivers and in the beauty of nature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal problems. You may see yourself as a victim of circumstance and wait for someone to rescue you. You can be indecisive, vague and easily led, and you sometimes escape into daydreams instead of facing hard facts. You may be overly trusting, so unkind or dishonest people can take advantage of you. Learn to set firm limits, and to turn your dreams into practical steps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ludwig van Beethoven, Steven Spielberg, Taylor Swift, Jimi Hendrix, Brad Pitt, Kirk Douglas, Tina Turner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>karunel::DesktopPlatform</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>karunel::HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>karunel::PrintView</name>
    <message>
        <source>Karunel reading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>karunel::Referral</name>
    <message>
        <source>Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>karunel::StartUp</name>
    <message>
        <source>Application is already running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>karunel::UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>karunel::frmAbout</name>
    <message>
        <source>Karunel gives you the benefits of using Rudraksh beads based on astrology and zodiac signs. These beads are said to have many medicinal and spiritual properties that can help you overcome many problems in life. All rights to this software are reserved by its publisher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the publisher&apos;s home page in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the offer in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>karunel::frmClosing</name>
    <message>
        <source>Programs like this one can only be created and maintained with your support. The best way to support us is to visit %1 regularly and take part in its discussions and activities.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please visit %1 regularly and support it by joining its discussions and activities. Without such visits we cannot support and maintain programs like this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum on astrology, tarot and other esoteric subjects. To help us develop and maintain this software, please visit it regularly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs your help! Visiting it regularly and taking part in its discussions and activities helps us maintain this software and develop many more programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to visit %1 now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the forum in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download More Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have enjoyed Karunel, you will enjoy our other programs too. What began as a single program has grown into a large collection covering astrology, psychic subjects, tarot, numerology and the occult. Every one of them is simple to use, fun and informative. Try them for yourself, and share the experience with your friends and family.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit our programs page now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the list of programs in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>karunel::frmKarunelResult</name>
    <message>
        <source>Join the busiest astrology discussion board on the web at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the discussion board in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karunel Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the offer in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of the sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General advice on Rudraksha beads, then the beads recommended for the sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Reading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karunel (*.bsr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading could not be saved to %1.<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading could not be exported to %1.<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>karunel::frmMain</name>
    <message>
        <source>The most popular astrology discussion forum on the web! Click here to visit %1 now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the forum in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your name and date of birth to get your Karunel Reading!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Get My Karunel Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details. Click Here for more info on co-branding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the offer in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karunel (*.bsr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
