// The traffic between the windows: a reading opened over whatever is shown or after a modal
// dialog goes, every window unloaded by a quit, and every window's title and controls named.
#include "../support/program_test.h"
#include "../support/files.h"
#include "../support/handing_over.h"

#include "about_window.h"
#include "qt_desktop.h"
#include "single_instance.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace karunel;

namespace {
// What the running instance shows when a reading comes.
enum class Shown { Main, Result, Closing };
// The dialog or box that is up when a reading comes, and what it is over.
enum class Modal { OpenDialog, AboutWindow, MessageBox, SaveDialog };
} // namespace
Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(Modal)

class RunningProgramTest : public ProgramTest {
    Q_OBJECT

private slots:
    // A reading handed over by a later start opens as the open command would, whatever the
    // running instance shows.
    void aHandedOverReadingOpensOverWhatIsShown_data()
    {
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");
        const QByteArray leo("tjQ\r\n");
        QTest::newRow("over the main window") << Shown::Main << leo << true;
        QTest::newRow("over another reading") << Shown::Result << leo << true;
        QTest::newRow("over the closing screen") << Shown::Closing << leo << true;
        QTest::newRow("no reading, over the main window") << Shown::Main << QByteArray("junk") << false;
        QTest::newRow("no reading, over another reading") << Shown::Result << QByteArray("junk") << false;
    }

    void aHandedOverReadingOpensOverWhatIsShown()
    {
        QFETCH(Shown, shown);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("handed.bsr"));
        QVERIFY(writeFile(path, bytes));
        switch (shown) {
        case Shown::Main:
            program().ensureMainWindow().show();
            break;
        case Shown::Result:
            shownReading(program(), QStringLiteral("Virgo"));
            break;
        case Shown::Closing:
            program().ensureMainWindow().show();
            program().mainWindow()->close();
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        program().openHandedOver({path}, {});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!opens) {
            QCOMPARE(m_desktop.messageTexts(), QStringList{"Please Check The File."});
            QCOMPARE(bool(program().mainWindow()), shown == Shown::Main);
            QCOMPARE(bool(program().resultWindow()), shown == Shown::Result);
            return;
        }
        QVERIFY(m_desktop.messages.isEmpty());
        QVERIFY(!program().mainWindow());
        QVERIFY(program().resultWindow() && program().resultWindow()->isVisible());
        QCOMPARE(control<QLabel>(program().resultWindow(), "sign").text(), QStringLiteral("Leo"));
        QVERIFY(!program().closingScreen() || !program().closingScreen()->isVisible());
        QVERIFY(!finished());
    }

    // Later starts' readings that come together (behind a box, say) would each replace the one
    // before: the newest that holds a reading is shown, and the files that hold none get one
    // box between them.
    void aBurstShowsItsNewestReadingAndOneBox_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("readings") << QStringList{"leo.bsr", "aries.bsr"} << "Aries" << QStringList();
        QTest::newRow("readings and files without one") << QStringList{"aries.bsr", "junk.bsr", "leo.bsr",
            "junk.bsr"} << "Leo" << QStringList{"2 files handed over hold no reading. Please Check The Files."};
        QTest::newRow("one file without a reading")
            << QStringList{"leo.bsr", "junk.bsr"} << "Leo" << QStringList{"Please Check The File."};
        QTest::newRow("none with a reading")
            << QStringList{"junk.bsr", "junk.bsr", "junk.bsr"} << QString()
            << QStringList{"3 files handed over hold no reading. Please Check The Files."};
    }

    void aBurstShowsItsNewestReadingAndOneBox()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, shown);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("leo.bsr")), "tjQ\r\n"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("aries.bsr")), "xjnwF\r\n"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("junk.bsr")), "junk"));
        QStringList paths;
        for (const QString &file : files)
            paths << dir.filePath(file);
        program().ensureMainWindow().show();

        QCOMPARE(program().openHandedOver(paths, {}), !shown.isEmpty());
        QCOMPARE(signShown(program()), shown);
        QCOMPARE(m_desktop.messageTexts(), messages);
        QCOMPARE(bool(program().mainWindow()), shown.isEmpty());
    }

    // A start that was told its reading was taken never loses it to a quit that comes before
    // the reading is shown (a box closed and Exit pressed in one go): the reading is shown in
    // place of the end. A file without a reading does not hold the quit back.
    void aReadingTakenBeforeAQuitIsShownInstead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a reading") << QByteArray("tjQ\r\n") << true;
        QTest::newRow("no reading") << QByteArray("junk") << false;
    }

    void aReadingTakenBeforeAQuitIsShownInstead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("handed.bsr"));
        QVERIFY(writeFile(path, bytes));
        program().ensureMainWindow().show();
        program().mainWindow()->close();
        QVERIFY(program().closingScreen() && program().closingScreen()->isVisible());
        // Taking readings but not yet handing them on, as while a box is up.
        QVERIFY(program().handoff().listen());
        auto handing = handOverElsewhere(program().instance().socketPath(), path);
        QTRY_VERIFY(isOver(handing));
        QVERIFY(handing.get());

        control<QPushButton>(program().closingScreen(), "exitButton").click();
        QCOMPARE(finished(), !shown);
        QCOMPARE(signShown(program()), shown ? QStringLiteral("Leo") : QString());
        if (shown) {
            QVERIFY(!program().closingScreen()->isVisible());
            QVERIFY(program().handoff().isListening()); // the program goes on, and takes readings again
        } else {
            QCOMPARE(m_desktop.messageTexts(), QStringList{"Please Check The File."});
        }
    }

    // A reading handed over while a dialog or message box is up opens once it has gone, never
    // under it: the dialog lives on the stack of its own event loop, and closing the main
    // window for the reading would delete it with the window.
    void aHandedOverReadingWaitsForTheDialogToGo_data()
    {
        QTest::addColumn<Modal>("modal");
        QTest::newRow("the open dialog over the main window") << Modal::OpenDialog;
        QTest::newRow("the about window over the main window") << Modal::AboutWindow;
        QTest::newRow("a message box over the main window") << Modal::MessageBox;
        QTest::newRow("the save dialog over another reading") << Modal::SaveDialog;
    }

    void aHandedOverReadingWaitsForTheDialogToGo()
    {
        QFETCH(Modal, modal);
        // The real dialogs and boxes: each is closed below, once the reading has come.
        QtDesktop real;
        Program program(real, lockPath());
        real.setDialogParent([&program] { return program.frontWindow(); });
        const ListeningHandoff running;
        QVERIFY(running.listening);
        connect(&running.handoff, &ReadingHandoff::readingsHandedOver, &program, &Program::openHandedOver);
        const QString reading = running.dir.filePath(QStringLiteral("leo.bsr"));
        QVERIFY(writeFile(reading, "tjQ\r\n"));
        QWidget *shown = modal == Modal::SaveDialog
            ? static_cast<QWidget *>(&shownReading(program, QStringLiteral("Virgo")))
            : &program.ensureMainWindow();
        shown->show();
        QApplication::setActiveWindow(shown);
        QVERIFY(QTest::qWaitForWindowActive(shown));

        bool taken = false;
        bool waited = false;
        QTimer::singleShot(0, this, [&] {
            const QPointer<QWidget> dialog = QApplication::activeModalWidget();
            const auto close = qScopeGuard([&] {
                if (auto *box = qobject_cast<QDialog *>(dialog.data()))
                    box->reject();
            });
            auto handing = handOverElsewhere(running.socket, reading);
            QTRY_VERIFY(isOver(handing));
            taken = handing.get();
            QCoreApplication::processEvents(); // whatever taking it set going
            const bool shownStays = modal == Modal::SaveDialog
                ? signShown(program) == QStringLiteral("Virgo")
                : program.mainWindow() && !program.resultWindow();
            waited = dialog && dialog->isVisible() && shownStays;
        });
        switch (modal) {
        case Modal::OpenDialog:
            control<QPushButton>(shown, "openButton").click();
            break;
        case Modal::AboutWindow:
            control<QAction>(shown, "aboutAction").trigger();
            break;
        case Modal::MessageBox:
            control<QPushButton>(shown, "getReadingButton").click(); // no name typed
            break;
        case Modal::SaveDialog:
            control<QPushButton>(shown, "saveButton").click();
            break;
        }
        QVERIFY(taken);
        QVERIFY(waited);
        QTRY_COMPARE(signShown(program), QStringLiteral("Leo"));
        QVERIFY(!program.mainWindow());
    }

    void everyControlHasAnAccessibleName()
    {
        AboutWindow about(m_desktop, nullptr);
        const std::vector<QWidget *> windows = everyWindow(program(), about, QStringLiteral("Taurus"));
        QCOMPARE(windows.size(), std::size_t(4)); // three windows and the about window
        for (QWidget *window : windows) {
            for (QWidget *control : window->findChildren<QWidget *>()) {
                // The program's own controls carry names; Qt's inner parts start with "qt_".
                if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))
                    || control->objectName() == QLatin1String("client") || qobject_cast<QMenu *>(control))
                    continue; // a menu is named by its title in the menu bar
                QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
                QVERIFY(accessible);
                QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
            }
        }
        // The value labels are heard with their captions.
        const ResultWindow *result = program().resultWindow();
        auto &element = control<QLabel>(result, "element");
        QCOMPARE(QAccessible::queryAccessibleInterface(&element)->text(QAccessible::Name),
            QStringLiteral("Element: Earth"));
        auto &people = control<QLabel>(result, "famousPeople");
        QCOMPARE(QAccessible::queryAccessibleInterface(&people)->text(QAccessible::Name),
            QStringLiteral("Famous Person: ") + people.text());
    }

    void quitAllUnloadsEveryWindow()
    {
        program().ensureMainWindow().show();
        program().hideClosingScreen();
        program().quitAll();
        QVERIFY(finished());
        QVERIFY(!program().mainWindow());
        QVERIFY(!program().closingScreen());
    }

    // Leaving the closing screen ends the run: the handoff's socket goes at once, so that no
    // later start is told its reading was taken; the lock stays until the program itself goes,
    // and goes with it.
    void theLockAndTheSocketGoWithTheProgram()
    {
        QVERIFY(program().start());
        QVERIFY(program().instance().holdsLock());
        const QString socket = program().instance().socketPath();
        QVERIFY(QFileInfo::exists(socket));
        program().mainWindow()->close();
        control<QPushButton>(program().closingScreen(), "exitButton").click();
        QVERIFY(finished());
        QVERIFY(!QFileInfo::exists(socket));
        SingleInstance next(lockPath());
        QVERIFY(!next.tryToRun());

        m_fresh->discard();
        QVERIFY(next.tryToRun());
    }

    void everyWindowShowsTheTitleWithTheVersion()
    {
        // "Karunel v" and project()'s major and minor version numbers, as CMake hands them here.
        const QString title = QStringLiteral("Karunel v" KARUNEL_MAJOR_MINOR);
        AboutWindow about(m_desktop, nullptr);
        QStringList shown;
        for (const QWidget *window : everyWindow(program(), about, QStringLiteral("Leo")))
            shown << window->windowTitle();
        QCOMPARE(shown.size(), qsizetype(4));
        // The closing screen and the about window show it in their title labels too.
        shown << control<QLabel>(program().closingScreen(), "titleLabel").text()
              << control<QLabel>(&about, "titleLabel").text();
        QCOMPARE(shown, QStringList(shown.size(), title));
    }
};

QTEST_MAIN(RunningProgramTest)
#include "program_test.moc"
