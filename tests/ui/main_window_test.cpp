// The main window: the load step, the input checks, a reading opened or dropped, and the
// fresh main window that Back brings.
#include "../support/blocking_files.h"
#include "../support/files.h"
#include "../support/program_test.h"
#include "../support/test_windows.h"

#include "clickable_label.h"
#include "engine_text.h"
#include "report.h"
#include "saved_reading.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace karunel;

namespace {

// What the open dialog hands over.
enum class FileKind { Written, Missing, HugeSparse };

} // namespace

// Registers FileKind with Qt's meta-type system, which QTest::addColumn<FileKind> and QFETCH need
// in order to store the enum in a data row and read it back.
Q_DECLARE_METATYPE(FileKind)

class MainWindowTest : public ProgramTest {
    Q_OBJECT

private:
    // Returns the program's main window already shown, so each test starts from a visible window
    // rather than a hidden one.
    MainWindow &freshMain()
    {
        MainWindow &main = program().ensureMainWindow();
        main.show();
        return main;
    }

    // Checks the state a main window must have on the load step, both at start-up and after Back.
    // There are 151 years because the box runs from 1900 to 2050 inclusive, and every box starts
    // on its first item.
    void checkLoadStep(MainWindow &main)
    {
        const auto &days = control<QComboBox>(&main, "dayBox");
        const auto &months = control<QComboBox>(&main, "monthBox");
        const auto &years = control<QComboBox>(&main, "yearBox");
        QCOMPARE(days.count(), 31);
        QCOMPARE(months.count(), 12);
        QCOMPARE(years.count(), 151);
        QCOMPARE(days.currentText(), QStringLiteral("1"));
        QCOMPARE(months.currentText(), QStringLiteral("January"));
        QCOMPARE(years.currentText(), QStringLiteral("1900"));
        QCOMPARE(days.itemText(30), QStringLiteral("31"));
        QCOMPARE(months.itemText(11), QStringLiteral("December"));
        QCOMPARE(years.itemText(150), QStringLiteral("2050"));
        QVERIFY(control<QLineEdit>(&main, "nameEdit").text().isEmpty());
        // Each panel shows its list's heading and five points, a line each, with no line
        // break after the last.
        const AdviceLists &advice = adviceLists();
        // Walks two pairs, each holding a panel's object name and a pointer to its advice list, so
        // one loop checks both the dos panel and the don'ts panel.
        for (const auto &[name, list] :
            {std::pair{"dosPanel", &advice.dos}, std::pair{"dontsPanel", &advice.donts}}) {
            // Splitting on CRLF gives six pieces, the heading and five points. A line break after
            // the last point would add a seventh, empty piece and fail the size check.
            const QStringList lines = control<QLabel>(&main, name).text().split(QStringLiteral("\r\n"));
            QCOMPARE(lines.size(), 6);
            // Each piece must equal the engine's text for that index once it has passed through
            // fromEngine, so the heading is element 0 of the list itself.
            for (int i = 0; i < 6; ++i)
                QCOMPARE(lines[i], fromEngine((*list)[static_cast<std::size_t>(i)]));
        }
        // The full-brand offer must sit above the co-brand offer in the window's layout.
        QVERIFY(isAbove(&control<QWidget>(&main, "fullBrandOffer"), &control<QWidget>(&main, "coBrandOffer")));
    }

private slots:
    void loadStepStartsEmpty()
    {
        MainWindow &main = freshMain();
        checkLoadStep(main);
        // The date boxes must not be editable, so only their listed values can be chosen.
        for (const char *name : {"dayBox", "monthBox", "yearBox"})
            QVERIFY(!control<QComboBox>(&main, name).isEditable());
        QCOMPARE(control<ClickableLabel>(&main, "coBrandOffer").text(),
            QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your "
                           "site. Put your site's name &  link here. See \"Help\" for details. Click Here "
                           "for more info on co-branding."));
    }

    void tabOrderAndFirstFocus()
    {
        MainWindow &main = freshMain();
        // The window is activated and waited on first, because QApplication::focusWidget reports
        // focus only once the window is active.
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QCOMPARE(QApplication::focusWidget(), &control<QWidget>(&main, "nameEdit"));
        // Each Tab press must move the focus one step along this fixed order, which starts from
        // the name field.
        for (const char *next : {"dayBox", "monthBox", "yearBox", "getReadingButton", "openButton"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), &control<QWidget>(&main, next));
        }
    }

    // Each row gives the input, the message expected (an empty message means the input is
    // accepted) and whether that message carries the stop icon. The rows test the Gregorian leap
    // rule: 1900 is a century not divisible by 400 and is refused, 2000 is accepted, 1996 is
    // accepted and 1901 is refused.
    void validation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("stopIcon");

        const QString dateMessage = QStringLiteral("Please Enter Correct Date Or Month!");
        // The message for the 31st of a thirty-day month differs from the February one only by the
        // blank before the "!".
        const QString shortMonth = QStringLiteral("Please Enter Correct Date Or Month !");
        // An empty name together with an impossible date yields only the name message, with the
        // stop icon, so the name is checked first.
        QTest::newRow("empty name before a bad date")
            << QString() << 31 << 2 << 1901 << QStringLiteral("Please Enter Your Name") << true;
        QTest::newRow("29 February 1900, a century") << "Asha" << 29 << 2 << 1900 << dateMessage << false;
        QTest::newRow("29 February 2000") << "Asha" << 29 << 2 << 2000 << QString() << false;
        QTest::newRow("29 February 1996") << "Asha" << 29 << 2 << 1996 << QString() << false;
        QTest::newRow("29 February 1901") << "Asha" << 29 << 2 << 1901 << dateMessage << false;
        QTest::newRow("30 February 2000") << "Asha" << 30 << 2 << 2000 << dateMessage << false;
        QTest::newRow("28 February 1901") << "Asha" << 28 << 2 << 1901 << QString() << false;
        QTest::newRow("31 April") << "Asha" << 31 << 4 << 1990 << shortMonth << false;
        QTest::newRow("31 June") << "Asha" << 31 << 6 << 1990 << shortMonth << false;
        QTest::newRow("31 September") << "Asha" << 31 << 9 << 1990 << shortMonth << false;
        QTest::newRow("31 November") << "Asha" << 31 << 11 << 1990 << shortMonth << false;
        QTest::newRow("30 April") << "Asha" << 30 << 4 << 1990 << QString() << false;
        QTest::newRow("31 May") << "Asha" << 31 << 5 << 1990 << QString() << false;
        QTest::newRow("31 December 2050") << "Asha" << 31 << 12 << 2050 << QString() << false;
        // A name made only of blanks is expected to pass the name check.
        QTest::newRow("a name of three blanks") << "   " << 1 << 1 << 1900 << QString() << false;
    }

    void validation()
    {
        QFETCH(QString, name);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, message);
        QFETCH(bool, stopIcon);

        MainWindow &main = freshMain();
        QApplication::setActiveWindow(&main);
        enterBirth(main, name, day, month, year);
        // The focus is placed on the year box beforehand, so the later checks can tell whether the
        // message moved it.
        control<QWidget>(&main, "yearBox").setFocus();
        // validateInput must return true exactly for the rows that expect no message.
        QCOMPARE(main.validateInput(), message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(m_desktop.messages.isEmpty());
            return;
        }
        QCOMPARE(m_desktop.messageTexts(), QStringList{message});
        QCOMPARE(m_desktop.messages[0].icon, stopIcon ? MessageIcon::Stop : MessageIcon::Information);
        QCOMPARE(m_desktop.messages[0].buttons, MessageButtons::Ok);
        // The name message puts the focus into the name; a date message leaves it.
        QCOMPARE(control<QWidget>(&main, "nameEdit").hasFocus(), stopIcon);
        QCOMPARE(control<QWidget>(&main, "yearBox").hasFocus(), !stopIcon);

        // A refused reading changes nothing.
        control<QPushButton>(&main, "getReadingButton").click();
        QCOMPARE(program().mainWindow(), &main);
        QVERIFY(!program().resultWindow());
        QCOMPARE(control<QLineEdit>(&main, "nameEdit").text(), name);
        // The box indices are derived from the entered values. For example, day 31, month 4 and
        // year 1990 give indices 30, 3 and 90.
        QCOMPARE(control<QComboBox>(&main, "dayBox").currentIndex(), day - 1);
        QCOMPARE(control<QComboBox>(&main, "monthBox").currentIndex(), month - 1);
        QCOMPARE(control<QComboBox>(&main, "yearBox").currentIndex(), year - 1900);
    }

    // Sends a drag-enter event and then a drop event that carry the URL of a local reading file.
    // The enter event must be accepted for the window to take the drop.
    void droppedReadingOpens()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("pisces.bsr")), "xjhxnU\r\n"));
        MainWindow &main = program().ensureMainWindow();
        main.show();
        QVERIFY(main.acceptDrops());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("pisces.bsr")))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&main, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&main, &drop);
        // Flushes deferred deletions, so that a window scheduled with deleteLater is destroyed
        // before the program's window pointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(control<QLabel>(program().resultWindow(), "sign").text(), QStringLiteral("Pisces"));
        QVERIFY(!program().mainWindow());
        QVERIFY(program().resultWindow()->isVisible());
    }

    // Tab 1 is the report page. After Back, the result window is gone and a main window is shown
    // again in its load-step state. The closing screen exists but stays hidden, and the program
    // has not finished.
    void backGivesAFreshMainWindow()
    {
        MainWindow &main = freshMain();
        enterBirth(main, QStringLiteral("Asha"), 22, 7, 1984);
        control<QPushButton>(&main, "getReadingButton").click();
        ResultWindow *result = program().resultWindow();
        control<QTabWidget>(result, "tabs").setCurrentIndex(1);
        QVERIFY(control<QWidget>(result, "reportPage").isVisible()
            && !control<QWidget>(result, "signPage").isVisible());
        control<QPushButton>(result, "backButton").click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!program().resultWindow());
        MainWindow *back = program().mainWindow();
        QVERIFY(back && back->isVisible());
        checkLoadStep(*back);
        QVERIFY(program().closingScreen() && !program().closingScreen()->isVisible());
        QVERIFY(!finished());

        // The next result window opens on its first tab again.
        enterBirth(*back, QStringLiteral("Asha"), 1, 1, 1990);
        control<QPushButton>(back, "getReadingButton").click();
        result = program().resultWindow();
        // A new result window starts on tab 0 even though the previous one was left on tab 1.
        QCOMPARE(control<QTabWidget>(result, "tabs").currentIndex(), 0);
        QVERIFY(control<QWidget>(result, "signPage").isVisible()
            && !control<QWidget>(result, "reportPage").isVisible());
        QVERIFY(!program().closingScreen()->isVisible());
    }

    // The bytes column is written only for the Written kind. The blocks column, when set, makes a
    // special file at the path instead, and an empty sign means the open must fail with "Please
    // Check The File.".
    void openCommand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<Blocking>>("blocks"); // made in place of the file
        QTest::addColumn<QString>("sign"); // empty: "Please Check The File."

        const auto written = FileKind::Written;
        const std::optional<Blocking> none;
        QTest::newRow("leo.bsr") << "leo.bsr" << written << QByteArray("tjQ\r\n") << none << "Leo";
        // A second line after the first still reads as the same sign as a single-line file.
        QTest::newRow("several lines")
            << "lines.bsr" << written << QByteArray("tjQ\r\nfxnuNA\r\n") << none << "Leo";
        QTest::newRow("readingbsr, no dot")
            << "readingbsr" << written << QByteArray("xjhxnU\r\n") << none << "Pisces";
        // The extension is matched case by case, so ".BSR" is refused while a name with no dot at
        // all is accepted.
        QTest::newRow("reading.BSR") << "reading.BSR" << written << QByteArray("tjQ\r\n") << none << QString();
        QTest::newRow("no line end") << "bare.bsr" << written << QByteArray("tjQ") << none << "Leo";
        QTest::newRow("empty") << "empty.bsr" << written << QByteArray() << none << QString();
        QTest::newRow("garbage") << "junk.bsr" << written << QByteArray("\x89PNG\r\n\x1a\n\x00\x00", 10) << none
                                 << QString();
        QTest::newRow("lower-case sign")
            << "lower.bsr" << written << QByteArray("tjq\r\n") << none << QString();
        QTest::newRow("vanished") << "vanished.bsr" << FileKind::Missing << QByteArray() << none << QString();
        // A file of 1 << 30 bytes, that is 1073741824, made by resizing alone, so no data is
        // written.
        QTest::newRow("a gibibyte, sparse")
            << "huge.bsr" << FileKind::HugeSparse << QByteArray() << none << QString();
        // Refused at once, never waited on.
        QTest::newRow("a FIFO with no writer")
            << "fifo.bsr" << FileKind::Missing << QByteArray() << std::optional(Blocking::Fifo) << QString();
        QTest::newRow("a FIFO whose writer never writes") << "silent.bsr" << FileKind::Missing << QByteArray()
                                                          << std::optional(Blocking::SilentFifo) << QString();
        QTest::newRow("a link to a terminal device")
            << "tty.bsr" << FileKind::Missing << QByteArray() << std::optional(Blocking::Terminal) << QString();
    }

    // Builds the file the open dialog will hand back, queues its path in m_desktop.openPaths and
    // clicks Open. It then checks either the refusal or a visible result window showing the
    // expected sign.
    void openCommand()
    {
        QFETCH(QString, name);
        QFETCH(FileKind, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<Blocking>, blocks);
        QFETCH(QString, sign);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        std::optional<BlockingFile> blocking;
        switch (kind) {
        case FileKind::Written:
            QVERIFY(writeFile(path, bytes));
            break;
        case FileKind::HugeSparse: {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(1) << 30));
            break;
        }
        case FileKind::Missing:
            break;
        }
        // made() must succeed, or the row would test a missing file rather than a blocking one.
        if (blocks)
            QVERIFY(blocking.emplace(path, *blocks).made());

        MainWindow &main = program().ensureMainWindow();
        main.show();
        m_desktop.openPaths = {path};
        {
            // The guard lives only around the click. It is given 5 when a blocking file is in
            // place and 0 otherwise.
            const NoWaitGuard guard(blocking ? 5 : 0);
            control<QPushButton>(&main, "openButton").click();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Exactly one open dialog, with this title and filter, must have been asked for on each
        // row.
        QCOMPARE(m_desktop.openDialogs.size(), 1);
        QCOMPARE(m_desktop.openDialogs[0].title, QStringLiteral("Select the source file"));
        QCOMPARE(m_desktop.openDialogs[0].filter, QStringLiteral("Karunel (*.bsr)"));
        // On refusal the main window stays and neither a result window nor a closing screen is
        // made.
        if (sign.isEmpty()) {
            QCOMPARE(m_desktop.messageTexts(), QStringList{"Please Check The File."});
            QCOMPARE(m_desktop.messages[0].icon, MessageIcon::Stop);
            QCOMPARE(program().mainWindow(), &main);
            QVERIFY(!program().resultWindow());
            QVERIFY(!program().closingScreen());
            return;
        }
        QVERIFY(m_desktop.messages.isEmpty());
        QVERIFY(!program().mainWindow());
        QVERIFY(program().resultWindow() && program().resultWindow()->isVisible());
        QCOMPARE(control<QLabel>(program().resultWindow(), "sign").text(), sign);
        // On success the main window is gone and the closing screen exists but stays hidden.
        QVERIFY(!program().closingScreen()->isVisible());

        // The result window keeps the reading it was handed: saved, it is the sign read.
        const QString again = dir.filePath(QStringLiteral("again.bsr"));
        // Saving again through the result window must write exactly the bytes of a saved reading
        // for the sign that was read.
        m_desktop.savePaths = {again};
        control<QPushButton>(program().resultWindow(), "saveButton").click();
        QCOMPARE(contentOf(again), savedReadingBytes(sign));
    }

    // This test queues no open path, so the open dialog hands back nothing and the program must
    // show no message and keep the same main window.
    void cancelledOpenChangesNothing()
    {
        MainWindow &main = program().ensureMainWindow();
        main.show();
        control<QPushButton>(&main, "openButton").click();
        QVERIFY(m_desktop.messages.isEmpty());
        QCOMPARE(program().mainWindow(), &main);
        QVERIFY(!program().resultWindow());
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test. The .moc include that
// follows is needed because Q_OBJECT is declared inside this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
