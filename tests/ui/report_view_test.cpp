// The report as the result window shows it: its pictures named for their beads.
#include "../support/program_test.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using namespace karunel;

class ReportViewTest : public ProgramTest {
    Q_OBJECT

private slots:
    void reportPicturesNameTheirBead()
    {
        ResultWindow &result = shownReading(program(), QStringLiteral("Gemini"));
        QStringList alternatives;
        // Walks each block's fragments in document order and keeps the alt text of every picture,
        // so the expected list also fixes the order in which Gemini's beads appear in the report.
        for (QTextBlock block = control<QTextEdit>(&result, "reportView").document()->begin(); block.isValid();
             block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    alternatives << it.fragment().charFormat().property(QTextFormat::ImageAltText).toString();
        // Two names means two pictures, and a missing or empty alt text would show up here as a
        // missing or empty entry.
        QCOMPARE(alternatives, (QStringList{"Four Mukhi Rudraksha", "Six Mukhi Rudraksha"}));
    }
};

QTEST_MAIN(ReportViewTest)
#include "report_view_test.moc"
