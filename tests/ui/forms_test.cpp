// The traffic between the windows: a reading opened over whatever is shown, and every window's controls named.
#include "../support/files.h"
#include "../support/program_test.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace karunel;

namespace {
// What the running instance shows when a reading comes.
enum class Shown { Main, Result, Closing };
} // namespace
// Registers the enum with Qt's meta-type system, without which the Shown data column and its
// QFETCH below would not compile.
Q_DECLARE_METATYPE(Shown)

class FormsTest : public ProgramTest {
    Q_OBJECT

private slots:
    // A reading handed over by a later start opens as the open command would, whatever the
    // running instance shows.
    void aHandedOverReadingOpensOverWhatIsShown_data()
    {
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");
        // The bytes of a saved reading that the passing rows open. The "junk" rows below carry
        // bytes that are not a reading and must be turned away with a message.
        const QByteArray leo("tjQ\r\n");
        QTest::newRow("over the main window") << Shown::Main << leo << true;
        QTest::newRow("over another reading") << Shown::Result << leo << true;
        QTest::newRow("over the closing screen") << Shown::Closing << leo << true;
        QTest::newRow("no reading, over the main window") << Shown::Main << QByteArray("junk") << false;
        QTest::newRow("no reading, over another reading") << Shown::Result << QByteArray("junk") << false;
    }

    // Each row writes its bytes to a temporary file, sets up what the running instance shows, then
    // hands the path to forms::openReading as a later start would.
    void aHandedOverReadingOpensOverWhatIsShown()
    {
        QFETCH(Shown, shown);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        // The folder and the file in it are removed when the test returns.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("handed.bsr"));
        QVERIFY(writeFile(path, bytes));
        switch (shown) {
        case Shown::Main:
            forms::loadMain().show();
            break;
        case Shown::Result:
            // A reading of another sign is shown first, so the sign Leo seen afterwards proves the
            // handed-over reading took the window's place.
            shownReading(QStringLiteral("Virgo"));
            break;
        case Shown::Closing:
            forms::loadMain().show();
            forms::mainWindow()->close();
            break;
        }
        // Runs pending deleteLater calls, so windows closed while setting up are really gone
        // before openReading looks at what is shown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        forms::openReading(path);
        // Flushed again, so any window the opening replaced is deleted before forms::mainWindow()
        // is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // On a failed open, only the message appears and the windows stay as they were: a main
        // window only in the Main case, a result window only in the Result case.
        if (!opens) {
            QCOMPARE(m_desktop.messageTexts(), QStringList{"Please Check The File."});
            QCOMPARE(bool(forms::mainWindow()), shown == Shown::Main);
            QCOMPARE(bool(forms::resultWindow()), shown == Shown::Result);
            return;
        }
        // On success there is no message, the main window is gone, the result window shows Leo,
        // any closing screen is hidden and the program has not ended.
        QVERIFY(m_desktop.messages.isEmpty());
        QVERIFY(!forms::mainWindow());
        QVERIFY(forms::resultWindow() && forms::resultWindow()->isVisible());
        QCOMPARE(control<QLabel>(forms::resultWindow(), "sign").text(), QStringLiteral("Leo"));
        QVERIFY(!forms::closingScreen() || !forms::closingScreen()->isVisible());
        QVERIFY(!m_desktop.exitStatus);
    }

    void everyControlHasAnAccessibleName()
    {
        AboutWindow about;
        const std::vector<QWidget *> windows = everyWindow(about, QStringLiteral("Taurus"));
        // everyWindow must give exactly one more window than forms::kWindows lists.
        QCOMPARE(windows.size(), forms::kWindows.size() + 1);
        for (QWidget *window : windows) {
            for (QWidget *control : window->findChildren<QWidget *>()) {
                // The program's own controls carry names; Qt's inner parts start with "qt_".
                if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))
                    || control->objectName() == QLatin1String("client") || qobject_cast<QMenu *>(control))
                    continue; // a menu is named by its title in the menu bar
                QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
                QVERIFY(accessible);
                // On failure, the message names the control that has no accessible name.
                QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
            }
        }
        // The value labels are heard with their captions.
        const ResultWindow *result = forms::resultWindow();
        // The accessible name joins the caption and the value. The Taurus reading made above has
        // the element Earth.
        auto &element = control<QLabel>(result, "element");
        QCOMPARE(QAccessible::queryAccessibleInterface(&element)->text(QAccessible::Name),
            QStringLiteral("Element: Earth"));
        // The famous person varies, so the expected name is built from the label's own text.
        auto &people = control<QLabel>(result, "famousPeople");
        QCOMPARE(QAccessible::queryAccessibleInterface(&people)->text(QAccessible::Name),
            QStringLiteral("Famous Person: ") + people.text());
    }
};

// Creates the application object and runs each private slot as a test, with its _data rows.
QTEST_MAIN(FormsTest)
#include "forms_test.moc"
