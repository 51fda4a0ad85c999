// A reading going out: printed or exported as PDF from the result window, in colours for paper.
#include "../support/files.h"
#include "../support/program_test.h"
#include "../support/read_only.h"

#include "bead_catalogue.h"
#include "engine_text.h"
#include "look.h"
#include "print_view.h"
#include "sun_sign.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTranslator>

using namespace karunel;

namespace {

// The text a reader gets out of the PDF, page by page, as pdftotext gives it: in the order of
// reading, or with -raw in the order drawn, every letter kept as drawn (the default joins
// a word broken at a hyphen, "wind-" and "swept", into one).
QStringList pdfPages(const QString &path, const QStringList &options = {})
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), options + QStringList{path, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString pdfText(const QString &path) { return pdfPages(path).join(QLatin1Char(' ')).simplified(); }

// The text as a reader copies it out of the PDF and pastes it, lines joined, in the form
// searching compares ("fi" for the one glyph of the ligature).
QString copiedText(const QString &path)
{
    QString text = pdfPages(path, {QStringLiteral("-raw")}).join(QLatin1Char('\n'));
    text.replace(QStringLiteral("-\n"), QStringLiteral("-"));
    return text.simplified().normalized(QString::NormalizationForm_KC);
}

// Every text of the reading that heads what follows it.
QStringList headings()
{
    QStringList texts;
    for (const char *caption : {"Sun Sign Details", "Positive Traits", "Negative Traits", "Karunel Results"})
        texts << QCoreApplication::translate("karunel::ResultWindow", caption);
    for (const char *heading : {"Benefits of Rudraksh", "Do 's  for keeping Rudraksh",
             "Dont 's  for keeping Rudraksh", "Rudraksha Name", "Interpretation", "Symbol Of", "Ruling Planet",
             "Body Parts", "Ailments", "Mantras", "Day To Wear", "Rituals To Wear", "Number"})
        texts << QCoreApplication::translate("BeadReport", heading).simplified();
    for (const BeadRecord &bead : beadCatalogue())
        texts << shownText("BeadReport", bead.name).simplified();
    return texts;
}

} // namespace

class PrintViewTest : public ProgramTest {
    Q_OBJECT

private:
    QTranslator m_hindi;

    // The reading of the sign exported as PDF from its result window, in Hindi or English.
    QString exportedPdf(const QTemporaryDir &dir, const QString &sign, bool inHindi)
    {
        if (inHindi)
            QCoreApplication::installTranslator(&m_hindi);
        ResultWindow &result = shownReading(program(), sign);
        const QString path = dir.filePath(sign + QStringLiteral(".pdf"));
        m_desktop.savePaths = {path};
        control<QAction>(&result, "exportPdfAction").trigger();
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_hindi.load(QStringLiteral(":/i18n/karunel_hi.qm")));
        setUpLook(); // the program's fonts, Devanagari's among them
    }

    void cleanup()
    {
        ProgramTest::cleanup();
        QCoreApplication::removeTranslator(&m_hindi);
    }

    // Search and copying find every word as written: Devanagari's conjuncts and vowel signs,
    // which the font draws as glyphs of their own, come back as the letters they are made of.
    void pdfGivesBackItsText_data()
    {
        QTest::addColumn<bool>("inHindi");
        QTest::addColumn<QString>("bead");
        QTest::newRow("English") << false << QStringLiteral("Rudraksha");
        QTest::newRow("Hindi") << true << QStringLiteral("रुद्राक्ष");
    }
    void pdfGivesBackItsText()
    {
        QFETCH(bool, inHindi);
        QFETCH(QString, bead);
        QTemporaryDir dir;
        const QString text = copiedText(exportedPdf(dir, QStringLiteral("Leo"), inHindi));
        const SunSignRecord &leo = sunSignTable()[4];
        const QString sign = shownText("SunSignTable", leo.name);
        const QString sentence = QCoreApplication::translate(
            "BeadReport", "3.Rudraksh beads have many medicinal and spiritual properties.");
        const QString paragraph = shownText("SunSignTable", leo.positiveTraits).simplified();
        QCOMPARE(sign.front().unicode() >= 0x0900, inHindi);
        for (const QString &part : {sign, bead, sentence, paragraph})
            QVERIFY2(text.contains(part.normalized(QString::NormalizationForm_KC)), qPrintable(part.left(60)));
    }

    // Every heading shares its page with the first line of what it heads, in both languages,
    // whatever the length of each sign's texts.
    void noPageEndsWithAHeading_data()
    {
        QTest::addColumn<bool>("inHindi");
        QTest::addColumn<QString>("sign");
        for (const bool inHindi : {false, true})
            for (const SunSignRecord &sign : sunSignTable())
                QTest::addRow("%s %s", inHindi ? "hi" : "en", qPrintable(fromEngine(sign.name)))
                    << inHindi << fromEngine(sign.name);
    }
    void noPageEndsWithAHeading()
    {
        QFETCH(bool, inHindi);
        QFETCH(QString, sign);
        QTemporaryDir dir;
        const QStringList pages = pdfPages(exportedPdf(dir, sign, inHindi));
        QVERIFY(pages.size() >= 3);
        const QStringList heads = headings();
        for (qsizetype n = 0; n < pages.size(); ++n) {
            QStringList lines = pages[n].split(QLatin1Char('\n'));
            lines.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
            QCOMPARE(lines.takeLast().trimmed(), QString::number(n + 1)); // its number at the foot
            QVERIFY2(lines.isEmpty() || !heads.contains(lines.constLast().simplified()),
                qPrintable(lines.value(lines.size() - 1)));
        }
    }

    void fileMenuOffersPrintAndPdf()
    {
        ResultWindow &result = shownReading(program(), QStringLiteral("Leo"));
        QStringList items;
        QList<QChar> mnemonics;
        for (QAction *action : control<QMenu>(&result, "fileMenu").actions()) {
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
            const qsizetype amp = action->text().indexOf(QLatin1Char('&'));
            if (amp >= 0)
                mnemonics << action->text().at(amp + 1).toLower();
        }
        QCOMPARE(
            items, (QStringList{"&Back", "&Save", "&Print Reading...", "Export as P&DF...", "-", "E&xit"}));
        QCOMPARE(QSet<QChar>(mnemonics.begin(), mnemonics.end()).size(), mnemonics.size());
    }

    void printedReadingHoldsBothTabs()
    {
        ResultWindow &result = shownReading(program(), QStringLiteral("Aries"));
        control<QAction>(&result, "printAction").trigger();
        QCOMPARE(m_desktop.printed.size(), 1);
        const QString text = m_desktop.printed[0];
        for (const char *part : {"Sun Sign Details", "Ruling Planet", "Mars", "Leo, Sagittarius",
                 "You may be pioneers in your fields", "Karunel Results", "Benefits of Rudraksh",
                 "Three Mukhi Rudraksha", "Rituals To Wear"})
            QVERIFY2(text.contains(QLatin1String(part)), part);
    }

    void paperColoursAreDark()
    {
        const auto document = printableReading(readingOf(QStringLiteral("Leo")));
        int pictures = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                pictures += format.isImageFormat();
                if (format.hasProperty(QTextFormat::ForegroundBrush))
                    QVERIFY2(format.foreground().color().lightness() < 110,
                        qPrintable(it.fragment().text().left(40)));
            }
        }
        QCOMPARE(pictures, 3); // the sign, then Three and Twelve Mukhi
    }

    void pdfExportHoldsTheReading()
    {
        ResultWindow &result = shownReading(program(), QStringLiteral("Aries"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aries.pdf"));
        m_desktop.savePaths = {path};
        control<QAction>(&result, "exportPdfAction").trigger();
        QVERIFY(m_desktop.messages.isEmpty());
        QCOMPARE(m_desktop.saveDialogs[0].defaultSuffix, QStringLiteral("pdf"));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        const QString text = pdfText(path);
        for (const char *part : {"Sun Sign Details", "Aries", "Diamond", "You may be arrogant and domineering.",
                 "Karunel Results", "Three Mukhi Rudraksha", "God Agni"})
            QVERIFY2(text.contains(QLatin1String(part)), part);
    }

    void failedPdfExportKeepsTheOldFile()
    {
        ResultWindow &result = shownReading(program(), QStringLiteral("Aries"));
        QTemporaryDir dir;
        const QString old = dir.filePath(QStringLiteral("old.pdf"));
        QVERIFY(writeFile(old, "%PDF-1.4 an earlier export"));
        m_desktop.savePaths = {dir.filePath(QStringLiteral("gone/new.pdf")), old};
        auto &exportPdf = control<QAction>(&result, "exportPdfAction");
        exportPdf.trigger();
        QVERIFY(makeUnwritable(dir.path()));
        exportPdf.trigger();
        QVERIFY(makeUnwritable(dir.path(), false));

        QCOMPARE(m_desktop.messages.size(), 2);
        for (const auto &message : m_desktop.messages) {
            QVERIFY(message.text.startsWith(QStringLiteral("The reading could not be exported")));
            QCOMPARE(message.icon, MessageIcon::Stop);
        }
        QCOMPARE(contentOf(old), QByteArray("%PDF-1.4 an earlier export"));
    }
};

QTEST_MAIN(PrintViewTest)
#include "print_view_test.moc"
