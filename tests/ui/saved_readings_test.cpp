// Saving a reading from the result window and opening one from the main window.
#include "../support/blocking_files.h"
#include "../support/read_only.h"
#include "../support/recording_platform.h"
#include "../support/test_windows.h"

#include "desktop_platform.h"
#include "forms.h"
#include "frm_closing.h"
#include "frm_karunel_result.h"
#include "frm_main.h"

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

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class SavedReadingsTest : public QObject {
    Q_OBJECT

private:
    RecordingPlatform m_platform;

private slots:
    void init()
    {
        m_platform = RecordingPlatform{};
        setPlatform(&m_platform);
    }
    void cleanup() { resetProgramState(); }

    void saveWritesTheScrambledSign()
    {
        frmKarunelResult &result = shownReading(QStringLiteral("Leo"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("asha.bsr"));
        m_platform.savePaths = {path, path};
        result.cmdSave->click();
        QCOMPARE(contentOf(path), QByteArray("tjQ\r\n"));
        result.cmdSave->click(); // a second save of the same reading is identical
        QCOMPARE(contentOf(path), QByteArray("tjQ\r\n"));

        QCOMPARE(m_platform.saveDialogs.size(), 2);
        QCOMPARE(m_platform.saveDialogs[0].title, QStringLiteral("Karunel"));
        QCOMPARE(m_platform.saveDialogs[0].filter, QStringLiteral("Karunel (*.bsr)"));
        QCOMPARE(m_platform.saveDialogs[0].defaultSuffix, QStringLiteral("bsr"));
        QVERIFY(m_platform.messages.isEmpty());
        QCOMPARE(forms::resultWindow(), &result);
        QVERIFY(result.isVisible());
        QCOMPARE(readingState().sign, QStringLiteral("Leo"));
    }

    void cancelledSaveWritesNothing()
    {
        frmKarunelResult &result = shownReading(QStringLiteral("Leo"));
        QTemporaryDir dir;
        result.cmdSave->click(); // the fake dialog answers with a cancel
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(m_platform.messages.isEmpty());
        QVERIFY(result.isVisible());
    }

    void failedSaveKeepsTheOldFileAndSaysSo_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("folder gone") << "folder";
        QTest::newRow("disk full while writing") << "full";
        QTest::newRow("target is a folder") << "directory";
        QTest::newRow("folder made read-only while the dialog was open") << "read-only";
    }

    void failedSaveKeepsTheOldFileAndSaysSo()
    {
        QFETCH(QString, failure);
        frmKarunelResult &result = shownReading(QStringLiteral("Aries"));
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("old.bsr"));
        writeFile(path, "tjQ\r\n");
        if (failure == QLatin1String("folder"))
            path = dir.filePath(QStringLiteral("no such folder/new.bsr"));
        if (failure == QLatin1String("directory"))
            QVERIFY(QDir(dir.path()).mkpath(path = dir.filePath(QStringLiteral("taken.bsr"))));
        m_platform.savePaths = {path};
        if (failure == QLatin1String("read-only"))
            m_platform.whileDialogShows = [&] { QVERIFY(makeUnwritable(dir.path())); };

        rlimit before{};
        if (failure == QLatin1String("full")) {
            // Every write past two bytes fails, as on a full disk; root cannot get round it.
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &before);
            rlimit tiny = before;
            tiny.rlim_cur = 2;
            setrlimit(RLIMIT_FSIZE, &tiny);
        }
        result.cmdSave->click();
        if (failure == QLatin1String("full"))
            setrlimit(RLIMIT_FSIZE, &before);
        if (failure == QLatin1String("read-only"))
            QVERIFY(makeUnwritable(dir.path(), false));

        QCOMPARE(contentOf(dir.filePath(QStringLiteral("old.bsr"))), QByteArray("tjQ\r\n"));
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY(m_platform.messages[0].text.startsWith(QStringLiteral("The reading could not be saved")));
        QCOMPARE(m_platform.messages[0].icon, MessageIcon::Stop);
        QVERIFY(result.isVisible());
        const QStringList leftovers = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(leftovers, QStringList{"old.bsr"}); // no temporary file left behind
    }

    void openCommand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("sign"); // empty: "Please Check The File."

        QTest::newRow("leo.bsr") << "leo.bsr" << QByteArray("tjQ\r\n") << "Leo";
        QTest::newRow("several lines") << "lines.bsr" << QByteArray("tjQ\r\nfxnuNA\r\n") << "Leo";
        QTest::newRow("readingbsr, no dot") << "readingbsr" << QByteArray("xjhxnU\r\n") << "Pisces";
        QTest::newRow("reading.BSR") << "reading.BSR" << QByteArray("tjQ\r\n") << QString();
        QTest::newRow("no line end") << "bare.bsr" << QByteArray("tjQ") << "Leo";
        QTest::newRow("empty") << "empty.bsr" << QByteArray() << QString();
        QTest::newRow("garbage") << "junk.bsr" << QByteArray("\x89PNG\r\n\x1a\n\x00\x00", 10) << QString();
        QTest::newRow("lower-case sign") << "lower.bsr" << QByteArray("tjq\r\n") << QString();
        QTest::newRow("vanished") << "vanished.bsr" << QByteArray("<none>") << QString();
        QTest::newRow("a gibibyte, sparse") << "huge.bsr" << QByteArray("<huge>") << QString();
        // Refused at once, never waited on.
        QTest::newRow("a FIFO with no writer") << "fifo.bsr" << QByteArray("<fifo>") << QString();
        QTest::newRow("a FIFO whose writer never writes")
            << "silent.bsr" << QByteArray("<silent fifo>") << QString();
        QTest::newRow("a link to a terminal device") << "tty.bsr" << QByteArray("<terminal>") << QString();
    }

    void openCommand()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, sign);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        std::optional<BlockingFile> blocking;
        if (bytes == "<huge>") {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(1) << 30));
        } else if (BlockingFile::isMarker(bytes)) {
            QVERIFY(blocking.emplace(path, bytes).made());
        } else if (bytes != "<none>") {
            writeFile(path, bytes);
        }

        readingState().sign = QStringLiteral("Virgo");
        frmMain &main = forms::loadMain();
        main.show();
        m_platform.openPaths = {path};
        {
            const NoWaitGuard guard(blocking ? 1 : 0);
            main.cmdOpen->click();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(m_platform.openDialogs.size(), 1);
        QCOMPARE(m_platform.openDialogs[0].title, QStringLiteral("Select the source file"));
        QCOMPARE(m_platform.openDialogs[0].filter, QStringLiteral("Karunel (*.bsr)"));
        if (sign.isEmpty()) {
            QCOMPARE(m_platform.messageTexts(), QStringList{"Please Check The File."});
            QCOMPARE(m_platform.messages[0].icon, MessageIcon::Stop);
            QCOMPARE(readingState().sign, QStringLiteral("Virgo"));
            QCOMPARE(forms::mainWindow(), &main);
            QVERIFY(!forms::resultWindow());
            QVERIFY(!forms::closingScreen());
            return;
        }
        QVERIFY(m_platform.messages.isEmpty());
        QCOMPARE(readingState().sign, sign);
        QVERIFY(!forms::mainWindow());
        QVERIFY(forms::resultWindow() && forms::resultWindow()->isVisible());
        QCOMPARE(forms::resultWindow()->lblResult[0]->text(), sign);
        QVERIFY(!forms::closingScreen()->isVisible());
    }

    void openDialogTakesATypedNameAsItStands_data()
    {
        QTest::addColumn<QStringList>("files"); // in the folder the dialog shows
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen"); // empty: the dialog says the file is not found

        QTest::newRow("readingbsr, hidden by the filter") << QStringList{"readingbsr"} << "readingbsr"
                                                          << "readingbsr";
        QTest::newRow("readingbsr beside readingbsr.bsr")
            << QStringList{"readingbsr", "readingbsr.bsr"} << "readingbsr"
            << "readingbsr";
        QTest::newRow("a name without its suffix") << QStringList{"reading.bsr"} << "reading"
                                                   << "reading.bsr";
        QTest::newRow("neither as typed nor with the suffix")
            << QStringList{"other.bsr"} << "reading" << QString();
    }

    void openDialogTakesATypedNameAsItStands()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        for (const QString &file : files)
            writeFile(dir.filePath(file), "xjhxnU\r\n");

        QString dialogFilter;
        QStringList warnings;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialogFilter = dialog->nameFilters().join(QLatin1Char(';'));
            dialog->setDirectory(dir.path());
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
            QTest::keyClick(name, Qt::Key_Return);
            if (dialog->isVisible())
                dialog->reject();
        });
        DesktopPlatform desktop;
        const QString path = desktop.openFileName({QStringLiteral("Select the source file"),
            QStringLiteral("Karunel (*.bsr)"), QStringLiteral("bsr")});

        QCOMPARE(dialogFilter, QStringLiteral("Karunel (*.bsr)"));
        QCOMPARE(path, chosen.isEmpty() ? QString() : dir.filePath(chosen));
        if (chosen.isEmpty()) {
            QCOMPARE(warnings.size(), 1);
            QVERIFY(warnings[0].contains(QStringLiteral("reading.bsr"))); // the suffix was added
        } else {
            QVERIFY(warnings.isEmpty());
        }
    }

    void cancelledOpenChangesNothing()
    {
        readingState().sign = QStringLiteral("Virgo");
        frmMain &main = forms::loadMain();
        main.show();
        main.cmdOpen->click();
        QVERIFY(m_platform.messages.isEmpty());
        QCOMPARE(forms::mainWindow(), &main);
        QVERIFY(!forms::resultWindow());
        QCOMPARE(readingState().sign, QStringLiteral("Virgo"));
    }
};

QTEST_MAIN(SavedReadingsTest)
#include "saved_readings_test.moc"
