// A reading is made only from a sign of the table: by its exact English name, or from a
// birthday.
#include "reading.h"

#include <QTest>

using namespace karunel;

class ReadingTest : public QObject {
    Q_OBJECT

private slots:
    void onlyATableSignMakesAReading_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("made");
        QTest::newRow("a sign") << "Aries" << true;
        QTest::newRow("the last sign") << "Pisces" << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("lower case") << "aries" << false;
        QTest::newRow("a blank after") << "Aries " << false;
        QTest::newRow("a letter beyond Latin-1") << QStringLiteral("Ari\u0113s") << false;
    }

    void onlyATableSignMakesAReading()
    {
        QFETCH(QString, name);
        QFETCH(bool, made);
        const std::optional<Reading> reading = Reading::ofSign(name);
        QCOMPARE(reading.has_value(), made);
        if (made)
            QCOMPARE(reading->signName(), name);
    }

    void birthdaysGiveTheirSign_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("sign");
        QTest::newRow("the 19th of January") << 19 << 1 << "Capricorn";
        QTest::newRow("the 20th of January") << 20 << 1 << "Aquarius";
        QTest::newRow("the 18th of February") << 18 << 2 << "Aquarius";
        QTest::newRow("the 19th of February") << 19 << 2 << "Pisces";
        QTest::newRow("the 20th of March") << 20 << 3 << "Pisces";
        QTest::newRow("the 21st of March") << 21 << 3 << "Aries";
        QTest::newRow("the 31st of December") << 31 << 12 << "Capricorn";
    }

    void birthdaysGiveTheirSign()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, sign);
        const Reading reading = Reading::ofBirthday(day, month);
        QCOMPARE(reading.signName(), sign);
        // Comparing whole readings relies on Reading's equality, so a birthday reading must equal
        // the one made from its sign's name; value() would throw if the expected name were not a
        // table sign.
        QCOMPARE(reading, Reading::ofSign(sign).value());
    }
};

// A GUI-less application object is enough, since these tests touch no widgets.
QTEST_GUILESS_MAIN(ReadingTest)
#include "reading_test.moc"
