// The keyboard: the desktop's standard keys on the program's commands, and every link
// reached by Tab and opened with Enter or Space.
#include "../support/program_test.h"
#include "../support/test_windows.h"

#include "about_window.h"
#include "clickable_label.h"
#include "web_links.h"

#include <QAction>
#include <QApplication>
#include <QTest>

using namespace karunel;

namespace {

// The program's state after a key, as a person would see it.
struct Outcome {
    // Counts of the dialogs and prints the test desktop recorded. A default Outcome means nothing
    // happened at all.
    int openDialogs = 0;
    int saveDialogs = 0;
    int printed = 0;
    QList<QUrl> opened{};
    bool closingScreenShown = false;
    bool ended = false;

    // Compares every field member by member, so QCOMPARE can check a whole Outcome at once.
    friend bool operator==(const Outcome &, const Outcome &) = default;
};

// QTest calls this overload to print both Outcomes when a QCOMPARE fails. It frees the returned
// buffer itself, which is why the text is copied with qstrdup.
char *toString(const Outcome &o)
{
    QStringList urls;
    for (const QUrl &url : o.opened)
        urls << url.toString();
    return qstrdup(
        qPrintable(QStringLiteral("open %1, save %2, printed %3, opened [%4], closing screen %5, ended %6")
                       .arg(o.openDialogs)
                       .arg(o.saveDialogs)
                       .arg(o.printed)
                       .arg(urls.join(QLatin1Char(' ')))
                       .arg(o.closingScreenShown)
                       .arg(o.ended)));
}

// Presses Tab until the focus is on the named control; false when the chain never gets there.
bool tabTo(QWidget *window, const char *name)
{
    // Forty presses bound the search, so a chain that never reaches the named control ends in
    // false instead of looping forever.
    for (int presses = 0; presses < 40; ++presses) {
        // Checked before each press, so a control that already has the focus is found without any
        // key at all.
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QLatin1String(name))
            return true;
        // When nothing has the focus yet, the Tab goes to the window itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    }
    return false;
}

} // namespace

// Lets the data columns below hold a Window and a StandardKey.
Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(QKeySequence::StandardKey)

class KeyboardTest : public ProgramTest {
    Q_OBJECT

private:
    // Gathers what the fake desktop recorded. The closing screen counts only when it exists and is
    // visible.
    Outcome outcome()
    {
        return {int(m_desktop.openDialogs.size()), int(m_desktop.saveDialogs.size()),
            int(m_desktop.printed.size()), m_desktop.openedUrls,
            program().closingScreen() && program().closingScreen()->isVisible(), finished()};
    }

    // The window, loaded, shown and active; the result window with a reading.
    QWidget *activeWindowOf(Window which)
    {
        // The window is shown, made active through both calls, and waited for. nullptr on a
        // timeout lets callers fail with QVERIFY instead of sending keys nowhere.
        QWidget *window = &madeWindow(program(), which);
        window->show();
        QApplication::setActiveWindow(window);
        window->activateWindow();
        return QTest::qWaitForWindowActive(window) ? window : nullptr;
    }

private slots:

    // Each expected Outcome sets one field; the others stay at zero or false. For example, "main:
    // Open" demands exactly one open dialog and no save, print, link, closing screen or end.
    void standardKeysRunTheirCommands_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QKeySequence::StandardKey>("key");
        QTest::addColumn<Outcome>("expected");

        const QList<QUrl> help{QUrl(webAddress(WebPage::OnlineHelp))};
        QTest::newRow("main: Open") << Window::Main << QKeySequence::Open << Outcome{.openDialogs = 1};
        QTest::newRow("main: Help") << Window::Main << QKeySequence::HelpContents << Outcome{.opened = help};
        // Quit on an ordinary window leads only to the closing screen. Only Quit on the closing
        // screen itself ends the program.
        QTest::newRow("main: Quit is Exit: the closing screen")
            << Window::Main << QKeySequence::Quit << Outcome{.closingScreenShown = true};
        QTest::newRow("result: Save") << Window::Result << QKeySequence::Save << Outcome{.saveDialogs = 1};
        QTest::newRow("result: Print") << Window::Result << QKeySequence::Print << Outcome{.printed = 1};
        QTest::newRow("result: Help") << Window::Result << QKeySequence::HelpContents
                                      << Outcome{.opened = help};
        QTest::newRow("result: Quit is Exit: the closing screen")
            << Window::Result << QKeySequence::Quit << Outcome{.closingScreenShown = true};
        QTest::newRow("closing screen: Quit is Exit: the end")
            << Window::Closing << QKeySequence::Quit << Outcome{.ended = true};
    }

    void standardKeysRunTheirCommands()
    {
        QFETCH(Window, window);
        QFETCH(QKeySequence::StandardKey, key);
        QFETCH(Outcome, expected);
        // Some platforms bind no keys to a standard command, so there is nothing to press.
        if (QKeySequence::keyBindings(key).isEmpty())
            QSKIP("The desktop has no key for this command here; the real X server run covers it.");
        QWidget *shown = activeWindowOf(window);
        QVERIFY(shown);
        // QKeySequence built from a standard key takes the platform's first binding.
        QTest::keySequence(shown, QKeySequence(key));
        QCOMPARE(outcome(), expected);
    }

    void menusShowTheirKeys_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence::StandardKey>("key");
        QTest::newRow("main: Exit") << Window::Main << "exitAction" << QKeySequence::Quit;
        QTest::newRow("main: Online Help") << Window::Main << "onlineHelpAction" << QKeySequence::HelpContents;
        QTest::newRow("result: Save") << Window::Result << "saveAction" << QKeySequence::Save;
        QTest::newRow("result: Print") << Window::Result << "printAction" << QKeySequence::Print;
        QTest::newRow("result: Exit") << Window::Result << "exitAction" << QKeySequence::Quit;
        QTest::newRow("result: Online Help")
            << Window::Result << "onlineHelpAction" << QKeySequence::HelpContents;
    }

    void menusShowTheirKeys()
    {
        QFETCH(Window, window);
        QFETCH(QString, item);
        QFETCH(QKeySequence::StandardKey, key);
        if (QKeySequence::keyBindings(key).isEmpty())
            QSKIP("The desktop has no key for this command here; the real X server run covers it.");
        // Finds the menu action by its object name on the active window.
        const QAction &action = control<QAction>(activeWindowOf(window), qPrintable(item));
        // The shortcut must equal the platform's first binding for the command.
        QCOMPARE(action.shortcut(), QKeySequence(key));
    }

    // lastControl is the control just before the links in the tab order, and the links are listed
    // in the order Tab reaches them.
    void everyLinkIsReachedByTabAndOpenedByEnter_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("lastControl");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("main window") << Window::Main << "openButton"
                                     << QStringList{"forumLink", "fullBrandOffer"}
                                     << QStringList{webAddress(WebPage::Home), webAddress(WebPage::FullBrand)};
        QTest::newRow("result window")
            << Window::Result << "saveButton" << QStringList{"forumLink", "fullBrandOffer"}
            << QStringList{webAddress(WebPage::Home), webAddress(WebPage::FullBrand)};
        QTest::newRow("closing screen") << Window::Closing << "messageEdit" << QStringList{"visitProgramsLink"}
                                        << QStringList{webAddress(WebPage::Catalogue)};
    }

    void everyLinkIsReachedByTabAndOpenedByEnter()
    {
        QFETCH(Window, window);
        QFETCH(QString, lastControl);
        QFETCH(QStringList, links);
        QFETCH(QStringList, pages);
        QWidget *shown = activeWindowOf(window);
        QVERIFY(shown);
        // The focus starts on the last ordinary control, so each Tab moves on to the next link.
        control<QWidget>(shown, qPrintable(lastControl)).setFocus();
        QList<QUrl> expected;
        for (qsizetype i = 0; i < links.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), links[i]);
            // Even steps press Return and odd steps press Space, so windows with two links try
            // both keys. The closing screen's single link gets only Return.
            QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Space : Qt::Key_Return);
            expected << QUrl(pages[i]);
            // Comparing the whole list after each press proves each key opened exactly one page,
            // in order.
            QCOMPARE(m_desktop.openedUrls, expected);
        }
    }

    // The links come last in the tab order; a window still opens with the focus where it
    // always had it.
    void windowsOpenWithTheirFirstFocus_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("focus");
        QTest::newRow("main window: the name") << Window::Main << "nameEdit";
        // The tab widget's inner tab bar, which Qt names itself.
        QTest::newRow("result window: the tabs") << Window::Result << "qt_tabwidget_tabbar";
        QTest::newRow("closing screen: Exit") << Window::Closing << "exitButton";
    }

    void windowsOpenWithTheirFirstFocus()
    {
        QFETCH(Window, window);
        QFETCH(QString, focus);
        QVERIFY(activeWindowOf(window));
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    // Once the co-brand offer is in front, Tab reaches it but never the full-brand offer, even
    // after forty presses.
    void theOfferInFrontIsTheOneReached()
    {
        MainWindow *main = qobject_cast<MainWindow *>(activeWindowOf(Window::Main));
        QVERIFY(main);
        main->bringToFront(PromotionInFront::CoBrand);
        QVERIFY(tabTo(main, "coBrandOffer"));
        QVERIFY(!tabTo(main, "fullBrandOffer"));
        // From the forum link, one Tab lands on the co-brand offer; in the data rows above, the
        // full-brand offer took that place.
        control<QWidget>(main, "forumLink").setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("coBrandOffer"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_desktop.openedUrls, QList<QUrl>{QUrl(webAddress(WebPage::CoBrand))});
    }

    void aboutWindowLinksAndItsOkButton()
    {
        AboutWindow about(m_desktop, nullptr);
        about.show();
        QApplication::setActiveWindow(&about);
        QVERIFY(QTest::qWaitForWindowActive(&about));
        // The About window opens with its OK button focused. Tab then Return, twice, opens the two
        // links in order.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("okButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_desktop.openedUrls,
            (QList<QUrl>{QUrl(webAddress(WebPage::Home)), QUrl(webAddress(WebPage::FullBrand))}));
        QVERIFY(about.isVisible()); // Enter on a link is not the default button
        // A third Tab wraps back to OK, so the chain holds just the button and the two links.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("okButton"));
    }

    void aFocusedLinkShowsAFrame()
    {
        QWidget *shown = activeWindowOf(Window::Closing);
        QVERIFY(shown);
        auto &link = control<ClickableLabel>(shown, "visitProgramsLink");
        // The link is grabbed before and after taking the focus; the two pictures must differ.
        const QImage unfocused = link.grab().toImage();
        link.setFocus(Qt::TabFocusReason);
        QVERIFY(link.hasFocus());
        const QImage focused = link.grab().toImage();
        QVERIFY(focused != unfocused);
        // The frame runs along the label's left edge, dotted, in its text colour.
        const QColor colour = link.palette().color(link.foregroundRole());
        int dots = 0;
        // Counts the pixels of the leftmost column that match the text colour.
        for (int y = 0; y < focused.height(); ++y)
            dots += focused.pixelColor(0, y) == colour;
        // A dotted frame colours about every other pixel, so requiring a third leaves room for
        // gaps. For example, a label 18 pixels high needs 6 dots.
        QVERIFY(dots >= focused.height() / 3);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
