// A reading from outside the windows: named on the command line or dropped on the main
// window; and a reading going out: printed or exported as PDF.
#include "../support/blocking_files.h"
#include "../support/files.h"
#include "../support/handing_over.h"
#include "../support/program_test.h"
#include "../support/read_only.h"
#include "../support/test_windows.h"

#include "clickable_label.h"
#include "frm_about.h"
#include "print_module.h"
#include "print_view.h"
#include "qt_desktop.h"
#include "settings_store.h"
#include "single_instance.h"
#include "start_up.h"
#include "sun_sign.h"
#include "web_links.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <optional>

using namespace karunel;

namespace {
// What the running instance shows when a reading comes.
enum class Shown { Main, Result, Closing };
// The dialog or box that is up when a reading comes, and what it is over.
enum class Modal { OpenDialog, AboutWindow, MessageBox, SaveDialog };
} // namespace
// Registering both enums with the meta-type system lets QTest columns hold them, as
// QTest::addColumn and QFETCH need.
Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(Modal)

namespace {

// Runs the pdftotext tool with "-" so the text comes on standard output, then collapses every run
// of whitespace to one space so that phrases broken over lines still match. If the tool cannot
// start or runs past 30 seconds, the output is empty or partial and the caller's checks fail.
QString pdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

} // namespace

// Each slot runs on ProgramTest's fixture, reading m_desktop afterwards for the message boxes,
// prints, save dialogs and opened URLs it expects.
class OutsideTest : public ProgramTest {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test-only locations, so settings written here stay apart
    // from a user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        ProgramTest::init();
        // Removing the settings file gives each slot a fresh start, so a setting written by one
        // slot, such as Duration in the reminder test, cannot carry into the next.
        QFile::remove(settingsFilePath());
    }

    void commandLineOpensTheReading_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<Blocking>>("blocks"); // instead of the bytes
        QTest::addColumn<QString>("sign");
        // An empty optional, so the first three rows write their bytes as a plain file.
        const std::optional<Blocking> file;
        QTest::newRow("a saved reading") << "leo.bsr" << QByteArray("tjQ\r\n") << file << "Leo";
        // Same bytes as the Leo row, refused: here only the file name differs.
        QTest::newRow("not a reading") << "leo.txt" << QByteArray("tjQ\r\n") << file << QString();
        // The length is given explicitly because the first byte is a NUL, which would otherwise
        // end the literal.
        QTest::newRow("garbage") << "junk.bsr" << QByteArray("\x00\x01\x02", 3) << file << QString();
        // Refused at once, never waited on.
        QTest::newRow("a FIFO with no writer")
            << "fifo.bsr" << QByteArray() << std::optional(Blocking::Fifo) << QString();
        QTest::newRow("a FIFO whose writer never writes")
            << "silent.bsr" << QByteArray() << std::optional(Blocking::SilentFifo) << QString();
        QTest::newRow("a link to a terminal device")
            << "tty.bsr" << QByteArray() << std::optional(Blocking::Terminal) << QString();
    }

    // Writes the row's file, or makes its blocking file, then runs StartUp with that path and
    // checks whether the result window or the refusal box came.
    void commandLineOpensTheReading()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<Blocking>, blocks);
        QFETCH(QString, sign);
        QTemporaryDir dir;
        std::optional<BlockingFile> blocking;
        // The BlockingFile is emplaced into the optional so that it outlives the StartUp call
        // below.
        if (blocks)
            QVERIFY(blocking.emplace(dir.filePath(name), *blocks).made());
        else
            QVERIFY(writeFile(dir.filePath(name), bytes));
        // The lock file sits in the temporary directory, and instance.release() at the end of the
        // slot gives it up.
        SingleInstance instance(dir.filePath(QStringLiteral("Karunel.lock")));
        forms::loadMain(); // made beforehand, so that the guard times the reading alone
        {
            // Scoped so the guard covers StartUp alone and ends before the checks below.
            const NoWaitGuard guard(blocking ? 5 : 0);
            StartUp(instance, dir.filePath(name));
        }
        // Flushes deferred deletions so that windows closed during StartUp are gone before forms
        // is asked for them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // An empty sign marks a refused file: one box, the main window left up and no result
        // window. Otherwise the result window replaces the main window and the closing screen
        // stays hidden.
        if (sign.isEmpty()) {
            QCOMPARE(m_desktop.messageTexts(), QStringList{"Please Check The File."});
            QVERIFY(forms::mainWindow() && forms::mainWindow()->isVisible());
            QVERIFY(!forms::resultWindow());
        } else {
            QVERIFY(m_desktop.messages.isEmpty());
            QVERIFY(!forms::mainWindow());
            QCOMPARE(control<QLabel>(forms::resultWindow(), "lblResult0").text(), sign);
            QVERIFY(!forms::closingScreen()->isVisible());
        }
        instance.release();
    }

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
        // The "junk" rows hold no reading, so the refusal box must come and what was shown must
        // stay as it was.
        QTest::newRow("no reading, over the main window") << Shown::Main << QByteArray("junk") << false;
        QTest::newRow("no reading, over another reading") << Shown::Result << QByteArray("junk") << false;
    }

    // Puts the running instance into the row's state, then calls forms::openReading directly, as
    // the handoff's signal would.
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
            forms::loadMain().show();
            break;
        case Shown::Result:
            shownReading(QStringLiteral("Virgo"));
            break;
        // The closing screen comes from closing the main window after showing it.
        case Shown::Closing:
            forms::loadMain().show();
            forms::mainWindow()->close();
            break;
        }
        // The main window closed for the Closing row must be deleted before openReading looks for
        // it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        forms::openReading(path);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // On refusal only what was up stays: the main window exists only in the Main row and the
        // result window only in the Result row, and comparing with shown checks both.
        if (!opens) {
            QCOMPARE(m_desktop.messageTexts(), QStringList{"Please Check The File."});
            QCOMPARE(bool(forms::mainWindow()), shown == Shown::Main);
            QCOMPARE(bool(forms::resultWindow()), shown == Shown::Result);
            return;
        }
        QVERIFY(m_desktop.messages.isEmpty());
        QVERIFY(!forms::mainWindow());
        QVERIFY(forms::resultWindow() && forms::resultWindow()->isVisible());
        QCOMPARE(control<QLabel>(forms::resultWindow(), "lblResult0").text(), QStringLiteral("Leo"));
        // The closing screen is absent in the Main and Result rows and present but hidden in the
        // Closing row, so both states pass.
        QVERIFY(!forms::closingScreen() || !forms::closingScreen()->isVisible());
        // exitStatus stays unset: opening over the closing screen did not end the program.
        QVERIFY(!m_desktop.exitStatus);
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

    // The real desktop makes each dialog run its own nested event loop. A zero-delay timer fires
    // inside that loop, hands the reading over through running.socket and records whether the
    // dialog and the shown window are still there. The guard then closes the dialog, its loop
    // returns and the reading must open afterwards.
    void aHandedOverReadingWaitsForTheDialogToGo()
    {
        QFETCH(Modal, modal);
        // The real dialogs and boxes: each is closed below, once the reading has come.
        QtDesktop real;
        setDesktop(&real);
        // Restores the recording desktop even when a QVERIFY returns early, so later slots get no
        // real dialogs.
        const auto recordingAgain = qScopeGuard([this] { setDesktop(&m_desktop); });
        const ListeningHandoff running;
        QVERIFY(running.listening);
        // The handoff's signal goes straight to openReading, so a handed-over path opens as in
        // aHandedOverReadingOpensOverWhatIsShown.
        connect(&running.handoff, &ReadingHandoff::readingHandedOver, &running.handoff, &forms::openReading);
        const QString reading = running.dir.filePath(QStringLiteral("leo.bsr"));
        QVERIFY(writeFile(reading, "tjQ\r\n"));
        QWidget *shown = modal == Modal::SaveDialog
            ? static_cast<QWidget *>(&shownReading(QStringLiteral("Virgo")))
            : &forms::loadMain();
        shown->show();
        QApplication::setActiveWindow(shown);
        // The window must be active before the click below opens its dialog over it.
        QVERIFY(QTest::qWaitForWindowActive(shown));

        bool taken = false;
        bool waited = false;
        // A zero-delay timer runs only once an event loop spins, and the click below blocks in the
        // dialog's loop, so this lambda runs while the dialog is up.
        QTimer::singleShot(0, this, [&] {
            // A QPointer, so that if the reading deleted the dialog with its window, dialog reads
            // null and waited is false instead of touching freed memory.
            const QPointer<QWidget> dialog = QApplication::activeModalWidget();
            // Rejects the dialog when the lambda leaves, even after a failing QTRY_VERIFY, so that
            // the click's loop returns and the slot can go on.
            const auto close = qScopeGuard([&] {
                if (auto *box = qobject_cast<QDialog *>(dialog.data()))
                    box->reject();
            });
            auto handing = handOverElsewhere(running.socket, reading);
            // QTRY_VERIFY spins events, which lets the running handoff accept and answer the
            // connection from inside the dialog's loop.
            QTRY_VERIFY(isOver(handing));
            taken = handing.get();
            QCoreApplication::processEvents(); // whatever taking it set going
            // For the save dialog the Virgo reading must still be current; for the others the main
            // window must still be up, with no result window.
            const bool shownStays = modal == Modal::SaveDialog
                ? readingState().sign == QStringLiteral("Virgo") && forms::resultWindow()
                : forms::mainWindow() && !forms::resultWindow();
            waited = dialog && dialog->isVisible() && shownStays;
        });
        // Each click or trigger opens the row's modal and returns only after the lambda's guard
        // has closed it.
        switch (modal) {
        case Modal::OpenDialog:
            control<QPushButton>(shown, "cmdOpen").click();
            break;
        case Modal::AboutWindow:
            control<QAction>(shown, "mnuAbout").trigger();
            break;
        case Modal::MessageBox:
            control<QPushButton>(shown, "cmdProceed").click(); // no name typed
            break;
        case Modal::SaveDialog:
            control<QPushButton>(shown, "cmdSave").click();
            break;
        }
        QVERIFY(taken);
        QVERIFY(waited);
        // QTRY because the reading opens from events that run only after the dialog has gone.
        QTRY_VERIFY(forms::resultWindow() && readingState().sign == QStringLiteral("Leo"));
        QCOMPARE(control<QLabel>(forms::resultWindow(), "lblResult0").text(), QStringLiteral("Leo"));
        QVERIFY(!forms::mainWindow());
    }

    // The update reminder comes before the main window; a reading handed over meanwhile is
    // taken at once and opens once the main window is up.
    void aReadingHandedOverDuringTheReminderOpensAfterIt()
    {
        QTemporaryDir dir;
        const QString reading = dir.filePath(QStringLiteral("leo.bsr"));
        QVERIFY(writeFile(reading, "tjQ\r\n"));
        SingleInstance instance(dir.filePath(QStringLiteral("Karunel.lock")));
        ReadingHandoff handoff(instance.socketPath());
        // This stored setting makes StartUp show the update reminder box, during which m_desktop
        // runs whileMessageShows.
        QVERIFY(WriteStoredSetting(QStringLiteral("Duration"), QStringLiteral("2026-11-01"))); // due
        bool taken = false;
        // Starts true, so the check below fails if the hook never ran.
        bool openedDuringTheReminder = true;
        // Runs while the reminder shows: hands the reading over, lets pending events run and
        // records whether a result window has already come.
        m_desktop.whileMessageShows = [&] {
            auto handing = handOverElsewhere(instance.socketPath(), reading);
            QTRY_VERIFY(isOver(handing));
            taken = handing.get();
            QCoreApplication::processEvents();
            openedDuringTheReminder = forms::resultWindow() != nullptr;
        };

        // No path on the command line; the handoff is passed to StartUp, so the reading can only
        // come through it.
        StartUp(instance, {}, &handoff);
        QVERIFY(m_desktop.messages[0].text.startsWith(QStringLiteral("There maybe an update")));
        QVERIFY(taken);
        // Taken during the box but not opened there; it opens once the main window exists.
        QVERIFY(!openedDuringTheReminder);
        QTRY_VERIFY(forms::resultWindow() && forms::resultWindow()->isVisible());
        QCOMPARE(control<QLabel>(forms::resultWindow(), "lblResult0").text(), QStringLiteral("Leo"));
        QVERIFY(!forms::mainWindow());
        instance.release();
    }

    // A start that hands over a file holding no reading has its answer, and its connection is
    // closed, before the running instance says to check the file.
    void aRefusedReadingsStartIsLetGoBeforeTheBox()
    {
        const ListeningHandoff running;
        QVERIFY(running.listening);
        connect(&running.handoff, &ReadingHandoff::readingHandedOver, &running.handoff, &forms::openReading);
        const QString junk = running.dir.filePath(QStringLiteral("junk.bsr"));
        QVERIFY(writeFile(junk, "junk"));
        forms::loadMain().show();
        // Sockets only: the box itself may open files (an icon cache, say).
        const auto openSockets = [] {
            const QDir descriptors(QStringLiteral("/proc/self/fd"));
            qsizetype sockets = 0;
            // Those links point at no real file, and QDir lists such broken links only with
            // QDir::System.
            for (const QFileInfo &descriptor : descriptors.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
                sockets += descriptor.symLinkTarget().contains(QStringLiteral("socket:")) ? 1 : 0;
            return sockets;
        };
        // The count while the running handoff listens, before any start connects.
        const auto before = openSockets();
        std::optional<qsizetype> duringTheBox;

        // handOverElsewhere returns at once with something that can be waited on, so the start
        // runs alongside this thread's event loop.
        auto handing = handOverElsewhere(running.socket, junk);
        // The start has its answer before the box, so it has let go of its end by then too.
        m_desktop.whileMessageShows = [&] {
            // Blocks until the start has its answer; the box must come only after that.
            handing.wait();
            duringTheBox = openSockets();
        };
        QTRY_VERIFY(isOver(handing));
        QVERIFY(handing.get());
        QTRY_COMPARE(m_desktop.messageTexts(), QStringList{"Please Check The File."});
        // The same count as before: the connection's socket was closed before the box came.
        QCOMPARE(duringTheBox, std::optional(before));
    }

    void droppedReadingOpens()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("pisces.bsr")), "xjhxnU\r\n"));
        frmMain &main = forms::loadMain();
        main.show();
        QVERIFY(main.acceptDrops());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("pisces.bsr")))});
        // The main window must accept a drag that carries a local file URL; the drop is sent right
        // after.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&main, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&main, &drop);
        // The main window is deleted later, so deferred deletions are flushed before
        // forms::mainWindow() is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(readingState().sign, QStringLiteral("Pisces"));
        QVERIFY(!forms::mainWindow());
        QVERIFY(forms::resultWindow()->isVisible());
    }

    void fileMenuOffersPrintAndPdf()
    {
        frmKarunelResult &result = shownReading(QStringLiteral("Leo"));
        QStringList items;
        QList<QChar> mnemonics;
        for (QAction *action : control<QMenu>(&result, "mnuFile").actions()) {
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
            // The letter after the first '&' is the item's access key, lowered so that case cannot
            // hide a clash.
            const qsizetype amp = action->text().indexOf(QLatin1Char('&'));
            if (amp >= 0)
                mnemonics << action->text().at(amp + 1).toLower();
        }
        QCOMPARE(items, (QStringList{"&Back", "&Print Reading...", "Export as P&DF...", "-", "E&xit"}));
        // A set as large as the list means no two items share an access key.
        QCOMPARE(QSet<QChar>(mnemonics.begin(), mnemonics.end()).size(), mnemonics.size());
    }

    void printedReadingHoldsBothTabs()
    {
        frmKarunelResult &result = shownReading(QStringLiteral("Aries"));
        control<QAction>(&result, "mnuPrint").trigger();
        // One print job, whose text m_desktop.printed holds.
        QCOMPARE(m_desktop.printed.size(), 1);
        const QString text = m_desktop.printed[0];
        for (const char *part : {"Sun Sign Details", "Ruling Planet", "Mars", "Leo, Sagittarius",
                 "You may be pioneers in your fields", "Karunel Results", "Benefits of Rudraksh",
                 "Three Mukhi Rudraksha", "Rituals To Wear"})
            QVERIFY2(text.contains(QLatin1String(part)), part);
    }

    // The print dialog comes from the print module, and Qt's print support with it: loaded on
    // the first print, never at start.
    void printDialogComesFromItsModule()
    {
        // /proc/self/maps lists every library mapped into this process, so it shows whether Qt's
        // print support has been loaded.
        const auto printSupportLoaded = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
        };
        QVERIFY(!printSupportLoaded());
        // A directory list that holds no module gives an empty result.
        QVERIFY(!loadPrintModule({QStringLiteral("/nonexistent")}));
        // The directories are tried in order, so the module is found in the second.
        const PrintWithDialog print =
            loadPrintModule({QStringLiteral("/nonexistent"), QStringLiteral(KARUNEL_TEST_PRINT_MODULE_DIR)});
        QVERIFY(print);
        QVERIFY(printSupportLoaded());

        QString dialogClass;
        // print runs the dialog modally and blocks, so a timer polling every 10 ms records and
        // closes whatever modal widget appears.
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                dialogClass = QString::fromLatin1(dialog->metaObject()->className());
                dialog->close();
            }
        });
        closer.start(10);
        const QTextDocument document(QStringLiteral("Karunel"));
        // Closing the dialog counts as a cancel, so print returns false.
        QVERIFY(!print(document, QPageSize(QPageSize::A4), nullptr)); // cancelled
        QCOMPARE(dialogClass, QStringLiteral("QPrintDialog"));
    }

    void paperColoursAreDark()
    {
        const auto document = printableReading(sunSignTable()[4], QStringLiteral("Leo"));
        int pictures = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                pictures += format.isImageFormat();
                // Only fragments that set a foreground are checked; QColor's HSL lightness runs
                // from 0 to 255, and each colour set must stay below 110 on it.
                if (format.hasProperty(QTextFormat::ForegroundBrush))
                    QVERIFY2(format.foreground().color().lightness() < 110,
                        qPrintable(it.fragment().text().left(40)));
            }
        }
        QCOMPARE(pictures, 3); // the sign, then Three and Twelve Mukhi
    }

    void pdfExportHoldsTheReading()
    {
        frmKarunelResult &result = shownReading(QStringLiteral("Aries"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aries.pdf"));
        // The save dialog answers with this path.
        m_desktop.savePaths = {path};
        control<QAction>(&result, "mnuExportPdf").trigger();
        QVERIFY(m_desktop.messages.isEmpty());
        QCOMPARE(m_desktop.saveDialogs[0].defaultSuffix, QStringLiteral("pdf"));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Every PDF begins with "%PDF-".
        QVERIFY(pdf.read(5) == "%PDF-");
        const QString text = pdfText(path);
        for (const char *part : {"Sun Sign Details", "Aries", "Diamond", "You may be arrogant and domineering.",
                 "Karunel Results", "Three Mukhi Rudraksha", "God Agni"})
            QVERIFY2(text.contains(QLatin1String(part)), part);
    }

    void failedPdfExportKeepsTheOldFile()
    {
        frmKarunelResult &result = shownReading(QStringLiteral("Aries"));
        QTemporaryDir dir;
        const QString old = dir.filePath(QStringLiteral("old.pdf"));
        QVERIFY(writeFile(old, "%PDF-1.4 an earlier export"));
        // One answer per export: the first names a file in a directory that does not exist, the
        // second the old file once its directory is made read-only.
        m_desktop.savePaths = {dir.filePath(QStringLiteral("gone/new.pdf")), old};
        auto &exportPdf = control<QAction>(&result, "mnuExportPdf");
        exportPdf.trigger();
        // The directory is read-only only between the two triggers; false gives writing back so
        // QTemporaryDir can remove it.
        QVERIFY(makeUnwritable(dir.path()));
        exportPdf.trigger();
        QVERIFY(makeUnwritable(dir.path(), false));

        // Each failed export shows its own Stop box.
        QCOMPARE(m_desktop.messages.size(), 2);
        for (const auto &message : m_desktop.messages) {
            QVERIFY(message.text.startsWith(QStringLiteral("The reading could not be exported")));
            QCOMPARE(message.icon, MessageIcon::Stop);
        }
        // The old file is unchanged, so the failed second export left it in place.
        QCOMPARE(contentOf(old), QByteArray("%PDF-1.4 an earlier export"));
    }

    void everyControlHasAnAccessibleName()
    {
        frmKarunelResult &result = shownReading(QStringLiteral("Taurus"));
        frmMain &main = forms::loadMain();
        frmClosing &closing = forms::loadClosing();
        frmAbout about;
        for (QWidget *window : std::initializer_list<QWidget *>{&main, &result, &closing, &about}) {
            for (QWidget *control : window->findChildren<QWidget *>()) {
                // The program's own controls carry names; Qt's inner parts start with "qt_".
                if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))
                    || control->objectName() == QLatin1String("client") || qobject_cast<QMenu *>(control))
                    continue; // a menu is named by its title in the menu bar
                // Each remaining control must have an interface with a non-empty name; a failure
                // names the control.
                QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
                QVERIFY(accessible);
                QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
            }
        }
        // The value labels are heard with their captions.
        auto &element = control<QLabel>(&result, "lblResult1");
        // For Taurus the element label's name joins the caption and its value.
        QCOMPARE(QAccessible::queryAccessibleInterface(&element)->text(QAccessible::Name),
            QStringLiteral("Element: Earth"));
        auto &people = control<QLabel>(&result, "lblResult9");
        // Built from the label's own text, so the check holds whatever person is shown.
        QCOMPARE(QAccessible::queryAccessibleInterface(&people)->text(QAccessible::Name),
            QStringLiteral("Famous Person: ") + people.text());
    }

    void linksCanBePressedWithoutAMouse()
    {
        frmMain &main = forms::loadMain();
        // Label14 on the main window presents itself as a link to assistive tools.
        QAccessibleInterface *link = QAccessible::queryAccessibleInterface(&control<QWidget>(&main, "Label14"));
        QCOMPARE(link->role(), QAccessible::Link);
        QVERIFY(link->actionInterface());
        // The press action, with no mouse, must open the home page through the desktop, seen in
        // m_desktop.openedUrls.
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_desktop.openedUrls, QList<QUrl>{QUrl(webAddress(WebPage::Home))});
    }

    void reportPicturesNameTheirBead()
    {
        frmKarunelResult &result = shownReading(QStringLiteral("Gemini"));
        QStringList alternatives;
        // Walks the report document in RTB and collects each picture's ImageAltText in document
        // order.
        for (QTextBlock block = control<QTextEdit>(&result, "RTB").document()->begin(); block.isValid();
             block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    alternatives << it.fragment().charFormat().property(QTextFormat::ImageAltText).toString();
        // Gemini's report holds two bead pictures, in this order.
        QCOMPARE(alternatives, (QStringList{"Four Mukhi Rudraksha", "Six Mukhi Rudraksha"}));
    }

    void picturesHaveSourcesTwiceTheirSize()
    {
        frmKarunelResult &result = shownReading(QStringLiteral("Gemini"));
        // The sign label shows 200 by 200 device-independent pixels, so a source at least 400 wide
        // gives two image pixels per shown pixel.
        QCOMPARE(control<QLabel>(&result, "picSunSign").pixmap().deviceIndependentSize(), QSizeF(200, 200));
        QVERIFY(QImage(QStringLiteral(":/signs/gemini.jpg")).width() >= 400);
        QVERIFY(QImage(QStringLiteral(":/signs/placeholder.jpg")).width() >= 400);
        // Bead pictures 0 to 14 each need a source at least 200 pixels wide.
        for (int bead = 0; bead < 15; ++bead)
            QVERIFY(QImage(QStringLiteral(":/beads/%1.jpg").arg(bead)).width() >= 200);
    }
};

// QTEST_MAIN creates the application and runs every private slot; the .moc include supplies the
// meta-object code that Q_OBJECT needs in a .cpp file.
QTEST_MAIN(OutsideTest)
#include "outside_test.moc"
