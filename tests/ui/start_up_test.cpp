// The start-up sequence: the promotion draw, the update reminder before the main window, a
// settings file that cannot be read, a second start refused, and a reading named on the command
// line or handed over while the reminder asks or a start is refused.
#include "../support/blocking_files.h"
#include "../support/files.h"
#include "../support/handing_over.h"
#include "../support/program_test.h"
#include "../support/read_only.h"

#include "co_brand.h"
#include "program.h"
#include "settings_store.h"
#include "single_instance.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace karunel;

namespace {
// What a start-up finds where the settings file should be.
enum class SettingsDamage { Corrupt, Folder, Unwritable, Fifo, SilentFifo, Huge };
} // namespace

Q_DECLARE_METATYPE(SettingsDamage)
Q_DECLARE_METATYPE(PromotionInFront)

class StartUpTest : public ProgramTest {
    Q_OBJECT

private slots:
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
        program().ensureMainWindow(); // made beforehand, so that the guard times the reading alone
        {
            const NoWaitGuard guard(blocking ? 5 : 0);
            program().start(dir.filePath(name));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (sign.isEmpty()) {
            QCOMPARE(m_desktop.messageTexts(), QStringList{"Please Check The File."});
            QVERIFY(program().mainWindow() && program().mainWindow()->isVisible());
            QVERIFY(!program().resultWindow());
        } else {
            QVERIFY(m_desktop.messages.isEmpty());
            QVERIFY(!program().mainWindow());
            QCOMPARE(control<QLabel>(program().resultWindow(), "sign").text(), sign);
            QVERIFY(!program().closingScreen()->isVisible());
        }
    }

    // The update reminder comes before the main window; a reading handed over meanwhile is
    // taken at once and opens once the main window is up.
    void aReadingHandedOverDuringTheReminderOpensAfterIt()
    {
        QTemporaryDir dir;
        const QString reading = dir.filePath(QStringLiteral("leo.bsr"));
        QVERIFY(writeFile(reading, "tjQ\r\n"));
        QVERIFY(writeStoredSetting(QStringLiteral("Duration"), QStringLiteral("2026-11-01"))); // due
        bool taken = false;
        bool openedDuringTheReminder = true;
        m_desktop.whileMessageShows = [&] {
            auto handing = handOverElsewhere(program().instance().socketPath(), reading);
            QTRY_VERIFY(isOver(handing));
            taken = handing.get();
            QCoreApplication::processEvents();
            openedDuringTheReminder = program().resultWindow() != nullptr;
        };

        program().start();
        QVERIFY(m_desktop.messages[0].text.startsWith(QStringLiteral("There maybe an update")));
        QVERIFY(taken);
        QVERIFY(!openedDuringTheReminder);
        QTRY_VERIFY(program().resultWindow() && program().resultWindow()->isVisible());
        QCOMPARE(control<QLabel>(program().resultWindow(), "sign").text(), QStringLiteral("Leo"));
        QVERIFY(!program().mainWindow());
    }

    // A start that hands over a file holding no reading has its answer, and its connection is
    // closed, before the running instance says to check the file.
    void aRefusedReadingsStartIsLetGoBeforeTheBox()
    {
        const ListeningHandoff running;
        QVERIFY(running.listening);
        connect(&running.handoff, &ReadingHandoff::readingsHandedOver, &program(), &Program::openHandedOver);
        const QString junk = running.dir.filePath(QStringLiteral("junk.bsr"));
        QVERIFY(writeFile(junk, "junk"));
        program().ensureMainWindow().show();
        // Sockets only: the box itself may open files (an icon cache, say).
        const auto openSockets = [] {
            const QDir descriptors(QStringLiteral("/proc/self/fd"));
            qsizetype sockets = 0;
            for (const QFileInfo &descriptor : descriptors.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
                sockets += descriptor.symLinkTarget().contains(QStringLiteral("socket:")) ? 1 : 0;
            return sockets;
        };
        const auto before = openSockets();
        std::optional<qsizetype> duringTheBox;

        // Shared: the box may come up after the test has read the answer, and waits on it again.
        const auto handing = handOverElsewhere(running.socket, junk).share();
        // The start has its answer before the box, so it has let go of its end by then too.
        m_desktop.whileMessageShows = [&] {
            handing.wait();
            duringTheBox = openSockets();
        };
        QTRY_VERIFY(isOver(handing));
        QVERIFY(handing.get());
        QTRY_COMPARE(m_desktop.messageTexts(), QStringList{"Please Check The File."});
        QCOMPARE(duringTheBox, std::optional(before));
    }

    void promotionDrawRaisesOneLabel_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<PromotionInFront>("before");
        QTest::addColumn<PromotionInFront>("after");
        const auto co = PromotionInFront::CoBrand;
        const auto full = PromotionInFront::FullBrand;
        QTest::newRow("1: co-brand over the layout's order") << 0.0 << full << co;
        QTest::newRow("2: fully branded over a raised co-brand") << 0.2 << co << full;
        QTest::newRow("5: co-brand") << 0.7 << full << co;
        QTest::newRow("7: the layout's order stays") << 0.99 << full << full;
        QTest::newRow("7: a raised co-brand stays") << 0.99 << co << co;
    }

    void promotionDrawRaisesOneLabel()
    {
        QFETCH(double, fraction);
        QFETCH(PromotionInFront, before);
        QFETCH(PromotionInFront, after);
        MainWindow &main = program().ensureMainWindow();
        main.bringToFront(before);
        m_desktop.fractions = {fraction};
        program().randomizePromotion();
        const bool coBrandInFront =
            isAbove(&control<QWidget>(&main, "coBrandOffer"), &control<QWidget>(&main, "fullBrandOffer"));
        QCOMPARE(coBrandInFront, after == PromotionInFront::CoBrand);
    }

    void startUpRemindsBeforeTheMainWindow()
    {
        QVERIFY(writeStoredSetting(QStringLiteral("Duration"), QStringLiteral("2026-11-01")));
        bool mainWindowDuringMessage = true;
        m_desktop.whileMessageShows = [&] { mainWindowDuringMessage = program().mainWindow() != nullptr; };
        m_desktop.fractions = {0.0}; // the draw puts the co-branding offer in front

        program().start();
        QCOMPARE(m_desktop.seeds, 1);
        QCOMPARE(m_desktop.messages.size(), 1);
        QVERIFY(m_desktop.messages[0].text.startsWith(QStringLiteral("There maybe an update")));
        QVERIFY(!mainWindowDuringMessage);
        QVERIFY(program().mainWindow() && program().mainWindow()->isVisible());
        QVERIFY(isAbove(&control<QWidget>(program().mainWindow(), "coBrandOffer"),
            &control<QWidget>(program().mainWindow(), "fullBrandOffer")));
        QVERIFY(!finished());
    }

    void startUpSurvivesABadSettingsFile_data()
    {
        QTest::addColumn<SettingsDamage>("damage");
        QTest::addColumn<bool>("due"); // a reminder is due: the one message the start may show
        QTest::newRow("corrupt") << SettingsDamage::Corrupt << false;
        QTest::newRow("a folder where the file should be") << SettingsDamage::Folder << false;
        QTest::newRow("not writable, first run") << SettingsDamage::Unwritable << false;
        QTest::newRow("not writable, reminder due") << SettingsDamage::Unwritable << true;
        QTest::newRow("a FIFO with no writer") << SettingsDamage::Fifo << false;
        QTest::newRow("a FIFO whose writer never writes") << SettingsDamage::SilentFifo << false;
        QTest::newRow("a gibibyte") << SettingsDamage::Huge << false;
    }

    void startUpSurvivesABadSettingsFile()
    {
        QFETCH(SettingsDamage, damage);
        QFETCH(bool, due);
        const QString path = settingsFilePath();
        QFile::remove(path);
        QDir().rmdir(path);
        QDir().mkpath(QFileInfo(path).path());
        if (due)
            QVERIFY(writeStoredSetting(QStringLiteral("Duration"), QStringLiteral("2026-10-01")));
        std::optional<BlockingFile> blocking;
        switch (damage) {
        case SettingsDamage::Corrupt:
            QVERIFY(writeFile(path, QByteArray("\x00\xff[Settings\n=\x01\x02%%%\n[[[\r\n", 20).repeated(50)));
            break;
        case SettingsDamage::Folder:
            QVERIFY(QDir().mkpath(path));
            break;
        case SettingsDamage::Unwritable:
            if (!due)
                QVERIFY(writeFile(path, {}));
            QVERIFY(makeUnwritable(path));
            break;
        case SettingsDamage::Fifo:
        case SettingsDamage::SilentFifo:
            QVERIFY(
                blocking.emplace(path, damage == SettingsDamage::Fifo ? Blocking::Fifo : Blocking::SilentFifo)
                    .made());
            break;
        case SettingsDamage::Huge:
            QVERIFY(writeFile(path, "[Settings]\n"));
            QVERIFY(QFile::resize(path, qint64(1) << 30)); // sparse
            break;
        }
        m_desktop.answers = {MessageAnswer::Yes};
        {
            const NoWaitGuard guard(blocking || damage == SettingsDamage::Huge ? 5 : 0);
            program().start();
        }
        if (damage == SettingsDamage::Unwritable)
            QVERIFY(makeUnwritable(path, false));
        // Nothing was written over a store that could not be read.
        if (blocking)
            QVERIFY(QFileInfo::exists(path) && !QFileInfo(path).isFile());
        if (damage == SettingsDamage::Huge)
            QCOMPARE(QFileInfo(path).size(), qint64(1) << 30);
        QFile::remove(path);
        QDir().rmdir(path);

        QVERIFY(program().mainWindow() && program().mainWindow()->isVisible());
        QCOMPARE(m_desktop.messages.size(), due ? 1 : 0);
        // The reminder could not remember its answer, so it opens nothing.
        QVERIFY(m_desktop.openedUrls.isEmpty());
        QVERIFY(!finished());
    }

    void secondStartSaysSoAndEnds()
    {
        SingleInstance running(lockPath());
        QVERIFY(running.tryToRun());
        QFile::remove(settingsFilePath());

        QVERIFY(!program().start());
        QCOMPARE(m_desktop.messageTexts(), QStringList{"Application is already running"});
        QCOMPARE(m_desktop.messages[0].icon, MessageIcon::Information);
        QVERIFY(!program().mainWindow());
        QCOMPARE(m_desktop.seeds, 0);
        QVERIFY(!QFile::exists(settingsFilePath())); // the settings are not touched
    }
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
