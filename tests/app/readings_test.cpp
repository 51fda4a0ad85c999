// The scrambler, the saved-reading format, the settings store and the update reminder.
#include "../support/files.h"
#include "../support/program_test.h"

#include "engine_text.h"
#include "regular_file.h"
#include "saved_reading.h"
#include "scrambler.h"
#include "settings_store.h"
#include "sun_sign.h"
#include "update_reminder.h"
#include "web_links.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

using namespace karunel;

namespace {

// Who owns the settings folder.
enum class Folder { Ours, Anothers, MissingUnderAnothers };
// What lies in the settings file's place, beside a file only its owner may read.
enum class InPlace { Nothing, OurLink, AnotherUsersLink };

// Builds a string one UTF-16 code at a time, so a test can name exact codes such as 0 or 0xff
// beside letters raised by ScrambleOffset.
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
    // The date is the recording desktop's idea of today, so rows built from it compare exactly
    // with what the reminder stores when it records today.
    return RecordingDesktop{}.date.addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
}

// Changes an owner, of a link itself where the path is one; false where only root could.
bool giveToAnotherUser(const QString &path)
{
    // The new owner is simply a uid other than ours; -1 leaves the group as it is, and lchown
    // changes a link itself, not what it points to, so the secret file keeps its owner.
    return ::lchown(QFile::encodeName(path).constData(), ::geteuid() + 4242, -1) == 0;
}

} // namespace

// The enums must be registered as metatypes before they can be test columns and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(Folder)
Q_DECLARE_METATYPE(InPlace)

class ReadingsTest : public ProgramTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Never the real user's settings.
        QStandardPaths::setTestModeEnabled(true);
        // This check stops the suite before init removes a settings file that test mode failed to
        // redirect.
        QVERIFY(settingsFilePath().contains(QLatin1String(".qttest")));
    }

    void init()
    {
        ProgramTest::init();
        // Each test starts with no settings file, so a row that stores nothing sees a true first
        // run.
        QFile::remove(settingsFilePath());
    }

    void scramblerEdges()
    {
        QCOMPARE(ScrambleText(QString()), QString());
        QCOMPARE(UnscrambleText(QString()), QString());
        // Reversed, each code raised.
        const QString ab = ScrambleText(QStringLiteral("ab"));
        // For example, "ab" reversed is "ba", and each of its two codes is then raised by
        // ScrambleOffset.
        QCOMPARE(ab, chars({'b' + ScrambleOffset, 'a' + ScrambleOffset}));
        // A code that would pass 255 is dropped when scrambling, one below 0 when unscrambling.
        QCOMPARE(ScrambleText(chars({0xff, 'a'})).size(), 1);
        // This code lands exactly on 255 and is kept, while the next one up reaches 256 and is
        // dropped.
        QCOMPARE(ScrambleText(QString(QChar(char16_t(0xff - ScrambleOffset)))).size(), 1);
        QCOMPARE(ScrambleText(QString(QChar(char16_t(0x100 - ScrambleOffset)))).size(), 0);
        // Lowering code 0 goes below zero, so only the character from 'z' survives.
        QCOMPARE(UnscrambleText(chars({0, 'z'})).size(), 1);
        // A character without a single-byte code counts as "?".
        QCOMPARE(UnscrambleText(ScrambleText(QStringLiteral("\u20ac1"))), QStringLiteral("?1"));
        // Past 32,767 characters the result is empty.
        QCOMPARE(ScrambleText(QString(32768, QLatin1Char('a'))), QString());
        QCOMPARE(UnscrambleText(QString(32768, QLatin1Char('a'))), QString());
        // A length of 32,767 is the largest one still scrambled in full.
        QCOMPARE(ScrambleText(QString(32767, QLatin1Char('a'))).size(), 32767);
    }

    void everySignRoundTrips()
    {
        // No table name may lose a code in scrambling: the length stays, the text changes, and it
        // unscrambles back to the same name.
        for (const SunSignRecord &sign : sunSignTable()) {
            const QString name = fromEngine(sign.name);
            const QString scrambled = ScrambleText(name);
            QCOMPARE(scrambled.size(), name.size());
            QVERIFY(scrambled != name);
            QCOMPARE(UnscrambleText(scrambled), name);
        }
    }

    void savedReadingBytesAreFixed()
    {
        // This format is what earlier saved readings hold: it never changes.
        QCOMPARE(savedReadingBytes(QStringLiteral("Leo")), QByteArray("tjQ\r\n"));
        // Each saved reading is the scrambled sign name followed by CR LF.
        QCOMPARE(savedReadingBytes(QStringLiteral("Sagittarius")), QByteArray("xznwfyynlfX\r\n"));
    }

    void readingTheFirstLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("sign"); // empty: refused

        QTest::newRow("a saved reading") << "leo.bsr" << QByteArray("tjQ\r\n") << "Leo";
        // Only the first line is read; whatever follows it is ignored.
        QTest::newRow("several lines") << "more.bsr" << QByteArray("tjQ\r\nhjxnuN\r\nxyz") << "Leo";
        QTest::newRow("no line end") << "bare.bsr" << QByteArray("tjQ") << "Leo";
        QTest::newRow("empty") << "empty.bsr" << QByteArray() << QString();
        // This line unscrambles to a lower-case name, which the exact sign match refuses.
        QTest::newRow("a lower-case sign") << "lower.bsr" << QByteArray("tjq\r\n") << QString();
        QTest::newRow("garbage") << "junk.bsr" << QByteArray("\x00\xff\x01\x80\r\n", 6) << QString();
        // A line of 100,000 bytes with no line end is refused, since no sign name comes near that
        // length.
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
        // One comparison covers both outcomes: a refused file gives an empty text, and the next
        // check ties having a value to a non-empty expected sign.
        QCOMPARE(read.value_or(QString()), sign);
        QCOMPARE(read.has_value(), !sign.isEmpty());
    }

    void hugeFileIsRefusedWithoutReadingIt()
    {
        QTemporaryDir dir;
        QFile huge(dir.filePath(QStringLiteral("huge.bsr")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // Resizing leaves a sparse file, so the test costs almost no disk, while reading the whole
        // file would mean a gibibyte with no line end.
        QVERIFY(huge.resize(qint64(1) << 30)); // sparse: a gibibyte of zeros, no line end
        huge.close();
        QVERIFY(!readSavedReading(huge.fileName()).has_value());
        // A file that does not exist and a folder given as the path are refused in the same way.
        QVERIFY(!readSavedReading(dir.filePath(QStringLiteral("vanished.bsr"))).has_value());
        QVERIFY(!readSavedReading(dir.path()).has_value());
    }

    void suffixIsExactlyBsr()
    {
        QVERIFY(hasReadingSuffix(QStringLiteral("/home/asha/reading.bsr")));
        // A name counts when it ends in "bsr", even with no dot before it; the match is
        // case-sensitive and allows nothing after the suffix.
        QVERIFY(hasReadingSuffix(QStringLiteral("readingbsr")));
        QVERIFY(!hasReadingSuffix(QStringLiteral("reading.BSR")));
        QVERIFY(!hasReadingSuffix(QStringLiteral("reading.bsr ")));
        QVERIFY(!hasReadingSuffix(QStringLiteral("bs")));
    }

    void settingsAreStoredScrambled()
    {
        QVERIFY(ReadStoredSetting(QStringLiteral("Duration")).isEmpty());
        QVERIFY(WriteStoredSetting(QStringLiteral("Duration"), QStringLiteral("2026-12-12")));
        QCOMPARE(ReadStoredSetting(QStringLiteral("Duration")), QStringLiteral("2026-12-12"));
        QFile file(settingsFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        // The section header stays readable, but neither the key nor any part of the date appears
        // in the file as plain text.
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
        // HOME is put back only if it was set before, so an unset HOME stays unset for later
        // tests.
        qunsetenv("HOME");
        const QString path = settingsFilePath();
        if (hadHome)
            qputenv("HOME", home);
        const passwd *entry = ::getpwuid(::geteuid());
        QVERIFY(entry && entry->pw_dir);
        const QString expectedHome = QDir::cleanPath(QFile::decodeName(entry->pw_dir));
        // When the password database gives the root folder or a home that does not exist, the path
        // must be empty.
        if (expectedHome == QDir::rootPath() || !QFileInfo(expectedHome).isDir())
            QCOMPARE(path, QString()); // no settings this run
        else
            QVERIFY2(path.startsWith(expectedHome + QLatin1Char('/')), qPrintable(path));
        // Whatever the case, the settings never go to a hidden folder directly under the
        // filesystem root.
        QVERIFY(!path.startsWith(QLatin1String("/.")));
    }

    // A saved reading whose name is not UTF-8 opens as any other: the bytes of the name are kept.
    void aNameThatIsNotUtf8Opens()
    {
        QTemporaryDir dir;
        const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xe9.bsr";
        // The name holds a raw 0xe9 byte, which is not valid UTF-8, so it is created through the
        // system call; O_EXCL makes sure the file is a new one.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        const auto remove = qScopeGuard([&] { ::unlink(name.constData()); }); // Qt cannot name it
        const bool written = ::write(fd, "tjQ\r\n", 5) == 5;
        ::close(fd);
        QVERIFY(written);
        // pathFromNative must turn the raw bytes into a path that leads back to the same file.
        QCOMPARE(readSavedReading(pathFromNative(name)), std::optional(QStringLiteral("Leo")));
    }

    // The XDG rule: a relative XDG_CONFIG_HOME is ignored.
    void aRelativeConfigHomeIsIgnored()
    {
        // Test mode is switched off so the real lookup reads XDG_CONFIG_HOME; the variable is
        // unset and test mode restored before the check, so a failure cannot leak into later
        // tests.
        QStandardPaths::setTestModeEnabled(false);
        qputenv("XDG_CONFIG_HOME", "relative/config");
        const QString path = settingsFilePath();
        qunsetenv("XDG_CONFIG_HOME");
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(path.startsWith(QDir::homePath() + QStringLiteral("/.config/")), qPrintable(path));
    }

    // Root with another user's environment (sudo -E) finds that user's settings folder; what
    // a link there leads to must never be written over.
    void settingsAreWrittenOnlyInAPlaceOfTheUsersOwn_data()
    {
        // Settings may be written only when the folder is ours and any link in the file's place is
        // also ours.
        QTest::addColumn<Folder>("folder");
        QTest::addColumn<InPlace>("inPlace");
        QTest::addColumn<bool>("written");
        QTest::newRow("another user's folder, with their link (sudo -E)")
            << Folder::Anothers << InPlace::AnotherUsersLink << false;
        QTest::newRow("our folder, another user's link") << Folder::Ours << InPlace::AnotherUsersLink << false;
        QTest::newRow("another user's folder, our link") << Folder::Anothers << InPlace::OurLink << false;
        QTest::newRow("another user's folder, no file yet") << Folder::Anothers << InPlace::Nothing << false;
        QTest::newRow("no folder yet, in another user's")
            << Folder::MissingUnderAnothers << InPlace::Nothing << false;
        QTest::newRow("our folder, our own link") << Folder::Ours << InPlace::OurLink << true;
        QTest::newRow("our folder, no file yet") << Folder::Ours << InPlace::Nothing << true;
    }

    void settingsAreWrittenOnlyInAPlaceOfTheUsersOwn()
    {
        QFETCH(Folder, folder);
        QFETCH(InPlace, inPlace);
        QFETCH(bool, written);
        // A home of its own: the folders above the settings change hands here.
        QTemporaryDir home;
        const QByteArray realHome = qgetenv("HOME");
        // The scope guard restores HOME even when the test skips or fails partway.
        qputenv("HOME", QFile::encodeName(home.path()));
        const auto homeAgain = qScopeGuard([&] { qputenv("HOME", realHome); });
        const QString path = settingsFilePath();
        QVERIFY(path.startsWith(home.path()));
        const QString settingsFolder = QFileInfo(path).path();
        QVERIFY(QDir().mkpath(settingsFolder));
        const QString secret = home.filePath(QStringLiteral("secret"));
        QVERIFY(writeFile(secret, "only root reads this\n"));
        // Only its owner may read or write the secret, so a change to it shows a write that went
        // through the link.
        QVERIFY(QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner));
        if (inPlace != InPlace::Nothing) {
            QVERIFY(QFile::link(secret, path));
            // Giving a link to another user takes root, so without it the row is skipped rather
            // than failed.
            if (inPlace == InPlace::AnotherUsersLink && !giveToAnotherUser(path))
                QSKIP("Only root can give a link to another user");
        }
        if (folder == Folder::MissingUnderAnothers) {
            QVERIFY(QDir().rmdir(settingsFolder));
            // The settings folder is removed and the folder above it given away, so the reminder
            // would have to create a folder in another user's place.
            if (!giveToAnotherUser(QFileInfo(settingsFolder).path()))
                QSKIP("Only root can give a folder to another user");
        } else if (folder == Folder::Anothers && !giveToAnotherUser(settingsFolder)) {
            QSKIP("Only root can give a folder to another user");
        }

        RunUpdateReminder(); // a first run: it writes today's date
        QVERIFY(m_desktop.messages.isEmpty());
        // The secret changes only in the one row that writes through our own link.
        QCOMPARE(contentOf(secret) != "only root reads this\n", written && inPlace == InPlace::OurLink);
        // A link in the file's place is never replaced by a plain file, and no link appears where
        // none was.
        QCOMPARE(QFileInfo(path).isSymLink(), inPlace != InPlace::Nothing);
        QCOMPARE(ReadStoredSetting(QStringLiteral("Duration")).isEmpty(), !written);
        // A missing settings folder is never created under another user's folder.
        QCOMPARE(QFileInfo::exists(settingsFolder), folder != Folder::MissingUnderAnothers);
    }

    void reminder_data()
    {
        // A null text means nothing is stored, unlike an empty one; the test tells them apart with
        // isNull.
        QTest::addColumn<QString>("stored"); // a null text: nothing stored yet
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("storesToday");

        QTest::newRow("first run") << QString() << true << false << true;
        QTest::newRow("today") << storedDaysFromToday(0) << true << false << false;
        // Up to 14 days either way stays quiet, while 15 days in either direction asks and then
        // stores today.
        QTest::newRow("14 days ago") << storedDaysFromToday(-14) << true << false << false;
        QTest::newRow("14 days ahead") << storedDaysFromToday(14) << true << false << false;
        QTest::newRow("15 days ago, Yes") << storedDaysFromToday(-15) << true << true << true;
        QTest::newRow("15 days ago, No") << storedDaysFromToday(-15) << false << true << true;
        QTest::newRow("15 days ahead, Yes") << storedDaysFromToday(15) << true << true << true;
        QTest::newRow("15 days ahead, No") << storedDaysFromToday(15) << false << true << true;
        QTest::newRow("a year ago, Yes") << storedDaysFromToday(-365) << true << true << true;
        // A stored value that is not a yyyy-MM-dd date is left as it is, and nothing is asked.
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
            QVERIFY(WriteStoredSetting(key, stored));
        // The desktop gives this one answer to the single question a row may ask.
        m_desktop.answers = {yes ? MessageAnswer::Yes : MessageAnswer::No};

        RunUpdateReminder();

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
        QCOMPARE(ReadStoredSetting(key), storesToday ? storedDaysFromToday(0) : stored);
        const QList<QUrl> download{QUrl(webAddress(WebPage::Download))};
        // Only a Yes to the question opens the download page, and it opens it once.
        QCOMPARE(m_desktop.openedUrls, asks && yes ? download : QList<QUrl>{});

        // The next start on the same day says nothing more.
        m_desktop.messages.clear();
        // Today's date is now stored, so a second run on the same day falls within the quiet
        // range.
        RunUpdateReminder();
        QVERIFY(m_desktop.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ReadingsTest)
#include "readings_test.moc"
