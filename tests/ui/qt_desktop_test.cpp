// The desktop's own dialogs: the open dialog takes a typed name as it stands, and every file
// dialog starts in the person's own folders.
#include "../support/files.h"
#include "../support/program_test.h"

#include "qt_desktop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace karunel;

class QtDesktopTest : public ProgramTest {
    Q_OBJECT

private slots:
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
            QVERIFY(writeFile(dir.filePath(file), "xjhxnU\r\n"));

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
        QtDesktop desktop;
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

    // A dialog starts in the folder of the file last chosen, while that folder exists; else in
    // the person's documents folder, else at home; never where the program was started.
    void dialogsStartInThePersonsFolders()
    {
        QTemporaryDir home;
        const QByteArray ownHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const auto restoreHome = qScopeGuard([&] { qputenv("HOME", ownHome); });
        const QString documents = home.filePath(QStringLiteral("Documents"));
        auto elsewhere = std::make_unique<QTemporaryDir>();
        const QString elsewherePath = elsewhere->path();
        const QString reading = elsewhere->filePath(QStringLiteral("a.bsr"));
        QVERIFY(writeFile(reading, "xjhxnU\r\n"));

        QtDesktop desktop;
        const FileDialogRequest request{
            QStringLiteral("Select the source file"), QStringLiteral("Karunel (*.bsr)"), QStringLiteral("bsr")};
        QStringList startedIn;
        // Opens a dialog that notes its folder, then takes the file or, with none, is cancelled.
        const auto dialog = [&](QString (QtDesktop::*ask)(const FileDialogRequest &), const QString &take) {
            QTimer::singleShot(0, this, [&] {
                auto *shown = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                QVERIFY(shown);
                startedIn << shown->directory().absolutePath();
                if (take.isEmpty()) {
                    shown->reject();
                    return;
                }
                shown->selectFile(take);
                static_cast<QDialog *>(shown)->accept(); // as the Open or Save button does
            });
            return (desktop.*ask)(request);
        };

        dialog(&QtDesktop::openFileName, {});
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        dialog(&QtDesktop::saveFileName, {});
        QCOMPARE(dialog(&QtDesktop::openFileName, reading), reading);
        dialog(&QtDesktop::saveFileName, {}); // a cancel keeps the last folder
        dialog(&QtDesktop::openFileName, {});
        elsewhere.reset();
        dialog(&QtDesktop::openFileName, {});
        QCOMPARE(startedIn,
            (QStringList{QDir(home.path()).absolutePath(), documents, documents, elsewherePath, elsewherePath,
                documents}));
    }
};

QTEST_MAIN(QtDesktopTest)
#include "qt_desktop_test.moc"
