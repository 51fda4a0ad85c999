// The pictures: drawn from sources twice their shown size.
#include "../support/program_test.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

using namespace karunel;

class PicturesTest : public ProgramTest {
    Q_OBJECT

private slots:
    void picturesHaveSourcesTwiceTheirSize()
    {
        ResultWindow &result = shownReading(program(), QStringLiteral("Gemini"));
        // The sign picture is shown at 200 by 200 device-independent pixels, so a source at least
        // 400 wide gives two image pixels per shown pixel.
        QCOMPARE(control<QLabel>(&result, "signImage").pixmap().deviceIndependentSize(), QSizeF(200, 200));
        QVERIFY(QImage(QStringLiteral(":/signs/gemini.jpg")).width() >= 400);
        // Each of the bead pictures 0 to 14 needs a source at least 200 pixels wide.
        for (int bead = 0; bead < 15; ++bead)
            QVERIFY(QImage(QStringLiteral(":/beads/%1.jpg").arg(bead)).width() >= 200);
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
