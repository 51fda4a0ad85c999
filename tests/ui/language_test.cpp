// The program in Hindi: every text translated, placeholders and mnemonics kept, a reading
// shown in Hindi, and data (the saved reading, the month of the reading) never translated.
#include "../support/files.h"
#include "../support/program_test.h"
#include "../support/test_windows.h"

#include "sun_sign.h"
#include "translations.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace karunel;

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete", or empty when finished
};

// The text of a <source> or <translation>, with the bytes that XML cannot hold (a CR) put back.
QString textOf(QXmlStreamReader &xml)
{
    QString text;
    const QStringView element = xml.name();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == element)
            break;
    }
    return text;
}

QList<Message> messagesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = textOf(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = textOf(xml);
        }
    }
    return xml.hasError() ? QList<Message>{} : messages;
}

QStringList placeholdersIn(const QString &text)
{
    QStringList found;
    for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

// A mnemonic is a single "&" before a character; "&&" shows one "&".
int mnemonicsIn(const QString &text)
{
    return int(text.count(QRegularExpression(QStringLiteral("(?<!&)&(?!&)"))));
}

bool hasDevanagari(const QString &text)
{
    return std::any_of(
        text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0900 && c.unicode() <= 0x097f; });
}

QString hindi(const char *context, const char *source) { return QCoreApplication::translate(context, source); }

} // namespace

class LanguageTest : public ProgramTest {
    Q_OBJECT

private:
    QTranslator m_hindi;

    void speakHindi(bool on)
    {
        if (on)
            QCoreApplication::installTranslator(&m_hindi);
        else
            QCoreApplication::removeTranslator(&m_hindi);
    }

private slots:
    void initTestCase() { QVERIFY(m_hindi.load(QStringLiteral(":/i18n/karunel_hi.qm"))); }

    void init()
    {
        ProgramTest::init();
        speakHindi(true);
    }
    void cleanup()
    {
        ProgramTest::cleanup();
        speakHindi(false);
    }

    void everyTextHasAFinishedTranslation()
    {
        const QList<Message> messages = messagesOf(QStringLiteral(KARUNEL_TRANSLATIONS "/karunel_hi.ts"));
        QVERIFY(messages.size() > 300);
        QStringList faults;
        for (const Message &m : messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source.left(50);
            if (!m.type.isEmpty() || m.translation.trimmed().isEmpty())
                faults << QStringLiteral("not translated: ") + where;
            else if (placeholdersIn(m.translation) != placeholdersIn(m.source))
                faults << QStringLiteral("placeholders differ: ") + where;
            else if (mnemonicsIn(m.translation) != mnemonicsIn(m.source))
                faults << QStringLiteral("mnemonic lost: ") + where;
            else if (m.translation.count(QLatin1Char('\n')) != m.source.count(QLatin1Char('\n')))
                faults << QStringLiteral("line breaks differ: ") + where;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void personsLanguagesChooseTheTranslation()
    {
        speakHindi(false);
        // LANGUAGE=hi is set for this program by its test definition.
        QCOMPARE(QLocale().uiLanguages().constFirst().left(2), QStringLiteral("hi"));
        installTranslations();
        const bool translated = hasDevanagari(hindi("SunSignTable", "Fire"));
        // Deleting a translator takes it out of use: the next test chooses its own language.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
        QVERIFY(translated);
    }

    void aReadingIsShownInHindi()
    {
        ResultWindow &result = shownReading(QStringLiteral("Leo"));
        const struct {
            const char *control;
            QString text;
        } shown[] = {
            {"signCaption", hindi("karunel::ResultWindow", "Sign")},
            {"sign", hindi("SunSignTable", "Leo")},
            {"element", hindi("SunSignTable", "Fire")},
            {"rulingPlanet", hindi("SunSignTable", "The Sun")},
            {"positiveTraitsCaption", hindi("karunel::ResultWindow", "Positive Traits")},
        };
        for (const auto &[control, text] : shown) {
            QCOMPARE(karunel::control<QLabel>(&result, control).text(), text);
            QVERIFY2(hasDevanagari(text), control);
        }
        QVERIFY(hasDevanagari(control<QTextEdit>(&result, "positiveTraits").toPlainText()));
        const QString report = control<QTextEdit>(&result, "reportView").toPlainText();
        QVERIFY(report.startsWith(hindi("BeadReport", "Benefits of Rudraksh") + QLatin1Char('\n')));
        QVERIFY(report.contains(hindi("BeadReport", "Rudraksha Name") + QLatin1Char('\n')
            + hindi("BeadReport", "Three Mukhi Rudraksha") + QLatin1Char('\n')));
        QVERIFY(hasDevanagari(report.right(200)));
    }

    // The reading is taken from the month's number, not its shown name; the file holds the
    // English sign, whatever the language it was saved or opened in.
    void dataStaysEnglish()
    {
        MainWindow &main = forms::loadMain();
        main.show();
        auto &months = control<QComboBox>(&main, "monthList");
        QVERIFY(hasDevanagari(months.itemText(2)));
        control<QLineEdit>(&main, "nameEdit").setText(QStringLiteral("Asha"));
        control<QComboBox>(&main, "dayList").setCurrentIndex(20);
        months.setCurrentIndex(2);
        control<QPushButton>(&main, "getReadingButton").click();
        QCOMPARE(control<QLabel>(forms::resultWindow(), "sign").text(), hindi("SunSignTable", "Aries"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aries.bsr"));
        m_desktop.savePaths = {path};
        control<QPushButton>(forms::resultWindow(), "saveButton").click();
        QCOMPARE(contentOf(path), QByteArray("xjnwF\r\n"));
        discardAllWindows();

        // Opened in English, the same reading.
        speakHindi(false);
        MainWindow &english = forms::loadMain();
        english.show();
        m_desktop.openPaths = {path};
        control<QPushButton>(&english, "openButton").click();
        QCOMPARE(control<QLabel>(forms::resultWindow(), "sign").text(), QStringLiteral("Aries"));
    }

    void messagesAppearInHindi()
    {
        MainWindow &main = forms::loadMain();
        main.show();
        control<QPushButton>(&main, "getReadingButton").click();
        QCOMPARE(m_desktop.messageTexts(), QStringList{hindi("karunel::MainWindow", "Please Enter Your Name")});
        QVERIFY(hasDevanagari(m_desktop.messages[0].text));
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
