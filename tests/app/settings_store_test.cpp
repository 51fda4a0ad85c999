// The settings store: kept scrambled, only in a place of the user's own, never in the filesystem's root.
#include "../support/desktop_test.h"
#include "../support/files.h"

#include "regular_file.h"
#include "settings_store.h"
#include "update_reminder.h"

#include "scrambler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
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

// What is put in the settings' place between the opening of their folder and the reading or
// writing of the file, as another user or a careless one might.
enum class Race {
    FolderSwappedForOneWithALink, // the folder renamed away; another with another user's link to a secret
    FileSwappedForALink, // another user's link to the secret in place of the file
    HugeFileRenamedIn, // a sparse gibibyte renamed over the file
};
enum class Access { Read, Write };

// Changes an owner, of a link itself where the path is one; false where only root could.
bool giveToAnotherUser(const QString &path)
{
    return ::lchown(QFile::encodeName(path).constData(), ::geteuid() + 4242, -1) == 0;
}

// How many bytes this process has read so far, by any means.
qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// The settings file as the earlier versions wrote it, with QSettings.
QByteArray writtenByQSettings(const QString &path, const QString &key, const QString &value)
{
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Settings/") + scrambleText(key), scrambleText(value));
    }
    QFile::remove(path + QStringLiteral(".lock"));
    return contentOf(path);
}

// The line that sets the key to the value in the settings file.
QByteArray escapedLine(const QString &key, const QString &value)
{
    return scrambleText(key).toLatin1() + '=' + scrambleText(value).toLatin1() + '\n';
}

// Every character with a single-byte code that the scrambler keeps, in one text.
QString everyLatin1Character()
{
    QString text;
    for (char16_t code = 1; code <= 0xFF - kScrambleOffset; ++code)
        text += QChar(code);
    return text;
}

} // namespace

Q_DECLARE_METATYPE(Folder)
Q_DECLARE_METATYPE(InPlace)
Q_DECLARE_METATYPE(Race)
Q_DECLARE_METATYPE(Access)

class SettingsStoreTest : public SettingsTest {
    Q_OBJECT

private slots:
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

    // The XDG rule: a relative XDG_CONFIG_HOME is ignored.
    void aRelativeConfigHomeIsIgnored()
    {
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
        qputenv("HOME", QFile::encodeName(home.path()));
        const auto homeAgain = qScopeGuard([&] { qputenv("HOME", realHome); });
        const QString path = settingsFilePath();
        QVERIFY(path.startsWith(home.path()));
        const QString settingsFolder = QFileInfo(path).path();
        QVERIFY(QDir().mkpath(settingsFolder));
        const QString secret = home.filePath(QStringLiteral("secret"));
        QVERIFY(writeFile(secret, "only root reads this\n"));
        QVERIFY(QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner));
        if (inPlace != InPlace::Nothing) {
            QVERIFY(QFile::link(secret, path));
            if (inPlace == InPlace::AnotherUsersLink && !giveToAnotherUser(path))
                QSKIP("Only root can give a link to another user");
        }
        if (folder == Folder::MissingUnderAnothers) {
            QVERIFY(QDir().rmdir(settingsFolder));
            if (!giveToAnotherUser(QFileInfo(settingsFolder).path()))
                QSKIP("Only root can give a folder to another user");
        } else if (folder == Folder::Anothers && !giveToAnotherUser(settingsFolder)) {
            QSKIP("Only root can give a folder to another user");
        }

        runUpdateReminder(m_desktop); // a first run: it writes today's date
        QVERIFY(m_desktop.messages.isEmpty());
        QCOMPARE(contentOf(secret) != "only root reads this\n", written && inPlace == InPlace::OurLink);
        QCOMPARE(QFileInfo(path).isSymLink(), inPlace != InPlace::Nothing);
        QCOMPARE(readStoredSetting(QStringLiteral("Duration")).isEmpty(), !written);
        QCOMPARE(QFileInfo::exists(settingsFolder), folder != Folder::MissingUnderAnothers);
    }

    // Settings saved by earlier versions, which kept them with QSettings, still read; and a
    // value is written byte for byte as QSettings wrote it, beside whatever else the file holds.
    void settingsReadAndWriteAsQSettingsDid_data()
    {
        QTest::addColumn<QByteArray>("before"); // the file's text before
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QByteArray none;
        QTest::newRow("a date") << none << QStringLiteral("Duration") << QStringLiteral("2026-12-12");
        QTest::newRow("every single-byte character")
            << none << QStringLiteral("Duration") << everyLatin1Character();
        QTest::newRow("blanks around, commas, quotes, backslashes, a stored @")
            << none << QStringLiteral("Duration") << QStringLiteral(" a, \"b\"\\\\c=;");
        QTest::newRow("control characters, hex digits after them") << none << QStringLiteral("Duration")
                                                                   << QStringLiteral("\x01"
                                                                                     "a\x02"
                                                                                     "F\t9\r\n");
        QTest::newRow("a key with odd characters")
            << none << QStringLiteral("Odd key*/\u00e9") << QStringLiteral("x");
        QTest::newRow("an empty value") << none << QStringLiteral("Duration") << QString();
        QTest::newRow("a value already there") << QByteArray("[Settings]\nstnyfwzI=\"762762;757\"\n")
                                               << QStringLiteral("Duration") << QStringLiteral("2027-01-31");
        QTest::newRow("other keys and sections")
            << QByteArray("[General]\nsize=1\n\n[Settings]\nstnyfwzI=\"762762;757\"\nzzz=1\n")
            << QStringLiteral("Duration") << QStringLiteral("2027-01-31");
    }

    void settingsReadAndWriteAsQSettingsDid()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString path = settingsFilePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(writeFile(path, before));
        const QByteArray expected = writtenByQSettings(path, key, value);
        QCOMPARE(readStoredSetting(key), value);
        QVERIFY(writeFile(path, before));
        QVERIFY(writeStoredSetting(key, value));
        QCOMPARE(contentOf(path), expected);
        // Nothing else is left beside it.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QFileInfo(path).fileName()});
    }

    // Whatever is put in the settings' place once their folder is open is never read or
    // written through: the folder is used by its descriptor, links there only when the user
    // made them, and a file read at most a few KiB from the descriptor that was checked.
    void whatIsRacedInIsNeitherReadNorWrittenThrough_data()
    {
        QTest::addColumn<Race>("race");
        QTest::addColumn<Access>("access");
        QTest::newRow("the folder swapped, then a read") << Race::FolderSwappedForOneWithALink << Access::Read;
        QTest::newRow("the folder swapped, then a write")
            << Race::FolderSwappedForOneWithALink << Access::Write;
        QTest::newRow("a link in the file's place, then a read") << Race::FileSwappedForALink << Access::Read;
        QTest::newRow("a link in the file's place, then a write") << Race::FileSwappedForALink << Access::Write;
        QTest::newRow("a gibibyte renamed in, then a read") << Race::HugeFileRenamedIn << Access::Read;
        QTest::newRow("a gibibyte renamed in, then a write") << Race::HugeFileRenamedIn << Access::Write;
    }

    void whatIsRacedInIsNeitherReadNorWrittenThrough()
    {
        QFETCH(Race, race);
        QFETCH(Access, access);
        QTemporaryDir home;
        const QByteArray realHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const auto homeAgain = qScopeGuard([&] {
            qputenv("HOME", realHome);
            setSettingsFolderOpenedHook({});
        });
        const QString path = settingsFilePath();
        const QString folder = QFileInfo(path).path();
        const QString key = QStringLiteral("Duration");
        QVERIFY(writeStoredSetting(key, QStringLiteral("2026-12-12")));
        // A secret that holds settings of its own.
        const QString secret = home.filePath(QStringLiteral("secret"));
        const QByteArray secretText = "[Settings]\n" + escapedLine(key, QStringLiteral("1999-01-01"));
        QVERIFY(writeFile(secret, secretText));
        QVERIFY(QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner));
        const QString huge = home.filePath(QStringLiteral("huge"));
        QVERIFY(writeFile(huge, "[Settings]\n" + escapedLine(key, QStringLiteral("1999-01-01"))));
        QVERIFY(QFile::resize(huge, qint64(1) << 30)); // sparse
        QString failure;
        setSettingsFolderOpenedHook([&] {
            switch (race) {
            case Race::FolderSwappedForOneWithALink:
                if (!QDir().rename(folder, folder + QStringLiteral(".away")) || !QDir().mkdir(folder)
                    || !QFile::link(secret, path))
                    failure = QStringLiteral("cannot swap the folder");
                else if (!giveToAnotherUser(path) || !giveToAnotherUser(folder))
                    failure = QStringLiteral("only root can give a link to another user");
                break;
            case Race::FileSwappedForALink:
                if (!QFile::remove(path) || !QFile::link(secret, path))
                    failure = QStringLiteral("cannot put a link in place");
                else if (!giveToAnotherUser(path))
                    failure = QStringLiteral("only root can give a link to another user");
                break;
            case Race::HugeFileRenamedIn:
                if (::rename(QFile::encodeName(huge).constData(), QFile::encodeName(path).constData()) != 0)
                    failure = QStringLiteral("cannot rename the file in");
                break;
            }
        });

        const qint64 readBefore = bytesReadSoFar();
        QString read;
        bool written = false;
        if (access == Access::Read)
            read = readStoredSetting(key);
        else
            written = writeStoredSetting(key, QStringLiteral("2027-01-31"));
        const qint64 bytesRead = bytesReadSoFar() - readBefore;
        if (failure.startsWith(QLatin1String("only root")))
            QSKIP(qPrintable(failure));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QCOMPARE(contentOf(secret), secretText);
        QVERIFY2(bytesRead >= 0 && bytesRead < 64 * 1024, qPrintable(QString::number(bytesRead)));
        switch (race) {
        case Race::FolderSwappedForOneWithALink: {
            // Read from, or written to, the folder that was opened, wherever it is now.
            const QString away = folder + QStringLiteral(".away/") + QFileInfo(path).fileName();
            if (access == Access::Read)
                QCOMPARE(read, QStringLiteral("2026-12-12"));
            else
                QVERIFY(written && contentOf(away).contains(escapedLine(key, QStringLiteral("2027-01-31"))));
            break;
        }
        case Race::FileSwappedForALink:
            QVERIFY(read.isEmpty() && !written);
            QVERIFY(QFileInfo(path).isSymLink());
            break;
        case Race::HugeFileRenamedIn:
            QVERIFY(read.isEmpty() && !written);
            QCOMPARE(QFileInfo(path).size(), qint64(1) << 30);
            break;
        }
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
