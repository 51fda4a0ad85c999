// Saving a reading from the result window and opening one from the main window.
#include "../support/blocking_files.h"
#include "../support/files.h"
#include "../support/program_test.h"
#include "../support/read_only.h"
#include "../support/test_windows.h"

#include "qt_desktop.h"
#include "saved_reading.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <optional>
#include <sys/resource.h>

using namespace karunel;

namespace {

// How a save goes wrong after the person has chosen where to save.
enum class SaveFailure { FolderGone, DiskFull, TargetIsAFolder, FolderMadeReadOnly };

// What the open dialog hands over.
enum class FileKind { Written, Missing, HugeSparse };

// Every write past `bytes` bytes fails for as long as this lives, as on a full disk; root
// cannot get round it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of the signal's
        // default action, which ends the process and would take the whole test run with it.
        std::signal(SIGXFSZ, SIG_IGN);
        // The old limits are kept so that the destructor can put them back for the rows and tests
        // that run afterwards.
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit tiny = m_before;
        // Only the soft limit is lowered. The hard limit stays as it was, which lets the
        // destructor raise the soft limit back again without privileges.
        tiny.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }
    // Copying is deleted so that the saved limits are restored by one object only, and only once.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before{};
};

} // namespace

// Declaring the enums as metatypes lets QTest::addColumn and QFETCH store them in the data tables.
Q_DECLARE_METATYPE(SaveFailure)
Q_DECLARE_METATYPE(FileKind)

class SavedReadingsTest : public ProgramTest {
    Q_OBJECT

private slots:
    // The same path is answered to two save dialogs in turn. The file must then hold the same
    // bytes after each save, and the result window must stay current and shown.
    void saveWritesTheScrambledSign()
    {
        ResultWindow &result = shownReading(QStringLiteral("Leo"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("asha.bsr"));
        // The fake desktop answers each save dialog with the next entry of this list, so two
        // clicks need two entries.
        m_desktop.savePaths = {path, path};
        auto &save = control<QPushButton>(&result, "saveButton");
        save.click();
        QCOMPARE(contentOf(path), QByteArray("tjQ\r\n"));
        save.click(); // a second save of the same reading is identical
        QCOMPARE(contentOf(path), QByteArray("tjQ\r\n"));

        // Each dialog shown is recorded with its title, filter and default suffix.
        QCOMPARE(m_desktop.saveDialogs.size(), 2);
        QCOMPARE(m_desktop.saveDialogs[0].title, QStringLiteral("Karunel"));
        QCOMPARE(m_desktop.saveDialogs[0].filter, QStringLiteral("Karunel (*.bsr)"));
        QCOMPARE(m_desktop.saveDialogs[0].defaultSuffix, QStringLiteral("bsr"));
        QVERIFY(m_desktop.messages.isEmpty());
        QCOMPARE(forms::resultWindow(), &result);
        QVERIFY(result.isVisible());
    }

    void cancelledSaveWritesNothing()
    {
        // A reading saved once, then another reading whose save is cancelled: the file of
        // the first stays as it was, and nothing else appears beside it.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("asha.bsr"));
        // Only one answer is queued, so the second dialog finds the list used up and cancels, as
        // the comment on the second click says.
        m_desktop.savePaths = {path};
        control<QPushButton>(&shownReading(QStringLiteral("Leo")), "saveButton").click();
        ResultWindow &result = shownReading(QStringLiteral("Aries"));
        control<QPushButton>(&result, "saveButton").click(); // the fake dialog answers with a cancel

        QCOMPARE(m_desktop.saveDialogs.size(), 2);
        QCOMPARE(contentOf(path), QByteArray("tjQ\r\n"));
        // QDir::Hidden is included so that a dot-named temporary file left behind would also show
        // up in the listing.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"asha.bsr"});
        QVERIFY(m_desktop.messages.isEmpty());
        QVERIFY(result.isVisible());
    }

    void failedSaveKeepsTheOldFileAndSaysSo_data()
    {
        QTest::addColumn<SaveFailure>("failure");
        QTest::newRow("folder gone") << SaveFailure::FolderGone;
        QTest::newRow("disk full while writing") << SaveFailure::DiskFull;
        QTest::newRow("target is a folder") << SaveFailure::TargetIsAFolder;
        QTest::newRow("folder made read-only while the dialog was open") << SaveFailure::FolderMadeReadOnly;
    }

    // Each row makes one save fail after the destination was chosen. The old file must keep its
    // bytes, one Stop message must appear, and the folder must end up with old.bsr alone.
    void failedSaveKeepsTheOldFileAndSaysSo()
    {
        QFETCH(SaveFailure, failure);
        ResultWindow &result = shownReading(QStringLiteral("Aries"));
        QTemporaryDir dir;
        // The old file is the target itself in the disk-full and read-only rows, so those rows
        // check that a failed save does not truncate it. In the other rows it only stands beside
        // the new path.
        const QString old = dir.filePath(QStringLiteral("old.bsr"));
        QVERIFY(writeFile(old, "tjQ\r\n"));
        QString path = old;
        switch (failure) {
        case SaveFailure::FolderGone:
            // The parent folder of this path is never created.
            path = dir.filePath(QStringLiteral("no such folder/new.bsr"));
            break;
        case SaveFailure::TargetIsAFolder:
            path = dir.filePath(QStringLiteral("taken.bsr"));
            // A directory is made under the very name the save will aim at.
            QVERIFY(QDir().mkpath(path));
            break;
        case SaveFailure::FolderMadeReadOnly:
            // The callback runs while the fake dialog is up, so the folder turns read-only between
            // the choice and the write. It captures dir by reference, which holds because dir
            // outlives the click.
            m_desktop.whileDialogShows = [&] { QVERIFY(makeUnwritable(dir.path())); };
            break;
        case SaveFailure::DiskFull:
            break;
        }
        m_desktop.savePaths = {path};
        {
            // The limit lives only for the disk-full row and ends with this block, so contentOf
            // and the folder listing below can read and write normally.
            std::optional<FileSizeLimit> full;
            if (failure == SaveFailure::DiskFull)
                full.emplace(2);
            control<QPushButton>(&result, "saveButton").click();
        }
        // Passing false undoes the read-only state, so QTemporaryDir can remove the folder when
        // the test ends.
        if (failure == SaveFailure::FolderMadeReadOnly)
            QVERIFY(makeUnwritable(dir.path(), false));

        QCOMPARE(contentOf(old), QByteArray("tjQ\r\n"));
        QCOMPARE(m_desktop.messages.size(), 1);
        QVERIFY(m_desktop.messages[0].text.startsWith(QStringLiteral("The reading could not be saved")));
        QCOMPARE(m_desktop.messages[0].icon, MessageIcon::Stop);
        QVERIFY(result.isVisible());
        const QStringList leftovers = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(leftovers, QStringList{"old.bsr"}); // no temporary file left behind
    }

    void openCommand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<Blocking>>("blocks"); // made in place of the file
        QTest::addColumn<QString>("sign"); // empty: "Please Check The File."

        const auto written = FileKind::Written;
        const std::optional<Blocking> none;
        // Each row names the file the dialog returns. An empty sign means the open must be refused
        // with "Please Check The File." and leave the main window as it was.
        QTest::newRow("leo.bsr") << "leo.bsr" << written << QByteArray("tjQ\r\n") << none << "Leo";
        QTest::newRow("several lines")
            << "lines.bsr" << written << QByteArray("tjQ\r\nfxnuNA\r\n") << none << "Leo";
        // A file with no dot at all is expected to open.
        QTest::newRow("readingbsr, no dot")
            << "readingbsr" << written << QByteArray("xjhxnU\r\n") << none << "Pisces";
        // The same bytes as the first row, but with an upper-case suffix, are expected to be
        // refused.
        QTest::newRow("reading.BSR") << "reading.BSR" << written << QByteArray("tjQ\r\n") << none << QString();
        // Content without the trailing CR LF is still expected to open.
        QTest::newRow("no line end") << "bare.bsr" << written << QByteArray("tjQ") << none << "Leo";
        QTest::newRow("empty") << "empty.bsr" << written << QByteArray() << none << QString();
        QTest::newRow("garbage") << "junk.bsr" << written << QByteArray("\x89PNG\r\n\x1a\n\x00\x00", 10) << none
                                 << QString();
        // Changing only the letter case of the content is expected to be refused.
        QTest::newRow("lower-case sign")
            << "lower.bsr" << written << QByteArray("tjq\r\n") << none << QString();
        // Nothing is created here, so the dialog hands back a path that does not exist.
        QTest::newRow("vanished") << "vanished.bsr" << FileKind::Missing << QByteArray() << none << QString();
        // A file of 1 << 30 = 1073741824 bytes.
        QTest::newRow("a gibibyte, sparse")
            << "huge.bsr" << FileKind::HugeSparse << QByteArray() << none << QString();
        // Refused at once, never waited on.
        QTest::newRow("a FIFO with no writer")
            << "fifo.bsr" << FileKind::Missing << QByteArray() << std::optional(Blocking::Fifo) << QString();
        // Blocking rows use Missing because BlockingFile makes its own object at the path.
        QTest::newRow("a FIFO whose writer never writes") << "silent.bsr" << FileKind::Missing << QByteArray()
                                                          << std::optional(Blocking::SilentFifo) << QString();
        QTest::newRow("a link to a terminal device")
            << "tty.bsr" << FileKind::Missing << QByteArray() << std::optional(Blocking::Terminal) << QString();
    }

    void openCommand()
    {
        QFETCH(QString, name);
        QFETCH(FileKind, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<Blocking>, blocks);
        QFETCH(QString, sign);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // Declared outside the switch so that the blocking object lasts through the click and is
        // torn down only when the test returns.
        std::optional<BlockingFile> blocking;
        switch (kind) {
        case FileKind::Written:
            QVERIFY(writeFile(path, bytes));
            break;
        case FileKind::HugeSparse: {
            QFile huge(path);
            // Resizing a freshly opened empty file to 2^30 bytes extends it without writing data,
            // so it can stay sparse on disk.
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(1) << 30));
            break;
        }
        case FileKind::Missing:
            break;
        }
        if (blocks)
            QVERIFY(blocking.emplace(path, *blocks).made());

        MainWindow &main = forms::loadMain();
        main.show();
        m_desktop.openPaths = {path};
        {
            // The guard covers the click alone, so the file setup above and the checks below fall
            // outside it. Blocking rows pass 5, the others 0.
            const NoWaitGuard guard(blocking ? 5 : 0);
            control<QPushButton>(&main, "openButton").click();
        }
        // Windows closed by the open may only have been scheduled with deleteLater. Flushing
        // DeferredDelete makes them really gone before forms:: is asked for them below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(m_desktop.openDialogs.size(), 1);
        QCOMPARE(m_desktop.openDialogs[0].title, QStringLiteral("Select the source file"));
        QCOMPARE(m_desktop.openDialogs[0].filter, QStringLiteral("Karunel (*.bsr)"));
        if (sign.isEmpty()) {
            QCOMPARE(m_desktop.messageTexts(), QStringList{"Please Check The File."});
            QCOMPARE(m_desktop.messages[0].icon, MessageIcon::Stop);
            QCOMPARE(forms::mainWindow(), &main);
            QVERIFY(!forms::resultWindow());
            QVERIFY(!forms::closingScreen());
            return;
        }
        QVERIFY(m_desktop.messages.isEmpty());
        QVERIFY(!forms::mainWindow());
        QVERIFY(forms::resultWindow() && forms::resultWindow()->isVisible());
        QCOMPARE(control<QLabel>(forms::resultWindow(), "sign").text(), sign);
        // The closing screen exists after a successful open but must stay hidden.
        QVERIFY(!forms::closingScreen()->isVisible());

        // The result window keeps the reading it was handed: saved, it is the sign read.
        const QString again = dir.filePath(QStringLiteral("again.bsr"));
        m_desktop.savePaths = {again};
        control<QPushButton>(forms::resultWindow(), "saveButton").click();
        // Saving right after an open must give savedReadingBytes(sign). For the "several lines"
        // row, that means the saved file holds only the sign's bytes, not both lines of the
        // source.
        QCOMPARE(contentOf(again), savedReadingBytes(sign));
    }

    void openDialogTakesATypedNameAsItStands_data()
    {
        QTest::addColumn<QStringList>("files"); // in the folder the dialog shows
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen"); // empty: the dialog says the file is not found

        // The file lacks the .bsr suffix, so the filter hides it, yet typing its exact name must
        // still choose it.
        QTest::newRow("readingbsr, hidden by the filter") << QStringList{"readingbsr"} << "readingbsr"
                                                          << "readingbsr";
        // When both files exist, the exact typed name wins over the suffixed one.
        QTest::newRow("readingbsr beside readingbsr.bsr")
            << QStringList{"readingbsr", "readingbsr.bsr"} << "readingbsr"
            << "readingbsr";
        // With no exact match, the default suffix is appended and the suffixed file is chosen.
        QTest::newRow("a name without its suffix") << QStringList{"reading.bsr"} << "reading"
                                                   << "reading.bsr";
        QTest::newRow("neither as typed nor with the suffix")
            << QStringList{"other.bsr"} << "reading" << QString();
    }

    // Uses the real QtDesktop and a real QFileDialog, driven from timers, because openFileName
    // blocks in the dialog's own event loop.
    void openDialogTakesATypedNameAsItStands()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        for (const QString &file : files)
            QVERIFY(writeFile(dir.filePath(file), "xjhxnU\r\n"));

        QString dialogFilter;
        QStringList warnings;
        // A zero-delay timer fires once that modal loop is running, which is when
        // activeModalWidget is the file dialog.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialogFilter = dialog->nameFilters().join(QLatin1Char(';'));
            dialog->setDirectory(dir.path());
            // The name field is looked up by its object name, and the test fails if the dialog has
            // none.
            QLineEdit *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(typed);
            // A name that is not found brings up a warning inside the dialog; it is read and
            // closed, and then the dialog is cancelled.
            QTimer::singleShot(0, this, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    warnings << box->text();
                    box->close();
                }
            });
            // Return tries to accept the typed name. If it is not found, the warning box opens
            // modally inside this call, and the nested timer reads and closes it.
            QTest::keyClick(name, Qt::Key_Return);
            // A dialog still showing means the name was not accepted, so rejecting it makes
            // openFileName return an empty string.
            if (dialog->isVisible())
                dialog->reject();
        });
        QtDesktop desktop;
        const QString path = desktop.openFileName({QStringLiteral("Select the source file"),
            QStringLiteral("Karunel (*.bsr)"), QStringLiteral("bsr")});

        QCOMPARE(dialogFilter, QStringLiteral("Karunel (*.bsr)"));
        // An empty expected name stands for a cancelled dialog, whose result is an empty path.
        QCOMPARE(path, chosen.isEmpty() ? QString() : dir.filePath(chosen));
        if (chosen.isEmpty()) {
            QCOMPARE(warnings.size(), 1);
            QVERIFY(warnings[0].contains(QStringLiteral("reading.bsr"))); // the suffix was added
        } else {
            QVERIFY(warnings.isEmpty());
        }
    }

    // No open path is queued, so the fake dialog cancels, just as the save dialog does when its
    // list runs out.
    void cancelledOpenChangesNothing()
    {
        MainWindow &main = forms::loadMain();
        main.show();
        control<QPushButton>(&main, "openButton").click();
        QVERIFY(m_desktop.messages.isEmpty());
        QCOMPARE(forms::mainWindow(), &main);
        QVERIFY(!forms::resultWindow());
    }
};

// QTEST_MAIN provides main, which creates the QApplication these widgets need and runs each
// private slot in turn.
QTEST_MAIN(SavedReadingsTest)
#include "saved_readings_test.moc"
