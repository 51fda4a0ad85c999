// A reading from outside the windows: named on the command line or dropped on the main
// window; and a reading going out: printed or exported as PDF.
#include "../support/blocking_files.h"
#include "../support/files.h"
#include "../support/program_test.h"
#include "../support/read_only.h"
#include "../support/test_windows.h"

#include "about_window.h"
#include "clickable_label.h"
#include "print_module.h"
#include "print_view.h"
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
} // namespace
Q_DECLARE_METATYPE(Shown)

namespace {

QString pdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

} // namespace

class OutsideTest : public ProgramTest {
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
            forms::loadMain().show();
            break;
        case Shown::Result:
            shownReading(QStringLiteral("Virgo"));
            break;
        case Shown::Closing:
            forms::loadMain().show();
            forms::mainWindow()->close();
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        forms::openReading(path);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!opens) {
            QCOMPARE(m_desktop.messageTexts(), QStringList{"Please Check The File."});
            QCOMPARE(bool(forms::mainWindow()), shown == Shown::Main);
            QCOMPARE(bool(forms::resultWindow()), shown == Shown::Result);
            return;
        }
        QVERIFY(m_desktop.messages.isEmpty());
        QVERIFY(!forms::mainWindow());
        QVERIFY(forms::resultWindow() && forms::resultWindow()->isVisible());
        QCOMPARE(control<QLabel>(forms::resultWindow(), "sign").text(), QStringLiteral("Leo"));
        QVERIFY(!forms::closingScreen() || !forms::closingScreen()->isVisible());
        QVERIFY(!m_desktop.exitStatus);
    }

    void droppedReadingOpens()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("pisces.bsr")), "xjhxnU\r\n"));
        MainWindow &main = forms::loadMain();
        main.show();
        QVERIFY(main.acceptDrops());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("pisces.bsr")))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&main, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&main, &drop);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(control<QLabel>(forms::resultWindow(), "sign").text(), QStringLiteral("Pisces"));
        QVERIFY(!forms::mainWindow());
        QVERIFY(forms::resultWindow()->isVisible());
    }

    void fileMenuOffersPrintAndPdf()
    {
        ResultWindow &result = shownReading(QStringLiteral("Leo"));
        QStringList items;
        QList<QChar> mnemonics;
        for (QAction *action : control<QMenu>(&result, "fileMenu").actions()) {
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
            const qsizetype amp = action->text().indexOf(QLatin1Char('&'));
            if (amp >= 0)
                mnemonics << action->text().at(amp + 1).toLower();
        }
        QCOMPARE(items, (QStringList{"&Back", "&Print Reading...", "Export as P&DF...", "-", "E&xit"}));
        QCOMPARE(QSet<QChar>(mnemonics.begin(), mnemonics.end()).size(), mnemonics.size());
    }

    void printedReadingHoldsBothTabs()
    {
        ResultWindow &result = shownReading(QStringLiteral("Aries"));
        control<QAction>(&result, "printAction").trigger();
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
        const auto printSupportLoaded = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
        };
        QVERIFY(!printSupportLoaded());
        QVERIFY(!loadPrintModule({QStringLiteral("/nonexistent")}));
        const PrintWithDialog print =
            loadPrintModule({QStringLiteral("/nonexistent"), QStringLiteral(KARUNEL_TEST_PRINT_MODULE_DIR)});
        QVERIFY(print);
        QVERIFY(printSupportLoaded());

        QString dialogClass;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                dialogClass = QString::fromLatin1(dialog->metaObject()->className());
                dialog->close();
            }
        });
        closer.start(10);
        const QTextDocument document(QStringLiteral("Karunel"));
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
                if (format.hasProperty(QTextFormat::ForegroundBrush))
                    QVERIFY2(format.foreground().color().lightness() < 110,
                        qPrintable(it.fragment().text().left(40)));
            }
        }
        QCOMPARE(pictures, 3); // the sign, then Three and Twelve Mukhi
    }

    void pdfExportHoldsTheReading()
    {
        ResultWindow &result = shownReading(QStringLiteral("Aries"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aries.pdf"));
        m_desktop.savePaths = {path};
        control<QAction>(&result, "exportPdfAction").trigger();
        QVERIFY(m_desktop.messages.isEmpty());
        QCOMPARE(m_desktop.saveDialogs[0].defaultSuffix, QStringLiteral("pdf"));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        const QString text = pdfText(path);
        for (const char *part : {"Sun Sign Details", "Aries", "Diamond", "You may be arrogant and domineering.",
                 "Karunel Results", "Three Mukhi Rudraksha", "God Agni"})
            QVERIFY2(text.contains(QLatin1String(part)), part);
    }

    void failedPdfExportKeepsTheOldFile()
    {
        ResultWindow &result = shownReading(QStringLiteral("Aries"));
        QTemporaryDir dir;
        const QString old = dir.filePath(QStringLiteral("old.pdf"));
        QVERIFY(writeFile(old, "%PDF-1.4 an earlier export"));
        m_desktop.savePaths = {dir.filePath(QStringLiteral("gone/new.pdf")), old};
        auto &exportPdf = control<QAction>(&result, "exportPdfAction");
        exportPdf.trigger();
        QVERIFY(makeUnwritable(dir.path()));
        exportPdf.trigger();
        QVERIFY(makeUnwritable(dir.path(), false));

        QCOMPARE(m_desktop.messages.size(), 2);
        for (const auto &message : m_desktop.messages) {
            QVERIFY(message.text.startsWith(QStringLiteral("The reading could not be exported")));
            QCOMPARE(message.icon, MessageIcon::Stop);
        }
        QCOMPARE(contentOf(old), QByteArray("%PDF-1.4 an earlier export"));
    }

    void everyControlHasAnAccessibleName()
    {
        AboutWindow about;
        const std::vector<QWidget *> windows = everyWindow(about, QStringLiteral("Taurus"));
        QCOMPARE(windows.size(), forms::kWindows.size() + 1);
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
        const ResultWindow *result = forms::resultWindow();
        auto &element = control<QLabel>(result, "element");
        QCOMPARE(QAccessible::queryAccessibleInterface(&element)->text(QAccessible::Name),
            QStringLiteral("Element: Earth"));
        auto &people = control<QLabel>(result, "famousPeople");
        QCOMPARE(QAccessible::queryAccessibleInterface(&people)->text(QAccessible::Name),
            QStringLiteral("Famous Person: ") + people.text());
    }

    void linksCanBePressedWithoutAMouse()
    {
        MainWindow &main = forms::loadMain();
        QAccessibleInterface *link =
            QAccessible::queryAccessibleInterface(&control<QWidget>(&main, "forumLink"));
        QCOMPARE(link->role(), QAccessible::Link);
        QVERIFY(link->actionInterface());
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_desktop.openedUrls, QList<QUrl>{QUrl(webAddress(WebPage::Home))});
    }

    void reportPicturesNameTheirBead()
    {
        ResultWindow &result = shownReading(QStringLiteral("Gemini"));
        QStringList alternatives;
        for (QTextBlock block = control<QTextEdit>(&result, "reportView").document()->begin(); block.isValid();
             block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    alternatives << it.fragment().charFormat().property(QTextFormat::ImageAltText).toString();
        QCOMPARE(alternatives, (QStringList{"Four Mukhi Rudraksha", "Six Mukhi Rudraksha"}));
    }

    void picturesHaveSourcesTwiceTheirSize()
    {
        ResultWindow &result = shownReading(QStringLiteral("Gemini"));
        QCOMPARE(control<QLabel>(&result, "signImage").pixmap().deviceIndependentSize(), QSizeF(200, 200));
        QVERIFY(QImage(QStringLiteral(":/signs/gemini.jpg")).width() >= 400);
        QVERIFY(QImage(QStringLiteral(":/signs/placeholder.jpg")).width() >= 400);
        for (int bead = 0; bead < 15; ++bead)
            QVERIFY(QImage(QStringLiteral(":/beads/%1.jpg").arg(bead)).width() >= 200);
    }
};

QTEST_MAIN(OutsideTest)
#include "outside_test.moc"
