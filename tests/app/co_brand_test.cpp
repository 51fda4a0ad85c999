// The promotion draw: the number drawn and the offer it puts in front.

#include "co_brand.h"

#include <QTest>

using namespace karunel;

class CoBrandTest : public QObject {
    Q_OBJECT

private slots:
    // The rows expect the drawn number to be 1 + 6 × fraction, rounded with halves going to the
    // even neighbour: 1/12 gives 1.5, so 2, and 3/12 gives 2.5, also 2. Odd numbers put the
    // co-brand in front, even ones the full brand, and 7 changes nothing.
    void coBrandDraw_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("front");
        // The enum values go into int columns, so each row's expected offer is compared as a plain
        // number.
        const int co = int(PromotionInFront::CoBrand);
        const int full = int(PromotionInFront::FullBrand);
        const int unchanged = int(PromotionInFront::Unchanged);
        QTest::newRow("0") << 0.0 << 1 << co;
        QTest::newRow("just below 1/12") << 1.0 / 12 - 1e-9 << 1 << co;
        QTest::newRow("1/12: 1.5 goes to 2") << 1.0 / 12 << 2 << full;
        QTest::newRow("3/12: 2.5 goes to 2") << 0.25 << 2 << full;
        // Each tie is also checked a hair to one side, where the rounding must tip the other way.
        QTest::newRow("just above 3/12") << 0.25 + 1e-9 << 3 << co;
        QTest::newRow("5/12: 3.5 goes to 4") << 5.0 / 12 << 4 << full;
        QTest::newRow("7/12: 4.5 goes to 4") << 7.0 / 12 << 4 << full;
        QTest::newRow("just above 7/12") << 7.0 / 12 + 1e-9 << 5 << co;
        QTest::newRow("9/12: 5.5 goes to 6") << 0.75 << 6 << full;
        QTest::newRow("11/12: 6.5 goes to 6") << 11.0 / 12 << 6 << full;
        QTest::newRow("just above 11/12") << 11.0 / 12 + 1e-9 << 7 << unchanged;
        // This is the largest double below 1.0, which still draws 7, so 7 is the highest number.
        QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << 7 << unchanged;
    }

    void coBrandDraw()
    {
        QFETCH(double, fraction);
        QFETCH(int, number);
        QFETCH(int, front);
        QCOMPARE(int(coBrandNumber(fraction)), number);
        // The offer is derived from the drawn number, so each row checks both steps together.
        QCOMPARE(int(promotionFor(coBrandNumber(fraction))), front);
    }
};

QTEST_GUILESS_MAIN(CoBrandTest)
#include "co_brand_test.moc"
