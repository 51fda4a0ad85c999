// The settings store: kept scrambled, only in a place of the user's own, never in the filesystem's root.
#include "../support/files.h"
#include "../support/program_test.h"

#include "regular_file.h"
#include "settings_store.h"
#include "shutdown.h"
#include "update_reminder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Changes an owner, of a link itself where the path is one; false where only root could.
bool giveToAnotherUser(const QString &path)
{
    return ::lchown(QFile::encodeName(path).constData(), ::geteuid() + 4242, -1) == 0;
}

} // namespace

Q_DECLARE_METATYPE(Folder)
Q_DECLARE_METATYPE(InPlace)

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
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
