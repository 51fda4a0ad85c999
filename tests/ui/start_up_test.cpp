// The start-up sequence with a reading named on the command line.
#include "../support/blocking_files.h"
#include "../support/files.h"
#include "../support/program_test.h"

#include "settings_store.h"
#include "single_instance.h"
#include "start_up.h"

#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace karunel;

class StartUpTest : public ProgramTest {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        ProgramTest::init();
        QFile::remove(settingsFilePath());
    }

    void commandLineOpensTheReading_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<Blocking>>("blocks"); // instead of the bytes
        QTest::addColumn<QString>("sign");
        const std::optional<Blocking> file;
        QTest::newRow("a saved reading") << "leo.bsr" << QByteArray("tjQ\r\n") << file << "Leo";
        QTest::newRow("not a reading") << "leo.txt" << QByteArray("tjQ\r\n") << file << QString();
        QTest::newRow("garbage") << "junk.bsr" << QByteArray("\x00\x01\x02", 3) << file << QString();
        // Refused at once, never waited on.
        QTest::newRow("a FIFO with no writer")
            << "fifo.bsr" << QByteArray() << std::optional(Blocking::Fifo) << QString();
        QTest::newRow("a FIFO whose writer never writes")
            << "silent.bsr" << QByteArray() << std::optional(Blocking::SilentFifo) << QString();
        QTest::newRow("a link to a terminal device")
            << "tty.bsr" << QByteArray() << std::optional(Blocking::Terminal) << QString();
    }

    void commandLineOpensTheReading()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<Blocking>, blocks);
        QFETCH(QString, sign);
        QTemporaryDir dir;
        std::optional<BlockingFile> blocking;
        if (blocks)
            QVERIFY(blocking.emplace(dir.filePath(name), *blocks).made());
        else
            QVERIFY(writeFile(dir.filePath(name), bytes));
        SingleInstance instance(dir.filePath(QStringLiteral("Karunel.lock")));
        forms::loadMain(); // made beforehand, so that the guard times the reading alone
        {
            const NoWaitGuard guard(blocking ? 5 : 0);
            startUp(instance, dir.filePath(name));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (sign.isEmpty()) {
            QCOMPARE(m_desktop.messageTexts(), QStringList{"Please Check The File."});
            QVERIFY(forms::mainWindow() && forms::mainWindow()->isVisible());
            QVERIFY(!forms::resultWindow());
        } else {
            QVERIFY(m_desktop.messages.isEmpty());
            QVERIFY(!forms::mainWindow());
            QCOMPARE(control<QLabel>(forms::resultWindow(), "sign").text(), sign);
            QVERIFY(!forms::closingScreen()->isVisible());
        }
        instance.release();
    }
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
