<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>BeadReport</name>
    <message>
        <source>One Mukhi Rudraksha</source>
        <translation>एक मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This is also known as Chandramukhi rudraksha, and it is the rarest and most revered of all the beads. Tradition holds that it frees the wearer from worldly attachment and opens the way to higher awareness, so it has long been sought by hermits and householders who give much of the day to prayer. Many owners wear it only for meditation or on holy days and otherwise keep it on the altar. As true beads are scarce and fakes common, a careful buyer has one tested before paying a high price.</source>
        <translation>इसे चंद्रमुखी रुद्राक्ष भी कहा जाता है, और यह सभी रुद्राक्षों में सबसे दुर्लभ और सबसे पूजनीय है। परंपरा के अनुसार यह धारण करने वाले को सांसारिक मोह से मुक्त करता है और उच्च चेतना का मार्ग खोलता है, इसलिए संन्यासी और दिन का बड़ा भाग प्रार्थना में बिताने वाले गृहस्थ लंबे समय से इसकी खोज करते आए हैं। जिनके पास यह है, उनमें से बहुत-से इसे केवल ध्यान के समय या पर्व के दिनों में पहनते हैं और बाकी समय पूजाघर में रखते हैं। असली दाने दुर्लभ हैं और नकली आम, इसलिए समझदार खरीदार ऊँची कीमत चुकाने से पहले इसकी जाँच करवा लेता है।</translation>
    </message>
    <message>
        <source>Lord Shiva</source>
        <translation>भगवान शिव</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>सूर्य</translation>
    </message>
    <message>
        <source>Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes</source>
        <translation>थाइमस ग्रंथि, हृदय, रीढ़, डायाफ्राम, शिराएँ, रक्त, आँखें</translation>
    </message>
    <message>
        <source>Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache</source>
        <translation>पुराना दमा, टीबी, लकवा, हृदय की समस्याएँ, मानसिक चिंता, आँखों की समस्याएँ, हड्डियों में दर्द, सिरदर्द</translation>
    </message>
    <message>
        <source>Aum Hreem Namah. Om Namah Shivaya</source>
        <translation>ॐ ह्रीं नमः। ॐ नमः शिवाय</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>सोमवार</translation>
    </message>
    <message>
        <source>This should be capped with gold or silver and worn around the neck.</source>
        <translation>इसे सोने या चाँदी में मढ़वाकर गले में धारण करना चाहिए।</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Two Mukhi Rudraksha</source>
        <translation>दो मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead should be worn by people who long for harmony in their relationships. Devotees believe it draws together husband and wife, parent and child, friend and friend, and it is often given between partners, or by a parent to a grown child, as a wish for understanding. Wearers say it calms an anxious heart and softens anger, so that feelings can be spoken with warmth.</source>
        <translation>यह रुद्राक्ष उन लोगों को धारण करना चाहिए जो अपने रिश्तों में मेल-मिलाप चाहते हैं। भक्तों का विश्वास है कि यह पति और पत्नी, माता-पिता और संतान, और दो मित्रों को एक-दूसरे के करीब लाता है। जीवनसाथी अक्सर इसे एक-दूसरे को, या माता-पिता अपनी बड़ी हो चुकी संतान को, आपसी समझ की कामना के साथ भेंट करते हैं। धारण करने वाले कहते हैं कि यह बेचैन मन को शांत करता है और क्रोध की धार कम करता है, ताकि मन की बात अपनेपन से कही जा सके।</translation>
    </message>
    <message>
        <source>ArdhaNareeshwara</source>
        <translation>अर्धनारीश्वर</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>चंद्रमा</translation>
    </message>
    <message>
        <source>Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous System, Saliva</source>
        <translation>स्तन, पेट, लसीका तंत्र, रक्त के अलावा शरीर के अन्य द्रव, पसीना, तनाव में सक्रिय होने वाली तंत्रिकाएँ (अनुकंपी तंत्रिका तंत्र), लार</translation>
    </message>
    <message>
        <source>Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental Instability, Hysteria, Intestinal Disorder</source>
        <translation>नपुंसकता, एकाग्रता की कमी, गुर्दों का काम बंद होना, तनाव, चिंता, अवसाद, आँखों की समस्याएँ, मानसिक अस्थिरता, हिस्टीरिया, आँतों के विकार</translation>
    </message>
    <message>
        <source>Aum Namah</source>
        <translation>ॐ नमः</translation>
    </message>
    <message>
        <source>Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to the idols of Lord Shiva and Parvati by chanting the mantra and then wear them around your neck.</source>
        <translation>2 मुखी रुद्राक्ष के तीन दाने लाल धागे में पिरोएँ। मंत्र का जाप करते हुए उन्हें भगवान शिव और माता पार्वती की मूर्तियों से स्पर्श कराएँ, फिर गले में धारण करें।</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Three Mukhi Rudraksha</source>
        <translation>तीन मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This is the symbol of Lord Brahma, the creator, and of Agni, the sacred fire that burns away impurity. It is traditionally worn by people burdened by past mistakes who want a fresh start. Many wearers feel it lifts low spirits and restores confidence, though it is no substitute for a doctor&apos;s care if sadness lingers.</source>
        <translation>यह सृष्टि के रचयिता भगवान ब्रह्मा का, और अशुद्धियों को जला देने वाली पवित्र अग्नि यानी अग्निदेव का प्रतीक है। परंपरा से इसे वे लोग धारण करते हैं जो पिछली गलतियों के बोझ से दबे हैं और नई शुरुआत चाहते हैं। धारण करने वालों में से कई को लगता है कि यह उदास मन को उबारता है और आत्मविश्वास लौटाता है, पर अगर उदासी बनी रहे तो यह डॉक्टर के इलाज की जगह नहीं ले सकता।</translation>
    </message>
    <message>
        <source>God Agni</source>
        <translation>अग्निदेव</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <source>Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders</source>
        <translation>गुर्दों के ऊपर की ग्रंथियाँ (अधिवृक्क ग्रंथियाँ), यौन ग्रंथियाँ, लाल रक्त कोशिकाएँ, पेट के विकार, रक्तचाप के विकार</translation>
    </message>
    <message>
        <source>Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice</source>
        <translation>अवसाद, सिज़ोफ़्रेनिया, मनोविकृति, रक्तचाप, मासिक धर्म, मनोदशा में उतार-चढ़ाव, बुखार, पीलिया</translation>
    </message>
    <message>
        <source>Aum Kleem Namah, Om Namah Shivaya</source>
        <translation>ॐ क्लीं नमः, ॐ नमः शिवाय</translation>
    </message>
    <message>
        <source>Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear them around your neck by chanting the mantra.</source>
        <translation>3 मुखी रुद्राक्ष के तीन दाने लें और उन्हें गंगाजल तथा कच्चे दूध से धोएँ। मंत्र का जाप करते हुए उन्हें गले में धारण करें।</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Four Mukhi Rudraksha</source>
        <translation>चार मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy to cure the dullness of mind and the halting speech that astrologers blame on a weak Mercury. Linked to the four Vedas, it is a favourite of students before examinations and of teachers, writers, lawyers and all who must speak in public. Its wearers value it for a sharper memory and for the right word at the right moment.</source>
        <translation>कहा जाता है कि यह रुद्राक्ष मन की सुस्ती और अटक-अटककर बोलने की उस समस्या का उपाय है, जिसका कारण ज्योतिषी कमज़ोर बुध को मानते हैं। चारों वेदों से जुड़ा यह रुद्राक्ष परीक्षा से पहले विद्यार्थियों को बहुत प्रिय होता है, और शिक्षकों, लेखकों, वकीलों तथा उन सभी को भी, जिन्हें लोगों के सामने बोलना पड़ता है। धारण करने वाले इसकी कद्र इसलिए करते हैं कि इससे याददाश्त तेज़ होती है और सही समय पर सही शब्द सूझता है।</translation>
    </message>
    <message>
        <source>God Brahma</source>
        <translation>भगवान ब्रह्मा</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>बुध</translation>
    </message>
    <message>
        <source>Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands</source>
        <translation>भुजाएँ, मस्तिष्क के विकार, हाथ, फेफड़े, ज्ञानेंद्रियाँ, थायरॉइड ग्रंथि</translation>
    </message>
    <message>
        <source>Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis</source>
        <translation>रक्त संचार, खाँसी, मस्तिष्क के विकार, दमा, साँस की समस्याएँ, लकवा</translation>
    </message>
    <message>
        <source>Aum Hreem Namah</source>
        <translation>ॐ ह्रीं नमः</translation>
    </message>
    <message>
        <source>Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then paint it with sandalwood paste. Wear them around your neck by chanting the mantra.</source>
        <translation>4 मुखी रुद्राक्ष के तीन दाने लें, उन्हें गंगाजल और कच्चे दूध से धोएँ, फिर उन पर चंदन का लेप लगाएँ। मंत्र का जाप करते हुए उन्हें गले में धारण करें।</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Five Mukhi Rudraksha</source>
        <translation>पाँच मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This is the most common rudraksh. This is the bead of the everyday devotee and the one most often given to beginners. Many devotees keep one string for wearing and another, never worn, for counting mantras in prayer. Tradition links it with a calm mind and a steady heart, and holds that anyone, young or old, may wear it. It may accompany a doctor&apos;s care, never replace it.</source>
        <translation>यह सबसे आम रुद्राक्ष है। यह रोज़ पूजा करने वाले भक्त का रुद्राक्ष है, और नए साधकों को सबसे अधिक यही दिया जाता है। बहुत-से भक्त एक माला पहनने के लिए रखते हैं और दूसरी, जिसे कभी पहना नहीं जाता, पूजा में मंत्र गिनने के लिए। परंपरा इसे शांत मन और स्थिर हृदय से जोड़ती है, और मानती है कि छोटा हो या बड़ा, कोई भी इसे धारण कर सकता है। इसे डॉक्टर के इलाज के साथ धारण किया जा सकता है, पर यह इलाज की जगह कभी नहीं ले सकता।</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>बृहस्पति</translation>
    </message>
    <message>
        <source>Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders</source>
        <translation>यकृत, पित्ताशय, मस्तिष्क की मुख्य ग्रंथि (पीयूष ग्रंथि), रक्तचाप के विकार</translation>
    </message>
    <message>
        <source>Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, Neurotic Problems, Constipation</source>
        <translation>रक्तचाप, मानसिक अस्थिरता, मोटापा, हृदय की समस्याएँ, तनाव, क्रोध पर नियंत्रण, मधुमेह, बवासीर, मनोविकार, कब्ज़</translation>
    </message>
    <message>
        <source>Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the Shivalinga by chanting the mantra and then wear them around your neck.</source>
        <translation>5 मुखी रुद्राक्ष के पाँच दाने लाल धागे में पिरोएँ। मंत्र का जाप करते हुए उन्हें शिवलिंग से स्पर्श कराएँ, फिर गले में धारण करें।</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Six Mukhi Rudraksha</source>
        <translation>छह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy to cure the troubles Venus sends in love and art. Artists, designers and performers often wear it, and it is credited with steadying their emotions and giving grace to their work.</source>
        <translation>कहा जाता है कि यह रुद्राक्ष प्रेम और कला में शुक्र से आने वाली परेशानियों का उपाय है। कलाकार, डिज़ाइनर और मंच पर प्रस्तुति देने वाले अक्सर इसे धारण करते हैं, और माना जाता है कि यह उनकी भावनाओं को स्थिर रखता है और उनके काम में निखार लाता है।</translation>
    </message>
    <message>
        <source>Lord Kartikeya</source>
        <translation>भगवान कार्तिकेय</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, sexual organs, Thyroid Glands</source>
        <translation>गर्दन, गुर्दे, गला, यौन अंग, थायरॉइड ग्रंथि</translation>
    </message>
    <message>
        <source>Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems</source>
        <translation>मिर्गी, स्त्री रोग, हिस्टीरिया, प्रजनन संबंधी समस्याएँ</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah</source>
        <translation>ॐ ह्रीं हुं नमः</translation>
    </message>
    <message>
        <source>Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on your right hand.</source>
        <translation>6 मुखी रुद्राक्ष के तीन दाने लाल धागे में पिरोएँ। इन्हें आप दाहिने हाथ में धारण कर सकते हैं।</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Seven Mukhi Rudraksha</source>
        <translation>सात मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy to cure the harsh effects of Saturn, and many wear it through the long seven and a half years of Saturn&apos;s trial. Traders and shopkeepers are especially fond of it, in the hope of steady trade and a recovery from losses.</source>
        <translation>कहा जाता है कि यह रुद्राक्ष शनि के कठोर प्रभावों का उपाय है, और बहुत-से लोग शनि की साढ़ेसाती के लंबे दौर में इसे धारण करते हैं। व्यापारी और दुकानदार इसे विशेष रूप से पसंद करते हैं, इस आशा में कि व्यापार स्थिर चले और घाटे की भरपाई हो।</translation>
    </message>
    <message>
        <source>Goddess Mahalaxmi</source>
        <translation>देवी महालक्ष्मी</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>शनि</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency</source>
        <translation>तिल्ली, अस्थि तंत्र, नरम हड्डी (उपास्थि), त्वचा, मस्तिष्क की मुख्य ग्रंथि (पीयूष ग्रंथि), नपुंसकता</translation>
    </message>
    <message>
        <source>Asthma, Pharyngitis, Impotency, Respiratory Disorder</source>
        <translation>दमा, गले की सूजन, नपुंसकता, श्वसन विकार</translation>
    </message>
    <message>
        <source>Aum Hum Namah</source>
        <translation>ॐ हुं नमः</translation>
    </message>
    <message>
        <source>Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around your neck or keep in your locker.</source>
        <translation>7 मुखी रुद्राक्ष के तीन दाने लाल धागे में पिरोएँ। इन्हें गले में धारण करें या अपनी तिजोरी में रखें।</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Eight Mukhi Rudraksha</source>
        <translation>आठ मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy to cure the troubles caused by Rahu, the shadow planet of confusion and sudden setbacks. Because it belongs to the remover of obstacles, many put it on before a new venture, a journey or an important examination, trusting that the way ahead will clear.</source>
        <translation>कहा जाता है कि यह रुद्राक्ष भ्रम और अचानक झटके देने वाले छाया ग्रह राहु से होने वाली परेशानियों का उपाय है। यह विघ्नहर्ता का रुद्राक्ष है, इसलिए बहुत-से लोग नया काम शुरू करने, यात्रा पर निकलने या किसी महत्वपूर्ण परीक्षा से पहले इसे धारण करते हैं, इस भरोसे से कि आगे का रास्ता साफ़ हो जाएगा।</translation>
    </message>
    <message>
        <source>Lord Ganesh</source>
        <translation>भगवान गणेश</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>राहु</translation>
    </message>
    <message>
        <source>Lungs , Feet, Skin, Eyes</source>
        <translation>फेफड़े, पैर, त्वचा, आँखें</translation>
    </message>
    <message>
        <source>Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders</source>
        <translation>पेट दर्द, तनाव, त्वचा रोग, चिंता, नींद के विकार</translation>
    </message>
    <message>
        <source>Aum Hum Namah, Om Ganeshaya Namah</source>
        <translation>ॐ हुं नमः, ॐ गणेशाय नमः</translation>
    </message>
    <message>
        <source>Wear only one bead of 8 mukhi rudraksh on thread / gold / silver.</source>
        <translation>8 मुखी रुद्राक्ष का केवल एक दाना धागे / सोने / चाँदी में धारण करें।</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Nine Mukhi Rudraksha</source>
        <translation>नौ मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead improves mental activity. This bead of nine faces recalls the nine nights of Navratri, and many first wear it during that festival. In popular belief, it lends courage, energy and fearlessness and guards against sudden misfortune. Women especially wear it to draw on the goddess&apos;s strength in hard times.</source>
        <translation>यह रुद्राक्ष मानसिक सक्रियता बढ़ाता है। नौ मुखों वाला यह रुद्राक्ष नवरात्रि की नौ रातों की याद दिलाता है, और बहुत-से लोग इसे पहली बार इसी पर्व में धारण करते हैं। लोक मान्यता है कि यह साहस, ऊर्जा और निर्भयता देता है और अचानक आने वाले दुर्भाग्य से बचाता है। विशेष रूप से महिलाएँ कठिन समय में देवी की शक्ति का सहारा पाने के लिए इसे धारण करती हैं।</translation>
    </message>
    <message>
        <source>Goddess Durga</source>
        <translation>देवी दुर्गा</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>केतु</translation>
    </message>
    <message>
        <source>Lungs , Skin, Eyes</source>
        <translation>फेफड़े, त्वचा, आँखें</translation>
    </message>
    <message>
        <source>Skin Problems, Body Pain, Fever, Bowel Problems</source>
        <translation>त्वचा की समस्याएँ, शरीर में दर्द, बुखार, आँतों की समस्याएँ</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah,Nav Durgayai Namah</source>
        <translation>ॐ ह्रीं हुं नमः, नव दुर्गायै नमः</translation>
    </message>
    <message>
        <source>Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>9 मुखी रुद्राक्ष का केवल एक दाना सोने या चाँदी में मढ़वाकर लाल धागे में धारण करें।</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Ten Mukhi Rudraksha</source>
        <translation>दस मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead has a strong effect to turn aside, as its wearers believe, the evil eye and the harm others might wish you. Answering to no single planet, it is thought to calm them all at once. Families often keep one at home, and travellers carry it on long journeys.</source>
        <translation>धारण करने वालों का विश्वास है कि यह रुद्राक्ष बुरी नज़र और दूसरों की बुरी कामनाओं को दूर रखने में बहुत प्रभावी है। इसका कोई एक स्वामी ग्रह नहीं है, और माना जाता है कि यह सभी ग्रहों को एक साथ शांत करता है। परिवार अक्सर इसे घर में रखते हैं, और यात्री लंबी यात्राओं पर इसे साथ ले जाते हैं।</translation>
    </message>
    <message>
        <source>Lord Vishnu</source>
        <translation>भगवान विष्णु</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Brain , Skin, Blood</source>
        <translation>मस्तिष्क, त्वचा, रक्त</translation>
    </message>
    <message>
        <source>Hormonal Imbalance, Whooping Cough</source>
        <translation>हार्मोन का असंतुलन, काली खाँसी</translation>
    </message>
    <message>
        <source>Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah</source>
        <translation>ॐ ह्रीं नमः, श्री नारायणाय नमः, श्री विष्णवे नमः</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>रविवार</translation>
    </message>
    <message>
        <source>Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>10 मुखी रुद्राक्ष का केवल एक दाना सोने या चाँदी में मढ़वाकर लाल धागे में धारण करें।</translation>
    </message>
    <message>
        <source>Eleven Mukhi Rudraksha</source>
        <translation>ग्यारह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is also known as the bead of the eleven Rudras, the fierce forms of Lord Shiva. Its wearers credit it with wisdom, sound judgement, powerful speech and a fearless spirit. Soldiers, mountain climbers and others who face danger in their daily work have long carried it in the belief that it keeps them from harm, and many hold it close during meditation.</source>
        <translation>इस रुद्राक्ष को ग्यारह रुद्रों का रुद्राक्ष भी कहा जाता है; रुद्र भगवान शिव के उग्र रूप हैं। इसे धारण करने वाले मानते हैं कि इससे उन्हें बुद्धि, सही निर्णय की क्षमता, प्रभावशाली वाणी और निडरता मिलती है। सैनिक, पर्वतारोही और रोज़ के काम में खतरे का सामना करने वाले दूसरे लोग लंबे समय से इसे इस विश्वास के साथ अपने पास रखते आए हैं कि यह उन्हें हानि से बचाता है, और बहुत-से लोग ध्यान के समय इसे थामे रहते हैं।</translation>
    </message>
    <message>
        <source>Lord Hanuman</source>
        <translation>भगवान हनुमान</translation>
    </message>
    <message>
        <source>Nervous System Disorders</source>
        <translation>तंत्रिका तंत्र के विकार</translation>
    </message>
    <message>
        <source>Body Pain, Back Ache, Liver Diseases</source>
        <translation>शरीर में दर्द, पीठ दर्द, यकृत के रोग</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah.Om Shree Rudray Namah</source>
        <translation>ॐ ह्रीं हुं नमः। ॐ श्री रुद्राय नमः</translation>
    </message>
    <message>
        <source>Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after touching to Shivalinga with chanting of mantra.</source>
        <translation>11 मुखी रुद्राक्ष का केवल एक दाना सोने या चाँदी में मढ़वाएँ, मंत्र का जाप करते हुए उसे शिवलिंग से स्पर्श कराएँ और फिर लाल धागे में धारण करें।</translation>
    </message>
    <message>
        <source>Twelve Mukhi Rudraksha</source>
        <translation>बारह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is good for people who hold positions of power, such as leaders, managers and public servants. Many wearers put it on at sunrise; it is believed to lend them radiance, self-confidence and calm authority, and to lift worry and fear.</source>
        <translation>यह रुद्राक्ष अधिकार के पदों पर बैठे लोगों, जैसे नेताओं, प्रबंधकों और लोक सेवकों के लिए अच्छा है। बहुत-से लोग इसे सूर्योदय के समय धारण करते हैं; माना जाता है कि यह उन्हें तेज, आत्मविश्वास और शांत प्रभाव देता है, और चिंता व भय दूर करता है।</translation>
    </message>
    <message>
        <source>Lord Sun</source>
        <translation>सूर्यदेव</translation>
    </message>
    <message>
        <source>Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis</source>
        <translation>चिंता, मानसिक रोग, हड्डियों के रोग, सूखा रोग (रिकेट्स), ऑस्टियोपोरोसिस</translation>
    </message>
    <message>
        <source>Aum Kraum Ksaum Raum Namah, Shree Suryay Namah</source>
        <translation>ॐ क्रौं क्षौं रौं नमः, श्री सूर्याय नमः</translation>
    </message>
    <message>
        <source>Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with chanting of mantra.</source>
        <translation>12 मुखी रुद्राक्ष का केवल एक दाना सोने या चाँदी में मढ़वाकर, मंत्र का जाप करते हुए लाल धागे में धारण करें।</translation>
    </message>
    <message>
        <source>Thirteen Mukhi Rudraksha</source>
        <translation>तेरह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is significant of love, beauty and attraction. It is said to fulfil worldly desires, to lend its wearer charm and to bring happiness in love and marriage. Actors, singers and all those whose work depends on winning others over are fond of it, and many feel it aids them in the arts.</source>
        <translation>यह रुद्राक्ष प्रेम, सौंदर्य और आकर्षण का प्रतीक है। कहा जाता है कि यह सांसारिक इच्छाएँ पूरी करता है, धारण करने वाले को आकर्षक बनाता है और प्रेम व विवाह में सुख लाता है। अभिनेता, गायक और वे सभी लोग, जिनका काम दूसरों का मन जीतने पर टिका है, इसे पसंद करते हैं, और बहुत-से लोगों को लगता है कि यह कला के क्षेत्र में उनकी मदद करता है।</translation>
    </message>
    <message>
        <source>Lord Kamadeva</source>
        <translation>कामदेव</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, Sexual organs, Thyroid Glands</source>
        <translation>गर्दन, गुर्दे, गला, यौन अंग, थायरॉइड ग्रंथि</translation>
    </message>
    <message>
        <source>Muscle Diseases</source>
        <translation>मांसपेशियों के रोग</translation>
    </message>
    <message>
        <source>Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water or unboiled milk with chanting of mantra.</source>
        <translation>13 मुखी रुद्राक्ष का केवल एक दाना झरने के जल या कच्चे दूध से धोएँ, फिर मंत्र का जाप करते हुए लाल धागे में धारण करें।</translation>
    </message>
    <message>
        <source>Fourteen Mukhi Rudraksha</source>
        <translation>चौदह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy to cure the ill effects of Saturn and is held to be among the most precious of all the beads; many call it Deva Mani, the divine jewel. It is believed to awaken the sixth sense, so that you see the right path before danger reaches you. People whose decisions affect many others, such as judges, doctors, managers and heads of families, often choose this bead for the steady mind it is thought to bring, and those who wear it say it helps them stay calm when life grows hard.</source>
        <translation>कहा जाता है कि यह रुद्राक्ष शनि के दुष्प्रभावों का उपाय है, और इसे सबसे बहुमूल्य रुद्राक्षों में गिना जाता है; बहुत-से लोग इसे देवमणि, यानी दिव्य रत्न, कहते हैं। माना जाता है कि यह छठी इंद्रिय को जगाता है, ताकि खतरा आने से पहले ही आपको सही रास्ता दिख जाए। जिनके फ़ैसलों का असर बहुत-से लोगों पर पड़ता है, जैसे न्यायाधीश, डॉक्टर, प्रबंधक और परिवार के मुखिया, वे अक्सर यही रुद्राक्ष चुनते हैं, क्योंकि माना जाता है कि यह मन को स्थिर रखता है; और इसे धारण करने वाले कहते हैं कि जीवन कठिन होने पर यह उन्हें शांत रहने में मदद करता है।</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands</source>
        <translation>तिल्ली, अस्थि तंत्र, नरम हड्डी (उपास्थि), त्वचा, मस्तिष्क की मुख्य ग्रंथि (पीयूष ग्रंथि)</translation>
    </message>
    <message>
        <source>Brain Diseases</source>
        <translation>मस्तिष्क के रोग</translation>
    </message>
    <message>
        <source>Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or keep in the place of worship.</source>
        <translation>14 मुखी रुद्राक्ष का केवल एक दाना सोने या चाँदी में मढ़वाकर लाल धागे में धारण करें, या उसे पूजा स्थान में रखें।</translation>
    </message>
    <message>
        <source>Fifteen Mukhi Rudraksha</source>
        <translation>पंद्रह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead improves your intuitive and psychic thinking. This has high energy powers. You will also become sensitive and articulate.</source>
        <translation>यह रुद्राक्ष आपके अंतर्ज्ञान और अतींद्रिय बोध को निखारता है। इसकी ऊर्जा बहुत प्रबल है। इससे आप संवेदनशील भी बनेंगे और अपनी बात अच्छी तरह कह सकेंगे।</translation>
    </message>
    <message>
        <source>Lord Pashupati</source>
        <translation>भगवान पशुपतिनाथ</translation>
    </message>
    <message>
        <source>Brain, Nervous System</source>
        <translation>मस्तिष्क, तंत्रिका तंत्र</translation>
    </message>
    <message>
        <source>Skin Diseases, Fertility Problems, Thinking, Concentration</source>
        <translation>त्वचा रोग, प्रजनन क्षमता की समस्याएँ, चिंतन, एकाग्रता</translation>
    </message>
    <message>
        <source>Om Namah Shivaye</source>
        <translation>ॐ नमः शिवाय</translation>
    </message>
    <message>
        <source>Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread after touching to a Shivaling with chanting of mantra.</source>
        <translation>15 मुखी रुद्राक्ष का केवल एक दाना सोने या चाँदी में मढ़वाएँ, मंत्र का जाप करते हुए उसे शिवलिंग से स्पर्श कराएँ और फिर लाल धागे में धारण करें।</translation>
    </message>
    <message>
        <source>Benefits of Rudraksh</source>
        <translation>रुद्राक्ष के लाभ</translation>
    </message>
    <message>
        <source>1.Rudraksh beads help overcome problems and difficult periods in life.</source>
        <translation>1. रुद्राक्ष जीवन की समस्याओं और कठिन दौर से उबरने में मदद करते हैं।</translation>
    </message>
    <message>
        <source>2.They have no negative effects like gemstones.</source>
        <translation>2. रत्नों के विपरीत, इनका कोई बुरा असर नहीं होता।</translation>
    </message>
    <message>
        <source>3.Rudraksh beads have many medicinal and spiritual properties.</source>
        <translation>3. रुद्राक्ष में अनेक औषधीय और आध्यात्मिक गुण होते हैं।</translation>
    </message>
    <message>
        <source>4.They have electric and magnetic properties that get enhanced when worn with metal.</source>
        <translation>4. इनमें विद्युत और चुंबकीय गुण होते हैं, जो धातु के साथ पहनने पर बढ़ जाते हैं।</translation>
    </message>
    <message>
        <source>5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.</source>
        <translation>5. रुद्राक्ष मन को शांति देते हैं, एकाग्रता बढ़ाते हैं और इनमें अच्छे उपचारक गुण भी होते हैं।</translation>
    </message>
    <message>
        <source>Do &apos;s  for keeping Rudraksh</source>
        <translation>रुद्राक्ष रखने के लिए क्या करें</translation>
    </message>
    <message>
        <source>1.Clean them with brushes that have soft bristles.</source>
        <translation>1. इन्हें मुलायम बालों वाले ब्रश से साफ़ करें।</translation>
    </message>
    <message>
        <source>2.Oil the beads regularly with mustard oil.</source>
        <translation>2. दानों पर नियमित रूप से सरसों का तेल लगाएँ।</translation>
    </message>
    <message>
        <source>3.Keep them in a clean and holy place.</source>
        <translation>3. इन्हें साफ़ और पवित्र स्थान पर रखें।</translation>
    </message>
    <message>
        <source>4.They are lucky and can be hung in front of homes and temple doors.</source>
        <translation>4. ये शुभ होते हैं; इन्हें घर और मंदिर के द्वार पर टाँगा जा सकता है।</translation>
    </message>
    <message>
        <source>5.Keep them in the holy place of worship so that the whole house is filled with positive energy.</source>
        <translation>5. इन्हें पूजा स्थान में रखें, ताकि पूरा घर सकारात्मक ऊर्जा से भर जाए।</translation>
    </message>
    <message>
        <source>Dont &apos;s  for keeping Rudraksh</source>
        <translation>रुद्राक्ष रखने के लिए क्या न करें</translation>
    </message>
    <message>
        <source>1.Don&apos;t wear rudraksh beads while sleeping.</source>
        <translation>1. सोते समय रुद्राक्ष न पहनें।</translation>
    </message>
    <message>
        <source>2.Do not use someone else&apos;s Rudraksh mala.</source>
        <translation>2. किसी दूसरे की रुद्राक्ष माला का उपयोग न करें।</translation>
    </message>
    <message>
        <source>3.Remove the beads while having a bath.</source>
        <translation>3. नहाते समय रुद्राक्ष उतार दें।</translation>
    </message>
    <message>
        <source>4.Do not wear the beads like a ring on your fingers.</source>
        <translation>4. रुद्राक्ष को अँगूठी की तरह उँगलियों में न पहनें।</translation>
    </message>
    <message>
        <source>5.The rosary beads used for chanting mantra should not be worn on the body.</source>
        <translation>5. मंत्र जाप के लिए प्रयोग की जाने वाली माला शरीर पर नहीं पहननी चाहिए।</translation>
    </message>
    <message>
        <source>Rudraksha Name</source>
        <translation>रुद्राक्ष का नाम</translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>व्याख्या</translation>
    </message>
    <message>
        <source>Symbol Of</source>
        <translation>संबंधित देवता</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>स्वामी ग्रह</translation>
    </message>
    <message>
        <source>Body Parts</source>
        <translation>शरीर के अंग</translation>
    </message>
    <message>
        <source>Ailments</source>
        <translation>रोग</translation>
    </message>
    <message>
        <source>Mantras</source>
        <translation>मंत्र</translation>
    </message>
    <message>
        <source>Day To Wear</source>
        <translation>धारण करने का दिन</translation>
    </message>
    <message>
        <source>Rituals To Wear</source>
        <translation>धारण करने की विधि</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>अंक</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>जनवरी</translation>
    </message>
    <message>
        <source>February</source>
        <translation>फ़रवरी</translation>
    </message>
    <message>
        <source>March</source>
        <translation>मार्च</translation>
    </message>
    <message>
        <source>April</source>
        <translation>अप्रैल</translation>
    </message>
    <message>
        <source>May</source>
        <translation>मई</translation>
    </message>
    <message>
        <source>June</source>
        <translation>जून</translation>
    </message>
    <message>
        <source>July</source>
        <translation>जुलाई</translation>
    </message>
    <message>
        <source>August</source>
        <translation>अगस्त</translation>
    </message>
    <message>
        <source>September</source>
        <translation>सितंबर</translation>
    </message>
    <message>
        <source>October</source>
        <translation>अक्टूबर</translation>
    </message>
    <message>
        <source>November</source>
        <translation>नवंबर</translation>
    </message>
    <message>
        <source>December</source>
        <translation>दिसंबर</translation>
    </message>
</context>
<context>
    <name>SunSignTable</name>
    <message>
        <source>Aries</source>
        <translation>मेष</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>अग्नि</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>मंगलवार</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>हीरा</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>चर</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>सिंह, धनु</translation>
    </message>
    <message>
        <source>Vincent van Gogh, Charlie Chaplin, Maya Angelou, Johann Sebastian Bach, Aretha Franklin</source>
        <translation>विन्सेंट वैन गॉग, चार्ली चैपलिन, माया एंजेलो, योहान सेबास्टियन बाख, अरीथा फ़्रैंकलिन</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields, forever eager to go first where nobody has yet marked out the way. Courage comes easily to you, and you meet a challenge head on rather than waiting for it to go away. Your energy is infectious: when you believe in an idea, you carry the people around you along with your enthusiasm. You are honest and direct, and you say what you mean, so others always know where they stand. You recover quickly from setbacks and rarely hold a grudge for long. A new project, a new sport or a new city excites you more than comfort ever could. You are generous with your time when a friend needs help, and you protect the people you love fiercely. At your best you are a bold, warm and tireless leader.</source>
        <translation>आप अपने क्षेत्र में राह दिखाने वाले अग्रणी हो सकते हैं, जो हमेशा वहाँ सबसे पहले जाने को उत्सुक रहते हैं जहाँ अभी तक किसी ने रास्ता नहीं बनाया। साहस आपमें स्वाभाविक है, और आप चुनौती के टल जाने की राह देखने के बजाय उसका सीधा सामना करते हैं। आपकी ऊर्जा दूसरों में भी जोश भर देती है: जब आप किसी विचार पर विश्वास करते हैं, तो अपने उत्साह से आसपास के लोगों को भी साथ ले चलते हैं। आप ईमानदार और स्पष्टवादी हैं, जो मन में होता है वही कहते हैं, इसलिए लोगों को कभी अंदाज़ा नहीं लगाना पड़ता कि आप क्या सोचते हैं। आप असफलताओं से जल्दी उबर जाते हैं और शायद ही कभी लंबे समय तक मन में बैर रखते हैं। आराम आपको कभी उतना रोमांचित नहीं कर सकता, जितना कोई नया काम, नया खेल या नया शहर करता है। जब किसी मित्र को मदद चाहिए, तो आप खुले मन से अपना समय देते हैं, और अपने प्रियजनों की पूरी ताकत से रक्षा करते हैं। जब आप अपने पूरे रंग में होते हैं, तब आप एक साहसी, स्नेही और अथक नेता होते हैं।</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. When you are sure you are right, you can push your view through without listening, and quieter people may feel run over. Your patience is thin, and you may abandon a task once its first excitement has faded, leaving others to finish what you started. You can be quick to anger and say hard things in the heat of the moment, even if you forget them an hour later. Competition brings out your best, but it can also make you treat friends as rivals. Learning to pause before you act, and to let others lead now and then, will make your natural courage more effective.</source>
        <translation>आप अहंकारी और दूसरों पर हावी होने वाले हो सकते हैं। जब आपको यकीन होता है कि आप सही हैं, तो आप बिना सुने अपनी बात मनवा सकते हैं, और शांत स्वभाव के लोगों को लग सकता है कि उनकी बात दबा दी गई। आपमें धैर्य कम है; किसी काम का शुरुआती जोश उतरते ही आप उसे छोड़ सकते हैं, और आपका शुरू किया काम दूसरों को पूरा करना पड़ता है। आपको जल्दी गुस्सा आ सकता है और आवेश में आप कड़वी बातें कह सकते हैं, भले ही घंटे भर बाद उन्हें भूल जाएँ। मुकाबले में आप सबसे ज़्यादा निखरते हैं, पर उसी के चलते आप मित्रों को भी प्रतिद्वंद्वी समझने लग सकते हैं। अगर आप कुछ करने से पहले ठहरना और कभी-कभी दूसरों को अगुवाई करने देना सीख लें, तो आपका स्वाभाविक साहस और भी कारगर होगा।</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>वृषभ</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>पृथ्वी</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>हरा</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>शुक्रवार</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>पन्ना</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>स्थिर</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>मकर, कन्या</translation>
    </message>
    <message>
        <source>Queen Elizabeth II, William Shakespeare, Audrey Hepburn, Sigmund Freud, Florence Nightingale</source>
        <translation>महारानी एलिज़ाबेथ द्वितीय, विलियम शेक्सपियर, ऑड्री हेपबर्न, सिगमंड फ़्रायड, फ़्लोरेंस नाइटिंगेल</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you commit to a goal you work towards it steadily, and you rarely give up halfway. People trust you because you are dependable: you keep your promises and turn up when you said you would. You have a strong practical sense and a good head for money, and you prefer to build something solid over time rather than chase quick rewards. You love comfort and beauty, whether in good food, music, a well-kept garden or a carefully furnished home. Your calm presence steadies others in a crisis. You are loyal and affectionate to the people you love, and your friendships tend to last for decades. Your senses are keen, and birdsong at dawn, soft linen or the smell of rain on dry earth can please you for hours.</source>
        <translation>आप स्वभाव से धैर्यवान और सहनशील हैं। एक बार कोई लक्ष्य तय कर लें, तो उसकी ओर लगातार बढ़ते हैं और बीच में शायद ही कभी हार मानते हैं। लोग आप पर भरोसा करते हैं क्योंकि आप विश्वसनीय हैं: आप अपने वादे निभाते हैं और जब आने को कहते हैं, तब आते हैं। आपमें गहरी व्यावहारिक समझ है और पैसों की अच्छी परख है, और आप जल्दी मिलने वाले लाभ के पीछे भागने के बजाय समय के साथ कुछ ठोस बनाना पसंद करते हैं। आपको आराम और सुंदरता प्रिय है, चाहे वह अच्छे भोजन में हो, संगीत में, सँवरे हुए बगीचे में या सलीके से सजे घर में। संकट के समय आपकी शांत उपस्थिति दूसरों को सँभाल लेती है। आप अपने प्रियजनों के प्रति वफ़ादार और स्नेही हैं, और आपकी दोस्ती अक्सर दशकों तक निभती है। आपकी इंद्रियाँ बड़ी सजग हैं; भोर में चिड़ियों की चहचहाहट, मुलायम लिनन का स्पर्श या सूखी धरती पर पड़ी बारिश की सोंधी गंध आपको घंटों आनंद दे सकती है।</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, no argument will move you, even when the facts have changed. You dislike change so much that you may stay too long in a job or a relationship that no longer suits you. Your love of comfort can slide into laziness or overindulgence, and you can be possessive of people and belongings. When finally provoked, your anger is slow to cool.</source>
        <translation>आप बहुत ज़िद्दी और अड़ियल हैं। एक बार मन बना लेने के बाद कोई तर्क आपको नहीं डिगा सकता, भले ही तथ्य बदल चुके हों। आपको बदलाव इतना नापसंद है कि आप ऐसी नौकरी या रिश्ते में ज़रूरत से ज़्यादा समय तक टिके रह सकते हैं जो अब आपके लिए ठीक नहीं है। आराम के प्रति आपका प्रेम आलस्य या भोग-विलास की अति में बदल सकता है, और आप लोगों और चीज़ों पर अधिकार जताने वाले हो सकते हैं। जब कोई आपको आखिरकार भड़का ही दे, तो आपका गुस्सा देर से ठंडा होता है।</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>मिथुन</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>वायु</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>बुध</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>पीला</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>बुधवार</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>अकीक</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>द्विस्वभाव</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>कुंभ, तुला</translation>
    </message>
    <message>
        <source>John F. Kennedy, Marilyn Monroe, Paul McCartney, Anne Frank, Arthur Conan Doyle</source>
        <translation>जॉन एफ़. कैनेडी, मर्लिन मुनरो, पॉल मैकार्टनी, ऐन फ़्रैंक, आर्थर कॉनन डॉयल</translation>
    </message>
    <message>
        <source>You are very adjusting in nature, and you fit into new company and new surroundings with ease. Your mind is quick and curious, always hungry for the next idea, the next book or conversation. You are a gifted communicator: you can explain a difficult subject simply, tell a story that holds a room, and talk with almost anyone about almost anything. Your wit and sense of humour make you lively company, and people always enjoy having you around. You learn fast and can handle several tasks at once without losing track. You are youthful in outlook, whatever your age, and you stay open to new ways of seeing things. Your versatility lets you succeed in many different careers, and your friendly, playful manner wins you a wide circle of friends.</source>
        <translation>आप स्वभाव से बड़ी आसानी से तालमेल बिठा लेते हैं, और नई संगत व नए माहौल में सहज ही घुल-मिल जाते हैं। आपका मन तेज़ और जिज्ञासु है, जो हमेशा अगले विचार, अगली किताब या अगली बातचीत के लिए उत्सुक रहता है। आप बात कहने में माहिर हैं: कठिन विषय को सरलता से समझा सकते हैं, ऐसी कहानी सुना सकते हैं जो सबको बाँध ले, और लगभग किसी से भी लगभग किसी भी विषय पर बात कर सकते हैं। अपनी हाज़िरजवाबी और मज़ाकिया अंदाज़ के कारण आप बड़े ज़िंदादिल साथी हैं, और लोगों को आपका साथ हमेशा अच्छा लगता है। आप जल्दी सीखते हैं और एक साथ कई काम बिना उलझे सँभाल सकते हैं। उम्र चाहे जो हो, आपका नज़रिया युवा रहता है, और आप चीज़ों को देखने के नए तरीकों के लिए हमेशा खुले रहते हैं। अपनी बहुमुखी प्रतिभा की बदौलत आप कई तरह के पेशों में सफल हो सकते हैं, और अपने मिलनसार, चंचल स्वभाव से आप मित्रों का बड़ा दायरा बना लेते हैं।</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. You start many things with real enthusiasm but lose interest when the novelty wears off, so promising work may be left unfinished. You may skim the surface of a subject instead of mastering it. You can be changeable in your moods and opinions, which leaves others unsure what to expect from you. When bored you may gossip or exaggerate, and you can talk your way out of commitments. Your mind so seldom rests that nervous strain can build up and leave you scattered and on edge.</source>
        <translation>आपके काम में निरंतरता नहीं रहती। आप कई काम सच्चे उत्साह से शुरू करते हैं, पर नयापन खत्म होते ही आपकी रुचि घट जाती है, इसलिए संभावनाओं से भरा काम भी अधूरा रह सकता है। आप किसी विषय में महारत हासिल करने के बजाय उसे ऊपर-ऊपर से छूकर छोड़ सकते हैं। आपकी मनोदशा और राय जल्दी बदल सकती हैं, जिससे दूसरों को समझ नहीं आता कि आपसे क्या उम्मीद करें। ऊब जाने पर आप गपशप कर सकते हैं या बातें बढ़ा-चढ़ाकर कह सकते हैं, और बातों के सहारे अपनी ज़िम्मेदारियों से निकल सकते हैं। आपका मन शायद ही कभी थमता है, इसलिए मानसिक तनाव भीतर-ही-भीतर जमा होकर आपको बिखरा-बिखरा और बेचैन कर सकता है।</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>कर्क</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>जल</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>चंद्रमा</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>रुपहला</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>सोमवार</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>मोती</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>मीन, वृश्चिक</translation>
    </message>
    <message>
        <source>Nelson Mandela, Princess Diana, Helen Keller, Rembrandt van Rijn, Nikola Tesla</source>
        <translation>नेल्सन मंडेला, राजकुमारी डायना, हेलेन केलर, रेम्ब्रांट वैन राइन, निकोला टेस्ला</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and often sense the mood of a room before anyone has said a word. That sensitivity makes you a caring friend and a devoted partner: you remember birthdays, notice when someone is quiet and know how to comfort without fuss. Home and family matter deeply to you, and you work hard to make your home a place of warmth and safety for everyone who enters it. You have a rich imagination and a long memory, and you treasure old photographs, letters and traditions. Your intuition is strong, and your first feeling about a person or a situation usually proves right. Though you can seem shy at first, you are tenacious when you want something, and you will fight for the people you love with surprising courage. You are loyal, kind and protective, and all those who win your trust find in you a friend for life who never forgets a kindness.</source>
        <translation>आप स्वभाव से बहुत संवेदनशील हैं और अक्सर किसी के कुछ कहने से पहले ही माहौल भाँप लेते हैं। यही संवेदनशीलता आपको दूसरों का ख़याल रखने वाला मित्र और समर्पित जीवनसाथी बनाती है: आपको जन्मदिन याद रहते हैं, आप देख लेते हैं कि कौन चुप है, और बिना दिखावे के दिलासा देना जानते हैं। घर और परिवार आपके लिए बहुत मायने रखते हैं, और आप अपने घर को वहाँ आने वाले हर व्यक्ति के लिए अपनेपन और सुरक्षा की जगह बनाने में पूरी मेहनत करते हैं। आपकी कल्पनाशक्ति भरपूर है, बीती बातें आपको बरसों याद रहती हैं, और आप पुरानी तस्वीरों, चिट्ठियों और परंपराओं को सँजोकर रखते हैं। आपका अंतर्ज्ञान प्रबल है, और किसी व्यक्ति या स्थिति के बारे में आपको पहली बार में जो लगता है, वह अक्सर सही निकलता है। शुरू में आप शर्मीले लग सकते हैं, पर जब आपको कुछ चाहिए होता है तो आप डटे रहते हैं, और अपने प्रियजनों के लिए आश्चर्यजनक साहस से लड़ते हैं। आप वफ़ादार और दयालु हैं, अपनों की रक्षा करते हैं, और जो भी आपका भरोसा जीत लेता है, उसे आपमें जीवन भर का ऐसा मित्र मिलता है जो किसी का उपकार कभी नहीं भूलता।</translation>
    </message>
    <message>
        <source>You are very moody, and your feelings can change as fast as the tides. A careless word may wound you for days on end, and you may take offence where none was meant. When hurt, you tend to withdraw into your shell rather than saying what is wrong, leaving others to guess. You cling to old grievances as tightly as to happy memories. Your protective instinct may turn into possessiveness or smothering care. Worry comes easily to you, and you may spend energy fearing things that never happen, though a fear spoken aloud to someone you trust often shrinks to its true size.</source>
        <translation>आपका मिज़ाज पल-पल बदलता है, और आपकी भावनाएँ ज्वार-भाटे की तरह तेज़ी से उठ-गिर सकती हैं। लापरवाही से कहा गया एक शब्द आपको कई दिनों तक चुभ सकता है, और आप वहाँ भी बुरा मान सकते हैं जहाँ किसी का ऐसा इरादा न हो। आहत होने पर आप अक्सर यह बताने के बजाय कि बात क्या है, अपने खोल में सिमट जाते हैं, और दूसरे बस अंदाज़ा लगाते रह जाते हैं। पुरानी शिकायतों को आप उतनी ही कसकर पकड़े रहते हैं जितना सुखद यादों को। आपकी रक्षा करने की प्रवृत्ति अधिकार जताने या दम घोंटने वाली देखभाल में बदल सकती है। आपको जल्दी चिंता होने लगती है, और आप उन बातों के डर में ऊर्जा खर्च कर सकते हैं जो कभी होतीं ही नहीं, हालाँकि किसी भरोसेमंद व्यक्ति से खुलकर कहा गया डर अक्सर सिमटकर अपने असली आकार में आ जाता है।</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>सिंह</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>सूर्य</translation>
    </message>
    <message>
        <source>8, 9</source>
        <translation>8, 9</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>सुनहरा</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>रविवार</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>माणिक</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>मेष, धनु</translation>
    </message>
    <message>
        <source>Napoleon Bonaparte, Barack Obama, Neil Armstrong, Alfred Hitchcock, Coco Chanel, Mick Jagger</source>
        <translation>नेपोलियन बोनापार्ट, बराक ओबामा, नील आर्मस्ट्रांग, अल्फ़्रेड हिचकॉक, कोको शनेल, मिक जैगर</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. When you walk into a room, people notice, and they are drawn to your warmth and confidence. You are generous to a fault, giving your time, your praise and your help freely, and you expect nothing in return. You love to create, to perform and to celebrate, and you bring colour to everything you touch. Loyalty is one of your finest qualities: once someone is your friend, you stand by them through every storm. You have great dignity, and you hold yourself to high standards of honour and fair play. Young people respond to your playful spirit, and you make a natural teacher, mentor and guide.Your courage is real and open-hearted. You face difficulties with your head held high and inspire others to do the same. You think big, dream boldly and have the energy to turn your plans into reality. Your optimism lifts the spirits of people around you, and your sunny nature makes even ordinary days feel special. When you lead, you lead from the front.</source>
        <translation>आप नेता हैं, और आपका व्यक्तित्व चुंबकीय है। जब आप किसी कमरे में आते हैं, तो लोगों का ध्यान आप पर जाता है, और वे आपकी गर्मजोशी व आत्मविश्वास की ओर खिंचे चले आते हैं। आप हद से ज़्यादा उदार हैं; अपना समय, अपनी प्रशंसा और अपनी मदद खुले हाथ से देते हैं और बदले में कुछ नहीं चाहते। आपको रचना करना, मंच पर प्रस्तुति देना और उत्सव मनाना अच्छा लगता है, और आप जिस चीज़ को छूते हैं उसमें रंग भर देते हैं। वफ़ादारी आपके सबसे अच्छे गुणों में से एक है: कोई एक बार आपका मित्र बन जाए, तो आप हर तूफ़ान में उसके साथ खड़े रहते हैं। आपमें बड़ी गरिमा है, और आप खुद को सम्मान और ईमानदारी के ऊँचे मानदंडों पर परखते हैं। युवाओं को आपका खिलंदड़ा स्वभाव भाता है, और आप सहज ही शिक्षक, सलाहकार और मार्गदर्शक बन जाते हैं। आपका साहस सच्चा और खुले दिल का है। आप सिर ऊँचा रखकर कठिनाइयों का सामना करते हैं और दूसरों को भी ऐसा करने की प्रेरणा देते हैं। आप बड़ा सोचते हैं, साहसी सपने देखते हैं और अपनी योजनाओं को सच करने की ऊर्जा रखते हैं। आपका आशावाद आसपास के लोगों का मनोबल बढ़ाता है, और आपका खिला-खिला स्वभाव साधारण दिनों को भी खास बना देता है। जब आप नेतृत्व करते हैं, तो सबसे आगे रहकर करते हैं।</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded, you can roar before you think, and the force of your anger may frighten people who care for you. You crave attention and admiration, and you can sulk when the spotlight moves to someone else. At times you may be vain, boastful or condescending, treating others as your audience rather than your equals. You find it hard to admit a mistake, and you may cling to a position long after it has been proven wrong simply to save face. Your generosity can turn into extravagance, and you may spend more than you can afford just to impress. Learn to listen as well as you speak, and share the stage.</source>
        <translation>आपका गुस्सा बहुत उग्र है। जब आपके स्वाभिमान को ठेस लगती है, तो आप सोचने से पहले ही दहाड़ सकते हैं, और आपके क्रोध का वेग आपकी परवाह करने वालों को डरा सकता है। आपको ध्यान और प्रशंसा की भूख रहती है, और जब सबकी नज़र किसी और पर चली जाती है तो आप रूठ सकते हैं। कभी-कभी आप घमंडी, डींग मारने वाले या दूसरों को छोटा समझने वाले हो सकते हैं, और दूसरों को अपने बराबर नहीं, अपना दर्शक मानने लगते हैं। आपके लिए अपनी गलती मानना कठिन होता है, और केवल अपनी साख बचाने के लिए आप किसी बात के गलत साबित हो जाने के बहुत बाद तक उस पर अड़े रह सकते हैं। आपकी उदारता फ़िज़ूलखर्ची में बदल सकती है, और केवल दूसरों पर प्रभाव जमाने के लिए आप अपनी हैसियत से ज़्यादा खर्च कर सकते हैं। जितना अच्छा बोलते हैं, उतना ही अच्छा सुनना भी सीखें, और मंच दूसरों के साथ बाँटें।</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>कन्या</translation>
    </message>
    <message>
        <source>3, 5</source>
        <translation>3, 5</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>नीला</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>नीलम</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>मकर, वृषभ</translation>
    </message>
    <message>
        <source>Mother Teresa, Michael Jackson, Agatha Christie, Freddie Mercury, Queen Elizabeth I</source>
        <translation>मदर टेरेसा, माइकल जैक्सन, अगाथा क्रिस्टी, फ़्रेडी मर्करी, महारानी एलिज़ाबेथ प्रथम</translation>
    </message>
    <message>
        <source>You are very modest by nature. You prefer to let your work speak for you, and it usually does. Your mind is sharp and analytical, and you notice details that everyone else misses. You are practical, hardworking and reliable, and you take pleasure in doing a job properly. You are glad to be of service, and your help is always thoughtful and exact. Your sense of order brings calm to chaos, whether at home or at work. You are kind, loyal and honest, and your quiet devotion makes you a friend people can rely on.</source>
        <translation>आप स्वभाव से बहुत विनम्र हैं। आप चाहते हैं कि आपकी जगह आपका काम बोले, और अक्सर वह बोलता भी है। आपका दिमाग तेज़ और विश्लेषण करने वाला है, और आप वे बारीकियाँ देख लेते हैं जो बाकी सबसे छूट जाती हैं। आप व्यावहारिक, मेहनती और भरोसेमंद हैं, और किसी काम को ठीक से करने में आपको आनंद मिलता है। आपको सेवा करके खुशी होती है, और आपकी मदद हमेशा सोच-समझकर और सटीक होती है। घर हो या दफ़्तर, आपका सलीका उथल-पुथल में भी शांति ले आता है। आप दयालु, वफ़ादार और ईमानदार हैं, और आपका शांत समर्पण आपको ऐसा मित्र बनाता है जिस पर लोग भरोसा कर सकें।</translation>
    </message>
    <message>
        <source>Your need for neatness and perfection can make you hypercritical, both of others and of yourself. You may worry over small details until you lose sight of the larger picture. You can be fussy, nervous and hard to please, and your comments, however well meant, may sound like nagging. Learn to accept that good is often good enough.</source>
        <translation>साफ़-सुथरेपन और पूर्णता की आपकी चाह आपको दूसरों के प्रति भी और अपने प्रति भी हद से ज़्यादा आलोचनात्मक बना सकती है। आप छोटी-छोटी बारीकियों की इतनी चिंता कर सकते हैं कि बड़ी तस्वीर नज़र से ओझल हो जाए। आप मीन-मेख निकालने वाले, जल्दी घबरा जाने वाले और मुश्किल से संतुष्ट होने वाले हो सकते हैं, और आपकी टिप्पणियाँ, चाहे कितनी भी नेक नीयत से की गई हों, टोका-टाकी जैसी लग सकती हैं। यह मानना सीखें कि हर चीज़ का पूर्ण होना ज़रूरी नहीं; अक्सर अच्छा होना ही काफ़ी है।</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>तुला</translation>
    </message>
    <message>
        <source>6, 9</source>
        <translation>6, 9</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>ओपल</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>कुंभ, मिथुन</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Oscar Wilde, Eleanor Roosevelt, Friedrich Nietzsche</source>
        <translation>महात्मा गांधी, जॉन लेनन, ऑस्कर वाइल्ड, एलेनोर रूज़वेल्ट, फ़्रेडरिक नीत्शे</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You see both sides of every argument, and you have a rare gift for bringing people together and making peace between them. Fairness matters deeply to you, and you will speak up for anyone you feel has been treated unjustly. You are charming, gracious and easy to talk to, and your good manners put others at ease. You have a fine eye for beauty and balance, and you adore art, music, poetry and elegant surroundings. Partnership brings out the best in you: you are a considerate companion who thinks of the other person&apos;s needs. You are sociable, affectionate and romantic, and your friends value your tact, your gentle humour and your calm advice when life becomes complicated.</source>
        <translation>आप बेहद व्यवहार-कुशल व्यक्ति हैं। आप हर बहस के दोनों पक्ष देखते हैं, और लोगों को साथ लाने और उनके बीच मेल कराने का आपमें दुर्लभ गुण है। न्याय आपके लिए बहुत मायने रखता है, और जिसके साथ भी आपको अन्याय होता लगे, आप उसके पक्ष में आवाज़ उठाते हैं। आप आकर्षक और शालीन हैं, आपसे बात करना आसान है, और आपका अच्छा व्यवहार दूसरों को सहज कर देता है। सुंदरता और संतुलन की आपको अच्छी परख है, और आपको कला, संगीत, कविता और सुरुचिपूर्ण माहौल बेहद पसंद हैं। किसी का साथ मिलने पर आप सबसे ज़्यादा निखरते हैं: आप एक विचारशील साथी हैं जो दूसरे की ज़रूरतों का ध्यान रखता है। आप मिलनसार, स्नेही और रोमानी हैं, और जब जीवन उलझ जाता है तो आपके मित्र आपकी सूझ-बूझ, आपके सौम्य हास्य और आपकी शांत सलाह की कद्र करते हैं।</translation>
    </message>
    <message>
        <source>You cannot make up your mind quickly, and you may weigh every choice so long that the moment passes. You hate conflict, so you may agree with people just to keep the peace, or hide your real opinions. At times you may be superficial or flirtatious. You lean so heavily on other people&apos;s approval that your own judgement, which is sounder than you think, goes unused.</source>
        <translation>आप जल्दी निर्णय नहीं ले पाते, और हर विकल्प को इतनी देर तक तौल सकते हैं कि मौका ही निकल जाए। आपको टकराव से नफ़रत है, इसलिए आप केवल शांति बनाए रखने के लिए लोगों की हाँ में हाँ मिला सकते हैं या अपनी असली राय छिपा सकते हैं। कभी-कभी आप सतही या दिलफेंक हो सकते हैं। आप दूसरों की स्वीकृति पर इतना निर्भर रहते हैं कि आपकी अपनी समझ, जो आपके अनुमान से कहीं ज़्यादा ठोस है, काम में ही नहीं आती।</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>प्लूटो और मंगल</translation>
    </message>
    <message>
        <source>2, 4</source>
        <translation>2, 4</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>गहरा लाल और काला</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>टोपाज़</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>कर्क, मीन</translation>
    </message>
    <message>
        <source>Marie Curie, Pablo Picasso, Indira Gandhi, Claude Monet, Theodore Roosevelt</source>
        <translation>मैरी क्यूरी, पाब्लो पिकासो, इंदिरा गांधी, क्लॉड मोने, थियोडोर रूज़वेल्ट</translation>
    </message>
    <message>
        <source>You are intense and passionate in everything you do, and you never do anything by halves. Your willpower is remarkable: once you set your heart on a goal, nothing and no one can turn you aside. You have a penetrating mind that looks beneath the surface of things, and you are drawn to mysteries, to research and hidden truths. You are fiercely loyal to those you love, and you will protect them at any cost to yourself. Your emotions run deep, and you understand pain, loss and renewal better than most. You are resourceful in a crisis and can rebuild your entire life from the ground up. People sense your quiet strength and often turn to you when they need someone they can trust with a secret.</source>
        <translation>आप जो भी करते हैं, पूरी गहराई और जुनून से करते हैं, और कोई भी काम आधे मन से नहीं करते। आपकी इच्छाशक्ति अद्भुत है: एक बार किसी लक्ष्य पर मन लगा लें, तो कोई भी चीज़ या व्यक्ति आपको उससे नहीं हटा सकता। आपकी पैनी बुद्धि चीज़ों की सतह के नीचे तक देखती है, और आप रहस्यों, शोध और छिपे सत्यों की ओर खिंचते हैं। आप अपने प्रियजनों के प्रति पूरी निष्ठा रखते हैं, और उनकी रक्षा के लिए खुद कोई भी कीमत चुकाने को तैयार रहते हैं। आपकी भावनाएँ गहरी हैं, और आप दर्द, हानि और नई शुरुआत को ज़्यादातर लोगों से बेहतर समझते हैं। संकट में आप कोई न कोई रास्ता निकाल लेते हैं और अपना पूरा जीवन नींव से फिर खड़ा कर सकते हैं। लोग आपकी शांत शक्ति को महसूस करते हैं, और जब उन्हें ऐसा कोई चाहिए जिसे राज़ की बात सौंपी जा सके, तो अक्सर आपके पास आते हैं।</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you do not always consider how sharply your words will land. You can be jealous and possessive, and once betrayed you find it very hard to forgive or forget. You tend to be very secretive, keeping your own feelings hidden while wanting to know everything about others. When hurt, you may seek revenge or hold a grudge for years. Your need for control can make you suspicious and manipulative, even with the people closest to you.</source>
        <translation>आपकी मुँहफट बातें बहुत-से लोगों को चोट पहुँचा सकती हैं। आप ठीक वही कहते हैं जो सोचते हैं, और हमेशा यह नहीं सोचते कि आपके शब्द कितनी तीखी चोट करेंगे। आप ईर्ष्यालु और अधिकार जताने वाले हो सकते हैं, और एक बार धोखा खाने के बाद आपके लिए माफ़ करना या भूलना बहुत कठिन होता है। आप अक्सर अपनी बातें बहुत छिपाकर रखते हैं; अपनी भावनाएँ किसी पर ज़ाहिर नहीं होने देते, पर दूसरों के बारे में सब कुछ जानना चाहते हैं। आहत होने पर आप बदला लेना चाह सकते हैं या बरसों तक मन में बैर पाल सकते हैं। सब कुछ अपने नियंत्रण में रखने की आपकी चाह आपको शक्की और चालबाज़ बना सकती है, अपने सबसे करीबी लोगों के साथ भी।</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>बृहस्पति</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>जामुनी</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>गुरुवार</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>फ़िरोज़ा</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>मेष, सिंह</translation>
    </message>
    <message>
        <source>Winston Churchill, Mark Twain, Walt Disney, Jane Austen, Bruce Lee, Frank Sinatra, Emily Dickinson</source>
        <translation>विंस्टन चर्चिल, मार्क ट्वेन, वॉल्ट डिज़्नी, जेन ऑस्टेन, ब्रूस ली, फ़्रैंक सिनात्रा, एमिली डिकिंसन</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot, cheerful, open and full of optimism. You believe that tomorrow will be better than today, and your good humour is infectious. You love freedom and adventure, and you are never happier than when you are travelling, exploring a new place or learning about a foreign culture. Your mind reaches for big ideas: philosophy, religion, law and the meaning of life fascinate you. You are honest and straightforward, and you value truth above comfort. You are generous and broad-minded, and you accept people as they are without judging them. Your enthusiasm can lift a whole group, and your sense of fun turns ordinary plans into memorable occasions. You are a natural teacher and storyteller, and you enjoy sharing what you have learned. Luck often seems to follow you, perhaps because you are willing to take a chance and to see the best in people.</source>
        <translation>आप मस्तमौला लोग हैं: प्रसन्नचित्त, खुले दिल के और आशा से भरे हुए। आपको विश्वास रहता है कि आने वाला कल आज से बेहतर होगा, और आपकी खुशमिज़ाजी दूसरों में भी फैल जाती है। आपको आज़ादी और रोमांच प्रिय हैं, और यात्रा करते हुए, किसी नई जगह को खोजते हुए या किसी विदेशी संस्कृति के बारे में जानते हुए आप सबसे ज़्यादा खुश रहते हैं। आपका मन बड़े विचारों की ओर जाता है: दर्शन, धर्म, कानून और जीवन का अर्थ आपको मोहित करते हैं। आप ईमानदार और सीधे-सच्चे हैं, और सुविधा से ऊपर सच को महत्व देते हैं। आप उदार और खुले विचारों वाले हैं, और लोगों को बिना परखे वैसे ही स्वीकार करते हैं जैसे वे हैं। आपका उत्साह पूरे समूह में जोश भर सकता है, और आपकी मौज-मस्ती साधारण योजनाओं को भी यादगार मौकों में बदल देती है। आप स्वाभाविक शिक्षक और किस्सागो हैं, और जो सीखा है उसे बाँटना आपको अच्छा लगता है। किस्मत अक्सर आपका साथ देती दिखती है, शायद इसलिए कि आप जोखिम उठाने और लोगों में अच्छाई देखने को तैयार रहते हैं।</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good. You speak the truth as you see it, without tact, and you may hurt people without meaning to. You can be restless and careless, promising more than you can deliver. You dislike routine and commitment, and you may run from responsibility when life asks you to stay, leaving friends to finish the plans you had begun with such eagerness.</source>
        <translation>आपकी साफ़गोई कभी-कभी आपके ही खिलाफ़ जा सकती है। जो सच आपको दिखता है, उसे आप बिना लिहाज़ के कह देते हैं, और अनजाने में लोगों को चोट पहुँचा सकते हैं। आप बेचैन और लापरवाह हो सकते हैं, और जितना निभा सकते हैं उससे ज़्यादा वादे कर बैठते हैं। आपको बँधी-बँधाई दिनचर्या और पक्के वादे नापसंद हैं, और जब हालात टिके रहने की माँग करते हैं, तब आप ज़िम्मेदारी से भाग सकते हैं, और फिर जो योजनाएँ आपने इतने उत्साह से शुरू की थीं, उन्हें पूरा करने का काम मित्रों पर आ पड़ता है।</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>मकर</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>शनि</translation>
    </message>
    <message>
        <source>8, 2</source>
        <translation>8, 2</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>भूरा</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>शनिवार</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>तामड़ा</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>वृषभ, कन्या</translation>
    </message>
    <message>
        <source>Isaac Newton, Joan of Arc, Louis Pasteur, Elvis Presley, Muhammad Ali, Stephen Hawking, Swami Vivekananda</source>
        <translation>आइज़ैक न्यूटन, जोन ऑफ़ आर्क, लुई पाश्चर, एल्विस प्रेस्ली, मुहम्मद अली, स्टीफ़न हॉकिंग, स्वामी विवेकानंद</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind. You respect experience, hard work and the lessons of the past, and you build your life on firm foundations. You are ambitious and disciplined, and you are prepared to climb slowly and steadily towards the top, one careful step at a time. Responsibility does not frighten you; you are often the one others rely on to keep things running. You are practical and patient, and you plan for the long term rather than for quick rewards. Your dry sense of humour often surprises people who think you are always serious. You are loyal to your family and always faithful to your word. With age you tend to grow warmer and more relaxed, and your success often comes later in life, but it lasts.</source>
        <translation>आप परंपरागत सोच वाले लोग हैं। आप अनुभव, कड़ी मेहनत और अतीत की सीखों का सम्मान करते हैं, और अपना जीवन मज़बूत नींव पर खड़ा करते हैं। आप महत्वाकांक्षी और अनुशासित हैं, और एक-एक कदम सावधानी से रखते हुए धीरे-धीरे, लगातार शिखर की ओर चढ़ने को तैयार रहते हैं। ज़िम्मेदारी से आप नहीं डरते; अक्सर आप ही वह व्यक्ति होते हैं जिसके भरोसे सारा काम चलता रहता है। आप व्यावहारिक और धैर्यवान हैं, और जल्दी मिलने वाले लाभ के बजाय लंबे समय की योजना बनाते हैं। संजीदा चेहरे से चुटकी लेने का आपका अंदाज़ अक्सर उन लोगों को चौंका देता है जो सोचते हैं कि आप हमेशा गंभीर रहते हैं। आप अपने परिवार के प्रति वफ़ादार हैं और अपनी बात के हमेशा पक्के हैं। उम्र के साथ आप अधिक आत्मीय और सहज होते जाते हैं, और आपकी सफलता अक्सर जीवन में देर से आती है, पर टिकाऊ होती है।</translation>
    </message>
    <message>
        <source>You are very rigid in nature and can hold on to your views and habits long after they have stopped serving you. You may be pessimistic, expecting the worst and finding it hard to enjoy success when it comes. Your drive to achieve can make you a workaholic who neglects family, friends and rest. You can seem cold or distant, hiding your feelings behind a reserved manner. At times you may judge people by their status or usefulness, and you can be stingy with money and praise alike. Allow yourself to unwind, and let others see the warmth you hide.</source>
        <translation>आपके स्वभाव में लचीलापन बहुत कम है, और आप अपने विचारों व आदतों को उनके बेकार हो जाने के बहुत बाद तक पकड़े रह सकते हैं। आप निराशावादी हो सकते हैं; सबसे बुरे की आशंका रखते हैं, और सफलता मिलने पर भी उसका आनंद लेना आपको कठिन लगता है। कुछ कर दिखाने की धुन में आप काम में इतने डूब सकते हैं कि परिवार, मित्रों और आराम की अनदेखी कर दें। आप रूखे या दूर-दूर रहने वाले लग सकते हैं, क्योंकि अपनी भावनाएँ संकोची व्यवहार के पीछे छिपाए रखते हैं। कभी-कभी आप लोगों को उनकी हैसियत या उपयोगिता से आँक सकते हैं, और पैसे व प्रशंसा, दोनों में कंजूसी कर सकते हैं। खुद को थोड़ा ढीला छोड़ें, और दूसरों को वह गर्मजोशी देखने दें जो आप छिपाए रखते हैं।</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>कुंभ</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>यूरेनस और शनि</translation>
    </message>
    <message>
        <source>1, 7</source>
        <translation>1, 7</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>बैंगनी</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>जमुनिया</translation>
    </message>
    <message>
        <source>Abraham Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, Galileo Galilei, Thomas Edison</source>
        <translation>अब्राहम लिंकन, चार्ल्स डार्विन, वोल्फ़गैंग अमेडियस मोत्सार्ट, गैलीलियो गैलिली, थॉमस एडिसन</translation>
    </message>
    <message>
        <source>You are magnetic in nature, and people are drawn to your originality and your clear, independent mind. You think ahead of your time, and you are often the first to welcome a new idea or a new invention. You care about humanity as a whole, and you are happiest when working for a cause that could make the world a fairer or kinder place. You are friendly and tolerant, and you treat everyone as an equal, whatever their background or position. Your intellect is inventive and scientific, and you enjoy solving problems in ways nobody else has tried. You value freedom, for yourself and for others, and you never try to force anyone into a mould. You are loyal to your ideals, and your vision and honesty can inspire a whole group to change for the better.</source>
        <translation>आपका स्वभाव चुंबकीय है, और लोग आपकी मौलिकता और आपकी स्पष्ट, स्वतंत्र सोच की ओर खिंचते हैं। आप अपने समय से आगे सोचते हैं, और किसी नए विचार या नए आविष्कार का स्वागत अक्सर सबसे पहले आप ही करते हैं। आपको पूरी मानवता की चिंता है, और आप तब सबसे ज़्यादा खुश होते हैं जब किसी ऐसे उद्देश्य के लिए काम करते हैं जो दुनिया को अधिक न्यायपूर्ण या दयालु बना सके। आप मिलनसार और सहिष्णु हैं, और हर किसी से बराबरी का व्यवहार करते हैं, चाहे उसकी पृष्ठभूमि या पद कुछ भी हो। आपकी बुद्धि आविष्कारशील और वैज्ञानिक है, और आपको समस्याओं को ऐसे तरीकों से सुलझाने में आनंद आता है जिन्हें किसी और ने नहीं आज़माया। आप अपने लिए और दूसरों के लिए भी आज़ादी को महत्व देते हैं, और कभी किसी को किसी साँचे में ढालने की ज़बरदस्ती नहीं करते। आप अपने आदर्शों के प्रति निष्ठावान हैं, और आपकी दूरदृष्टि और ईमानदारी पूरे समूह को बेहतरी के लिए बदलने की प्रेरणा दे सकती है।</translation>
    </message>
    <message>
        <source>You do not make friends very easily, because you keep a certain distance even from the people who like you most. You may seem detached and aloof, more comfortable with ideas than with feelings, and others may find you hard to reach. You can be stubborn in your opinions and contrary just for the sake of it, rejecting sound advice simply because it is conventional. Your love of independence can make you unpredictable and unreliable when others need you to commit. At times you may be tactless or eccentric in a way that unsettles people. You can also be so concerned with humanity as a whole that you neglect the needs of the individuals closest to you.</source>
        <translation>आप बहुत आसानी से दोस्त नहीं बनाते, क्योंकि आपको सबसे ज़्यादा पसंद करने वालों से भी आप एक दूरी बनाए रखते हैं। आप अलग-थलग और उदासीन लग सकते हैं, मानो भावनाओं से ज़्यादा विचारों में सहज हों, और दूसरों को आपके मन तक पहुँचना कठिन लग सकता है। आप अपनी राय पर अड़ सकते हैं और केवल विरोध के लिए विरोध कर सकते हैं, और किसी अच्छी सलाह को सिर्फ़ इसलिए ठुकरा सकते हैं कि वह परंपरागत है। जब दूसरों को आपकी पक्की हामी चाहिए होती है, तब आज़ादी से आपका लगाव आपको ऐसा बना सकता है कि न आपके अगले कदम का अंदाज़ा हो, न आप पर भरोसा किया जा सके। कभी-कभी आप ऐसे बेलिहाज़ या सनकी हो सकते हैं कि लोग असहज हो जाएँ। आप पूरी मानवता की इतनी चिंता भी कर सकते हैं कि अपने सबसे करीबी लोगों की ज़रूरतों की अनदेखी कर दें।</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>मीन</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>नेपच्यून और बृहस्पति</translation>
    </message>
    <message>
        <source>2, 6</source>
        <translation>2, 6</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>समुद्री हरा</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>बेरूज</translation>
    </message>
    <message>
        <source>Albert Einstein, Michelangelo, George Washington, Victor Hugo, Elizabeth Taylor</source>
        <translation>अल्बर्ट आइंस्टीन, माइकलएंजेलो, जॉर्ज वॉशिंगटन, विक्टर ह्यूगो, एलिज़ाबेथ टेलर</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and easy to get along with, and you flow through life with a gentle grace. Your compassion is boundless: you feel the pain of others as if it were your own, and you are always ready to help anyone in need. You have a rich imagination and a deep artistic sense, and music, poetry, painting and dancing come naturally to you. Your intuition is strong, at times almost psychic, and you often understand people better than they understand themselves. You are selfless and forgiving, and you rarely judge anyone harshly. Your spiritual nature draws you towards meditation and quiet reflection, and you find peace near rivers and in the beauty of nature.</source>
        <translation>आप बड़ी आसानी से तालमेल बिठा लेते हैं, मिलनसार हैं और आपसे निभाना आसान है; जीवन की धारा में आप सौम्य सहजता से बहते चलते हैं। आपकी करुणा असीम है: आप दूसरों का दर्द ऐसे महसूस करते हैं जैसे वह आपका अपना हो, और ज़रूरतमंद की मदद के लिए हमेशा तैयार रहते हैं। आपकी कल्पनाशक्ति भरपूर है और कला की समझ गहरी है, और संगीत, कविता, चित्रकारी और नृत्य आपको स्वाभाविक रूप से आते हैं। आपका अंतर्ज्ञान प्रबल है, कभी-कभी लगभग अलौकिक, और आप अक्सर लोगों को उतना समझ लेते हैं जितना वे खुद को भी नहीं समझते। आप निःस्वार्थ और क्षमाशील हैं, और शायद ही कभी किसी को कठोरता से परखते हैं। आपका आध्यात्मिक स्वभाव आपको ध्यान और शांत चिंतन की ओर ले जाता है, और आपको नदियों के किनारे और प्रकृति की सुंदरता में शांति मिलती है।</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal problems. You may see yourself as a victim of circumstance and wait for someone to rescue you. You can be indecisive, vague and easily led, and you sometimes escape into daydreams instead of facing hard facts. You may be overly trusting, so unkind or dishonest people can take advantage of you. Learn to set firm limits, and to turn your dreams into practical steps.</source>
        <translation>आप चाहते हैं कि लोग आपकी निजी परेशानियों पर सहानुभूति जताएँ। आप खुद को परिस्थितियों का शिकार मान सकते हैं और किसी के आकर आपको उबारने की राह देख सकते हैं। आप दुविधा में रहने वाले, अस्पष्ट और आसानी से दूसरों की बातों में आ जाने वाले हो सकते हैं, और कभी-कभी कठोर सच्चाइयों का सामना करने के बजाय दिवास्वप्नों में खो जाते हैं। आप ज़रूरत से ज़्यादा भरोसा कर सकते हैं, जिससे निर्दय या बेईमान लोग आपका फ़ायदा उठा सकते हैं। पक्की सीमाएँ तय करना सीखें, और अपने सपनों को व्यावहारिक कदमों में बदलें।</translation>
    </message>
</context>
<context>
    <name>karunel::AboutWindow</name>
    <message>
        <source>Karunel gives you the benefits of using Rudraksh beads based on astrology and zodiac signs. These beads are said to have many medicinal and spiritual properties that can help you overcome many problems in life. All rights to this software are reserved by its publisher.</source>
        <translation>Karunel ज्योतिष और राशियों के आधार पर आपको रुद्राक्ष धारण करने के लाभ बताता है। कहा जाता है कि रुद्राक्ष में कई औषधीय और आध्यात्मिक गुण होते हैं, जो जीवन की अनेक समस्याओं से उबरने में आपकी मदद कर सकते हैं। इस सॉफ़्टवेयर के सभी अधिकार इसके प्रकाशक के पास सुरक्षित हैं।</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>%1 पर जाने के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Opens the publisher&apos;s home page in your browser</source>
        <translation>प्रकाशक का होम पेज आपके ब्राउज़र में खोलता है</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>अधिक जानकारी के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Opens the offer in your browser</source>
        <translation>ऑफ़र को आपके ब्राउज़र में खोलता है</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>विभाजक रेखा</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>karunel::ClosingScreen</name>
    <message>
        <source>Programs like this one can only be created and maintained with your support. The best way to support us is to visit %1 regularly and take part in its discussions and activities.</source>
        <translation>ऐसे प्रोग्राम आपके सहयोग से ही बनते और चलते रहते हैं। हमारा साथ देने का सबसे अच्छा तरीका है कि आप नियमित रूप से %1 पर आएँ और वहाँ की चर्चाओं व गतिविधियों में भाग लें।</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and support it by joining its discussions and activities. Without such visits we cannot support and maintain programs like this one.</source>
        <translation>कृपया नियमित रूप से %1 पर आएँ और उसकी चर्चाओं व गतिविधियों में शामिल होकर उसका साथ दें। आपके आए बिना हम ऐसे प्रोग्रामों को बनाए और चलाए नहीं रख सकते।</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum on astrology, tarot and other esoteric subjects. To help us develop and maintain this software, please visit it regularly.</source>
        <translation>%1 ज्योतिष, टैरो और अन्य गूढ़ विषयों पर एक निःशुल्क ऑनलाइन चर्चा मंच है। इस सॉफ़्टवेयर को आगे बढ़ाने और बनाए रखने में हमारी मदद के लिए कृपया वहाँ नियमित रूप से आएँ।</translation>
    </message>
    <message>
        <source>%1 needs your help! Visiting it regularly and taking part in its discussions and activities helps us maintain this software and develop many more programs.</source>
        <translation>%1 को आपकी मदद चाहिए! वहाँ नियमित रूप से आने और उसकी चर्चाओं व गतिविधियों में भाग लेने से हमें यह सॉफ़्टवेयर बनाए रखने और कई नए प्रोग्राम बनाने में मदद मिलती है।</translation>
    </message>
    <message>
        <source>Click here to visit %1 now!</source>
        <translation>यहाँ क्लिक करके अभी %1 पर जाएँ!</translation>
    </message>
    <message>
        <source>Opens the forum in your browser</source>
        <translation>चर्चा मंच को आपके ब्राउज़र में खोलता है</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें (&amp;X)</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>किसी मित्र को सुझाएँ</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>अभी मित्र को सुझाएँ (&amp;N)</translation>
    </message>
    <message>
        <source>Download More Programs</source>
        <translation>और प्रोग्राम डाउनलोड करें</translation>
    </message>
    <message>
        <source>If you have enjoyed Karunel, you will enjoy our other programs too. What began as a single program has grown into a large collection covering astrology, psychic subjects, tarot, numerology and the occult. Every one of them is simple to use, fun and informative. Try them for yourself, and share the experience with your friends and family.</source>
        <translation>अगर आपको Karunel पसंद आया, तो हमारे दूसरे प्रोग्राम भी आपको पसंद आएँगे। एक प्रोग्राम से शुरू हुआ यह सिलसिला अब ज्योतिष, परामनोविज्ञान, टैरो, अंकशास्त्र और गूढ़ विद्याओं पर प्रोग्रामों का बड़ा संग्रह बन चुका है। हर प्रोग्राम इस्तेमाल में आसान, मज़ेदार और जानकारी से भरा है। इन्हें खुद आज़माएँ, और अपना अनुभव अपने मित्रों और परिवार के साथ बाँटें।</translation>
    </message>
    <message>
        <source>Visit our programs page now</source>
        <translation>अभी हमारे प्रोग्रामों का पेज देखें</translation>
    </message>
    <message>
        <source>Opens the list of programs in your browser</source>
        <translation>प्रोग्रामों की सूची आपके ब्राउज़र में खोलता है</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ईमेल पते में स्पेस नहीं हो सकता</translation>
    </message>
</context>
<context>
    <name>karunel::CommandLine</name>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen ...</source>
        <translation>प्लैटफ़ॉर्म प्लगइन: xcb, wayland, offscreen ...</translation>
    </message>
    <message>
        <source>Path to the platform plugins.</source>
        <translation>प्लैटफ़ॉर्म प्लगइन किस फ़ोल्डर में हैं।</translation>
    </message>
    <message>
        <source>Platform theme.</source>
        <translation>प्लैटफ़ॉर्म की थीम।</translation>
    </message>
    <message>
        <source>Additional plugins to load, can be specified multiple times.</source>
        <translation>और प्लगइन जिन्हें लोड करना है; यह विकल्प कई बार दिया जा सकता है।</translation>
    </message>
    <message>
        <source>Window geometry for the main window, like 100x100+50+50.</source>
        <translation>मुख्य विंडो का आकार और जगह, जैसे 100x100+50+50।</translation>
    </message>
    <message>
        <source>The same as --qwindowgeometry, on X11.</source>
        <translation>X11 पर --qwindowgeometry जैसा ही।</translation>
    </message>
    <message>
        <source>Default window icon.</source>
        <translation>विंडो का आइकन।</translation>
    </message>
    <message>
        <source>The same as --qwindowicon, on X11.</source>
        <translation>X11 पर --qwindowicon जैसा ही।</translation>
    </message>
    <message>
        <source>Title of the first window.</source>
        <translation>पहली विंडो का शीर्षक।</translation>
    </message>
    <message>
        <source>The same as --qwindowtitle, on X11.</source>
        <translation>X11 पर --qwindowtitle जैसा ही।</translation>
    </message>
    <message>
        <source>Lays out every window from right to left.</source>
        <translation>हर विंडो को दाएँ से बाएँ सजाता है।</translation>
    </message>
    <message>
        <source>Restores the application from an earlier session.</source>
        <translation>प्रोग्राम को पिछले सत्र की स्थिति में लौटाता है।</translation>
    </message>
    <message>
        <source>Activates the QML/JS debugger; not used by Karunel.</source>
        <translation>QML/JS डीबगर चालू करता है; Karunel इसका इस्तेमाल नहीं करता।</translation>
    </message>
    <message>
        <source>The widget style.</source>
        <translation>विंडो के नियंत्रणों की शैली।</translation>
    </message>
    <message>
        <source>A style sheet for every window.</source>
        <translation>हर विंडो के लिए एक स्टाइल शीट।</translation>
    </message>
    <message>
        <source>Prints how many widgets were made and left at the end.</source>
        <translation>अंत में बताता है कि कितने विजेट बने और कितने बचे रहे।</translation>
    </message>
    <message>
        <source>The X11 display to connect to.</source>
        <translation>किस X11 डिस्प्ले से जुड़ना है।</translation>
    </message>
    <message>
        <source>The X11 resource name of the windows.</source>
        <translation>विंडो का X11 रिसोर्स नाम।</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>कौन-सा X11 विज़ुअल इस्तेमाल करना है।</translation>
    </message>
    <message>
        <source>Never grabs the mouse or keyboard (X11).</source>
        <translation>माउस या कीबोर्ड को कभी अपने कब्ज़े में नहीं लेता (X11)।</translation>
    </message>
    <message>
        <source>Grabs the mouse and keyboard as usual, even in a debugger (X11).</source>
        <translation>डीबगर में भी, हमेशा की तरह माउस और कीबोर्ड को अपने कब्ज़े में लेता है (X11)।</translation>
    </message>
    <message>
        <source>Synchronous X11 calls, for debugging.</source>
        <translation>डीबग करने के लिए X11 कॉल एक-एक करके, जवाब का इंतज़ार करते हुए।</translation>
    </message>
    <message>
        <source>Sun sign and Rudraksha bead readings</source>
        <translation>सूर्य राशि और रुद्राक्ष फलादेश</translation>
    </message>
    <message>
        <source>A saved reading (.bsr) to open</source>
        <translation>सहेजा गया फलादेश (.bsr) जिसे खोलना है</translation>
    </message>
    <message>
        <source>[reading]</source>
        <translation>[फलादेश]</translation>
    </message>
</context>
<context>
    <name>karunel::FileError</name>
    <message>
        <source>You have no permission to write there.</source>
        <translation>आपको वहाँ लिखने की अनुमति नहीं है।</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>डिस्क भर गई है।</translation>
    </message>
    <message>
        <source>Your share of the disk (quota) is used up.</source>
        <translation>डिस्क पर आपके हिस्से की जगह (कोटा) पूरी हो गई है।</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>यह डिस्क या फ़ोल्डर सिर्फ़ पढ़ने के लिए है, इसमें लिखा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The folder does not exist; it may have been moved or deleted.</source>
        <translation>फ़ोल्डर मौजूद नहीं है; हो सकता है उसे कहीं और ले जाया गया हो या मिटा दिया गया हो।</translation>
    </message>
    <message>
        <source>Part of the path is not a folder.</source>
        <translation>रास्ते का एक हिस्सा फ़ोल्डर नहीं है।</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>फ़ाइल का नाम बहुत लंबा है।</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>इस नाम का एक फ़ोल्डर पहले से है।</translation>
    </message>
    <message>
        <source>The disk could not be read or written (input/output error).</source>
        <translation>डिस्क पढ़ी या लिखी नहीं जा सकी (इनपुट/आउटपुट की गड़बड़ी)।</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>फ़ाइल बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>Too many files are open.</source>
        <translation>बहुत सारी फ़ाइलें खुली हैं।</translation>
    </message>
    <message>
        <source>The file is in use.</source>
        <translation>फ़ाइल अभी इस्तेमाल में है।</translation>
    </message>
    <message>
        <source>The path has too many symbolic links.</source>
        <translation>रास्ते में बहुत सारे सिम्बॉलिक लिंक हैं।</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>पर्याप्त मेमोरी नहीं है।</translation>
    </message>
</context>
<context>
    <name>karunel::HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ऑनलाइन सहायता (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>हमारी वेबसाइट पर जाएँ (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>सॉफ़्टवेयर अपडेट जाँचें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>सॉफ़्टवेयर के बारे में (&amp;A)</translation>
    </message>
</context>
<context>
    <name>karunel::MainWindow</name>
    <message>
        <source>The most popular astrology discussion forum on the web! Click here to visit %1 now</source>
        <translation>वेब का सबसे लोकप्रिय ज्योतिष चर्चा मंच! अभी %1 पर जाने के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Opens the forum in your browser</source>
        <translation>चर्चा मंच को आपके ब्राउज़र में खोलता है</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>पहले सहेजा गया फलादेश खोलें (&amp;O)</translation>
    </message>
    <message>
        <source>Enter your name and date of birth to get your Karunel Reading!</source>
        <translation>अपना Karunel फलादेश पाने के लिए अपना नाम और जन्म तिथि लिखें!</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>व्यक्तिगत विवरण</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>जन्म तिथि</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>जन्म का दिन</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>जन्म का महीना</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>जन्म का वर्ष</translation>
    </message>
    <message>
        <source>&amp;Get My Karunel Reading</source>
        <translation>मेरा Karunel फलादेश पाएँ (&amp;G)</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ऑफ़र</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details. Click Here for more info on co-branding.</source>
        <translation>इस सॉफ़्टवेयर पर हमारे साथ अपनी साइट का ब्रांड भी लगाएँ। अपने पाठकों का जुड़ाव और अपनी साइट का ट्रैफ़िक बढ़ाएँ। यहाँ अपनी साइट का नाम और लिंक लगाएँ। विवरण के लिए &quot;सहायता&quot; देखें। को-ब्रांडिंग की अधिक जानकारी के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Opens the offer in your browser</source>
        <translation>ऑफ़र को आपके ब्राउज़र में खोलता है</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें (&amp;X)</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>कृपया अपना नाम लिखें</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>कृपया सही तिथि या महीना चुनें!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>कृपया सही तिथि या महीना चुनें!</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>सहेजे गए फलादेश की फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Karunel (*.bsr)</source>
        <translation>Karunel फलादेश (*.bsr)</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>कृपया फ़ाइल जाँच लें।</translation>
    </message>
</context>
<context>
    <name>karunel::Offers</name>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>घर बैठे व्यवसाय का अवसर। अपना इंटरनेट व्यवसाय शुरू करें और ऑनलाइन कमाई करें। यह सॉफ़्टवेयर पूरी तरह अपनी वेबसाइट के ब्रांड के साथ पाएँ।</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>अधिक जानकारी के लिए यहाँ क्लिक करें।</translation>
    </message>
</context>
<context>
    <name>karunel::PrintView</name>
    <message>
        <source>Karunel reading</source>
        <translation>Karunel फलादेश</translation>
    </message>
</context>
<context>
    <name>karunel::Program</name>
    <message numerus="yes">
        <source>%n files handed over hold no reading. Please Check The Files.</source>
        <translation>
            <numerusform>सौंपी गई %n फ़ाइल में कोई फलादेश नहीं है। कृपया फ़ाइलें जाँच लें।</numerusform>
            <numerusform>सौंपी गई %n फ़ाइलों में कोई फलादेश नहीं है। कृपया फ़ाइलें जाँच लें।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>karunel::QtDesktop</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>हाँ (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नहीं (&amp;N)</translation>
    </message>
</context>
<context>
    <name>karunel::Referral</name>
    <message>
        <source>Your Name</source>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>कृपया अपना नाम लिखें</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>आपका ईमेल पता</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>कृपया अपना ईमेल पता लिखें</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>आपका संदेश</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>कृपया अपना संदेश लिखें</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>मित्र का नाम</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>कृपया अपने मित्र का नाम लिखें</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>मित्र का ईमेल पता</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>कृपया अपने मित्र का ईमेल पता लिखें</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>कृपया दो अलग-अलग ईमेल पते लिखें</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>कृपया सही ईमेल पता लिखें</translation>
    </message>
    <message>
        <source>Karunel could not open your web browser, so your friend has not been told. What you typed stays in the form for another try. This is the address, which you can copy into a browser yourself:

%1</source>
        <translation>Karunel आपका वेब ब्राउज़र नहीं खोल सका, इसलिए आपके मित्र को कुछ नहीं बताया गया। आपने जो लिखा है वह फ़ॉर्म में बना रहेगा, ताकि आप फिर से प्रयास कर सकें। पता यह है; इसे कॉपी करके आप खुद किसी ब्राउज़र में खोल सकते हैं:

%1</translation>
    </message>
</context>
<context>
    <name>karunel::ResultWindow</name>
    <message>
        <source>Join the busiest astrology discussion board on the web at %1</source>
        <translation>%1 पर वेब के सबसे सक्रिय ज्योतिष चर्चा मंच से जुड़ें</translation>
    </message>
    <message>
        <source>Opens the discussion board in your browser</source>
        <translation>चर्चा मंच को आपके ब्राउज़र में खोलता है</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>फलादेश</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>सूर्य राशि का विवरण</translation>
    </message>
    <message>
        <source>Karunel Results</source>
        <translation>Karunel परिणाम</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ऑफ़र</translation>
    </message>
    <message>
        <source>Opens the offer in your browser</source>
        <translation>ऑफ़र को आपके ब्राउज़र में खोलता है</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>वापस (&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>सहेजें (&amp;S)</translation>
    </message>
    <message>
        <source>Picture of the sign</source>
        <translation>राशि का चित्र</translation>
    </message>
    <message>
        <source>General advice on Rudraksha beads, then the beads recommended for the sign</source>
        <translation>रुद्राक्ष के बारे में सामान्य सलाह, फिर इस राशि के लिए सुझाए गए रुद्राक्ष</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Print Reading...</source>
        <translation>फलादेश प्रिंट करें (&amp;P)...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>PDF फ़ाइल बनाएँ (&amp;D)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें (&amp;X)</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1 राशि का चित्र</translation>
    </message>
    <message>
        <source>Karunel (*.bsr)</source>
        <translation>Karunel फलादेश (*.bsr)</translation>
    </message>
    <message>
        <source>The reading could not be saved to %1.
%2</source>
        <translation>फलादेश %1 में सहेजा नहीं जा सका।
%2</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF फ़ाइल बनाएँ</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF दस्तावेज़ (*.pdf)</translation>
    </message>
    <message>
        <source>The reading could not be exported to %1.
%2</source>
        <translation>फलादेश की PDF फ़ाइल %1 में नहीं बनाई जा सकी।
%2</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>तत्व</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>स्वामी ग्रह</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>शुभ अंक</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>शुभ रंग</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>शुभ दिन</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>जन्म रत्न</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>राशि का प्रकार</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>अनुकूल राशियाँ</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>प्रसिद्ध व्यक्ति</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>सकारात्मक गुण</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>नकारात्मक गुण</translation>
    </message>
</context>
<context>
    <name>karunel::StartUp</name>
    <message>
        <source>Application is already running</source>
        <translation>यह प्रोग्राम पहले से चल रहा है</translation>
    </message>
</context>
<context>
    <name>karunel::UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>इस सॉफ़्टवेयर का नया अपडेट उपलब्ध हो सकता है।<byte value="xd"/>क्या आप अपडेट की जाँच करना चाहेंगे?</translation>
    </message>
</context>
<context>
    <name>karunel::WebLinks</name>
    <message>
        <source>Karunel could not open your web browser. This is the page&apos;s address, which you can copy into a browser yourself:

%1</source>
        <translation>Karunel आपका वेब ब्राउज़र नहीं खोल सका। पृष्ठ का पता यह है; इसे कॉपी करके आप खुद किसी ब्राउज़र में खोल सकते हैं:

%1</translation>
    </message>
</context>
</TS>
