// A reading going out: printed or exported as PDF from the result window, in colours for paper.
#include "../support/files.h"
#include "../support/program_test.h"
#include "../support/read_only.h"

#include "print_view.h"
#include "sun_sign.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using namespace karunel;

namespace {

QString pdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

} // namespace

class PrintViewTest : public ProgramTest {
    Q_OBJECT

private slots:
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
        const auto document = printableReading(sunSignTable()[4], QStringLiteral("Leo"));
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
