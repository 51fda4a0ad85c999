// The about window: modal over the main window, its link, and Enter or Esc to close it.
#include "../support/program_test.h"
#include "../support/test_windows.h"

#include "about_window.h"
#include "clickable_label.h"
#include "web_links.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace karunel;

class AboutWindowTest : public ProgramTest {
    Q_OBJECT

private slots:
    // One row per closing key, so the same modal check runs for Enter and for Esc; the key travels
    // as an int and is cast back to Qt::Key when pressed.
    void aboutWindowIsModalAndClosesOnEnterOrEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void aboutWindowIsModalAndClosesOnEnterOrEscape()
    {
        QFETCH(int, key);
        MainWindow &main = program().ensureMainWindow();
        main.show();
        bool wasModal = false;
        bool okHadFocus = false;
        // Queued before the trigger, because the trigger does not return while the about window is
        // open; the zero-delay timer fires inside that window's own event loop, once it is the
        // active modal widget.
        QTimer::singleShot(0, this, [&] {
            auto *about = qobject_cast<AboutWindow *>(QApplication::activeModalWidget());
            QVERIFY(about);
            wasModal = about->isModal();
            okHadFocus = about->focusWidget() == &control<QWidget>(about, "okButton");
            control<ClickableLabel>(about, "homePageLink").click();
            QTest::keyClick(about, Qt::Key(key));
        });
        control<QAction>(&main, "aboutAction").trigger(); // returns once the about window is closed
        QVERIFY(wasModal);
        QVERIFY(okHadFocus);
        // Either key must close the window and leave no modal widget behind, and the link click
        // must have opened the home page address exactly once.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(m_desktop.openedUrls, QList<QUrl>{QUrl(webAddress(WebPage::Home))});
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
