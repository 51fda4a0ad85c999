// The text scrambler of saved readings and settings: its edges and every sign.

#include "engine_text.h"
#include "scrambler.h"
#include "sun_sign.h"

#include <QTest>

using namespace karunel;

namespace {

QString chars(std::initializer_list<int> codes)
{
    QString text;
    for (const int code : codes)
        text += QChar(char16_t(code));
    return text;
}

} // namespace

class ScramblerTest : public QObject {
    Q_OBJECT

private slots:
    void scramblerEdges()
    {
        QCOMPARE(scrambleText(QString()), QString());
        QCOMPARE(unscrambleText(QString()), QString());
        // Reversed, each code raised.
        const QString ab = scrambleText(QStringLiteral("ab"));
        QCOMPARE(ab, chars({'b' + kScrambleOffset, 'a' + kScrambleOffset}));
        // A code that would pass 255 is dropped when scrambling, one below 0 when unscrambling.
        QCOMPARE(scrambleText(chars({0xff, 'a'})).size(), 1);
        QCOMPARE(scrambleText(QString(QChar(char16_t(0xff - kScrambleOffset)))).size(), 1);
        QCOMPARE(scrambleText(QString(QChar(char16_t(0x100 - kScrambleOffset)))).size(), 0);
        QCOMPARE(unscrambleText(chars({0, 'z'})).size(), 1);
        // A character without a single-byte code counts as "?".
        QCOMPARE(unscrambleText(scrambleText(QStringLiteral("\u20ac1"))), QStringLiteral("?1"));
        // Past 32,767 characters the result is empty.
        QCOMPARE(scrambleText(QString(32768, QLatin1Char('a'))), QString());
        QCOMPARE(unscrambleText(QString(32768, QLatin1Char('a'))), QString());
        QCOMPARE(scrambleText(QString(32767, QLatin1Char('a'))).size(), 32767);
    }

    void everySignRoundTrips()
    {
        for (const SunSignRecord &sign : sunSignTable()) {
            const QString name = fromEngine(sign.name);
            const QString scrambled = scrambleText(name);
            QCOMPARE(scrambled.size(), name.size());
            QVERIFY(scrambled != name);
            QCOMPARE(unscrambleText(scrambled), name);
        }
    }
};

QTEST_GUILESS_MAIN(ScramblerTest)
#include "scrambler_test.moc"
