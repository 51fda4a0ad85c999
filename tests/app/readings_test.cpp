// The scrambler, the saved-reading format, the settings store and the update reminder.
#include "../support/files.h"
#include "../support/program_test.h"

#include "engine_text.h"
#include "saved_reading.h"
#include "scrambler.h"
#include "settings_store.h"
#include "sun_sign.h"
#include "update_reminder.h"
#include "web_links.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

using namespace karunel;

namespace {

QString chars(std::initializer_list<int> codes)
{
    QString text;
    for (const int code : codes)
        text += QChar(char16_t(code));
    return text;
}

// The reminder date as it is stored, this many days from the day the tests run on.
QString storedDaysFromToday(int days)
{
    return RecordingDesktop{}.date.addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

class ReadingsTest : public ProgramTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Never the real user's settings.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(settingsFilePath().contains(QLatin1String(".qttest")));
    }

    void init()
    {
        ProgramTest::init();
        QFile::remove(settingsFilePath());
    }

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

    void savedReadingBytesAreFixed()
    {
        // This format is what earlier saved readings hold: it never changes.
        QCOMPARE(savedReadingBytes(QStringLiteral("Leo")), QByteArray("tjQ\r\n"));
        QCOMPARE(savedReadingBytes(QStringLiteral("Sagittarius")), QByteArray("xznwfyynlfX\r\n"));
    }

    void readingTheFirstLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("sign"); // empty: refused

        QTest::newRow("a saved reading") << "leo.bsr" << QByteArray("tjQ\r\n") << "Leo";
        QTest::newRow("several lines") << "more.bsr" << QByteArray("tjQ\r\nhjxnuN\r\nxyz") << "Leo";
        QTest::newRow("no line end") << "bare.bsr" << QByteArray("tjQ") << "Leo";
        QTest::newRow("empty") << "empty.bsr" << QByteArray() << QString();
        QTest::newRow("a lower-case sign") << "lower.bsr" << QByteArray("tjq\r\n") << QString();
        QTest::newRow("garbage") << "junk.bsr" << QByteArray("\x00\xff\x01\x80\r\n", 6) << QString();
        QTest::newRow("a line longer than any sign") << "long.bsr" << QByteArray(100000, 'Q') << QString();
    }

    void readingTheFirstLine()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, sign);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(writeFile(path, bytes));
        const std::optional<QString> read = readSavedReading(path);
        QCOMPARE(read.value_or(QString()), sign);
        QCOMPARE(read.has_value(), !sign.isEmpty());
    }

    void hugeFileIsRefusedWithoutReadingIt()
    {
        QTemporaryDir dir;
        QFile huge(dir.filePath(QStringLiteral("huge.bsr")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(qint64(1) << 30)); // sparse: a gibibyte of zeros, no line end
        huge.close();
        QVERIFY(!readSavedReading(huge.fileName()).has_value());
        QVERIFY(!readSavedReading(dir.filePath(QStringLiteral("vanished.bsr"))).has_value());
        QVERIFY(!readSavedReading(dir.path()).has_value());
    }

    void suffixIsExactlyBsr()
    {
        QVERIFY(hasReadingSuffix(QStringLiteral("/home/asha/reading.bsr")));
        QVERIFY(hasReadingSuffix(QStringLiteral("readingbsr")));
        QVERIFY(!hasReadingSuffix(QStringLiteral("reading.BSR")));
        QVERIFY(!hasReadingSuffix(QStringLiteral("reading.bsr ")));
        QVERIFY(!hasReadingSuffix(QStringLiteral("bs")));
    }

    void settingsAreStoredScrambled()
    {
        QVERIFY(readStoredSetting(QStringLiteral("Duration")).isEmpty());
        QVERIFY(writeStoredSetting(QStringLiteral("Duration"), QStringLiteral("2026-12-12")));
        QCOMPARE(readStoredSetting(QStringLiteral("Duration")), QStringLiteral("2026-12-12"));
        QFile file(settingsFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        QVERIFY(stored.contains("[Settings]"));
        QVERIFY(!stored.contains("Duration"));
        QVERIFY(!stored.contains("2026"));
        QVERIFY(!stored.contains("12-12"));
    }

    void settingsNeverGoToTheFilesystemRoot()
    {
        // With no HOME, Qt would take "/" for the home folder; the password database names it.
        const bool hadHome = qEnvironmentVariableIsSet("HOME");
        const QByteArray home = qgetenv("HOME");
        qunsetenv("HOME");
        const QString path = settingsFilePath();
        if (hadHome)
            qputenv("HOME", home);
        const passwd *entry = ::getpwuid(::geteuid());
        QVERIFY(entry && entry->pw_dir);
        const QString expectedHome = QDir::cleanPath(QFile::decodeName(entry->pw_dir));
        if (expectedHome == QDir::rootPath() || !QFileInfo(expectedHome).isDir())
            QCOMPARE(path, QString()); // no settings this run
        else
            QVERIFY2(path.startsWith(expectedHome + QLatin1Char('/')), qPrintable(path));
        QVERIFY(!path.startsWith(QLatin1String("/.")));
    }

    void reminder_data()
    {
        QTest::addColumn<QString>("stored"); // a null text: nothing stored yet
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("storesToday");

        QTest::newRow("first run") << QString() << true << false << true;
        QTest::newRow("today") << storedDaysFromToday(0) << true << false << false;
        QTest::newRow("14 days ago") << storedDaysFromToday(-14) << true << false << false;
        QTest::newRow("14 days ahead") << storedDaysFromToday(14) << true << false << false;
        QTest::newRow("15 days ago, Yes") << storedDaysFromToday(-15) << true << true << true;
        QTest::newRow("15 days ago, No") << storedDaysFromToday(-15) << false << true << true;
        QTest::newRow("15 days ahead, Yes") << storedDaysFromToday(15) << true << true << true;
        QTest::newRow("15 days ahead, No") << storedDaysFromToday(15) << false << true << true;
        QTest::newRow("a year ago, Yes") << storedDaysFromToday(-365) << true << true << true;
        QTest::newRow("not a date") << "not a date" << true << false << false;
        QTest::newRow("a date in another format") << "12/12/2026" << true << false << false;
    }

    void reminder()
    {
        QFETCH(QString, stored);
        QFETCH(bool, yes);
        QFETCH(bool, asks);
        QFETCH(bool, storesToday);

        const QString key = QStringLiteral("Duration");
        if (!stored.isNull())
            QVERIFY(writeStoredSetting(key, stored));
        m_desktop.answers = {yes ? MessageAnswer::Yes : MessageAnswer::No};

        runUpdateReminder();

        if (asks) {
            QCOMPARE(m_desktop.messages.size(), 1);
            QCOMPARE(m_desktop.messages[0].text,
                QStringLiteral(
                    "There maybe an update to this software available\rDo you want to check for an update?"));
            QCOMPARE(m_desktop.messages[0].icon, MessageIcon::Information);
            QCOMPARE(m_desktop.messages[0].buttons, MessageButtons::YesNo);
        } else {
            QVERIFY(m_desktop.messages.isEmpty());
        }
        QCOMPARE(readStoredSetting(key), storesToday ? storedDaysFromToday(0) : stored);
        const QList<QUrl> download{QUrl(webAddress(WebPage::Download))};
        QCOMPARE(m_desktop.openedUrls, asks && yes ? download : QList<QUrl>{});

        // The next start on the same day says nothing more.
        m_desktop.messages.clear();
        runUpdateReminder();
        QVERIFY(m_desktop.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ReadingsTest)
#include "readings_test.moc"
