/*
 * Table-driven checks of two functions on start-up ids handed over by another start.
 * startupRemoveMessage builds the launcher's remove message, and startupTimeOf reads the time from
 * the id's end. An empty message or a zero time marks an id that is refused or that carries no
 * time.
 */
#include "x11_startup.h"

#include <QTest>

using namespace karunel;

class X11StartupTest : public QObject {
    Q_OBJECT

private slots:
    // What goes to the launcher for an id handed over by another start: the protocol's quoted
    // form, or nothing for text that is no start-up id.
    void removeMessageQuotesTheId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("message");
        const QByteArray nothing;
        // The expected bytes end in a NUL: the 32 visible characters plus the NUL give 33.
        QTest::newRow("a launcher's id")
            << QStringLiteral("launcher-1_TIME1000") << QByteArray("remove: ID=\"launcher-1_TIME1000\"\0", 33);
        QTest::newRow("a space, a quote and a backslash, escaped")
            << QStringLiteral("a b\"c\\d") << QByteArray("remove: ID=\"a b\\\"c\\\\d\"\0", 23);
        QTest::newRow("empty") << QString() << nothing;
        QTest::newRow("a line break, which would end the message early") << QStringLiteral("a\nb") << nothing;
        QTest::newRow("not ASCII") << QStringLiteral("kāru") << nothing;
        QTest::newRow("longer than any launcher's") << QString(1025, QLatin1Char('x')) << nothing;
    }

    void removeMessageQuotesTheId()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, message);
        QCOMPARE(startupRemoveMessage(id), message);
    }

    void theTimeComesFromTheIdsEnd_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<quint32>("time");
        QTest::newRow("at the end") << QStringLiteral("launcher-1_TIME1000") << 1000U;
        QTest::newRow("none: the current time") << QStringLiteral("launcher-1") << 0U;
        QTest::newRow("not at the end") << QStringLiteral("a_TIME12-b") << 0U;
        // 4294967296 is 2^32, one past quint32's range, so it gives 0.
        QTest::newRow("past 32 bits") << QStringLiteral("a_TIME4294967296") << 0U;
    }

    void theTimeComesFromTheIdsEnd()
    {
        QFETCH(QString, id);
        QFETCH(quint32, time);
        QCOMPARE(startupTimeOf(id), time);
    }
};

// No windows are needed, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(X11StartupTest)
#include "x11_startup_test.moc"
