// The settings store: kept scrambled, and never in the filesystem's root.
#include "../support/program_test.h"

#include "settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

using namespace karunel;

class SettingsStoreTest : public ProgramTest {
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
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
