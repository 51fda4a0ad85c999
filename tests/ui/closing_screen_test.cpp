// The closing screen: its appeal, the refer-a-friend form, and how closing a window brings
// it up and leaving it ends the program.
#include "../support/program_test.h"
#include "../support/test_windows.h"

#include "web_links.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QUrl>

#include <array>
#include <optional>

using namespace karunel;

namespace {

// The address every home page link in these tests is expected to open, as a QUrl so it compares
// directly with the recorded opened addresses.
QUrl homePage() { return QUrl(webAddress(WebPage::Home)); }

} // namespace

// Each test reaches the windows through program() and judges their effects by what m_desktop
// records: opened and refused addresses, messages, draws and seeds.
class ClosingScreenTest : public ProgramTest {
    Q_OBJECT

private:
    // Activates the screen before handing it out: it is shown without activation, and the focus
    // moves below send the focus events that drive the placeholders and the space check only in an
    // active window.
    ClosingScreen &activeClosingScreen()
    {
        ClosingScreen &closing = program().ensureClosingScreen();
        QApplication::setActiveWindow(&closing);
        closing.activateWindow();
        return closing;
    }

private slots:
    // On a screen too small for it (a small screen, a large scale factor: run once more with
    // QT_SCALE_FACTOR=2) the screen fits its screen and every control can be scrolled to.
    void fitsItsScreen()
    {
        ClosingScreen &closing = program().ensureClosingScreen();
        // Waits until the window is exposed, so that its screen and its final size after any
        // fitting can be measured.
        QVERIFY(QTest::qWaitForWindowExposed(&closing));
        const QSize room = closing.screen()->availableSize();
        // The size of the whole layout with nothing cut off; the branch below tells whether the
        // screen's available area can hold it, and if so the window takes exactly this size with
        // no scroller.
        const QSize whole(741, 315);
        QVERIFY(closing.width() <= room.width() && closing.height() <= room.height());
        auto *scroller = closing.findChild<QScrollArea *>(QStringLiteral("scroller"));
        if (whole.width() <= room.width() && whole.height() <= room.height()) {
            QVERIFY(!scroller);
            QCOMPARE(closing.size(), whole);
            return;
        }
        // Too little room: the content keeps its whole size inside the scroller, the exit button
        // lies inside that content so it can be scrolled to, and the window never grows past the
        // whole size.
        QVERIFY(scroller);
        QCOMPARE(scroller->widget()->size(), whole);
        QVERIFY(scroller->widget()->isAncestorOf(&control<QPushButton>(&closing, "exitButton")));
        QCOMPARE(closing.maximumSize(), whole);
    }

    // The rows pin how a drawn fraction picks one of four appeals by quarters: 0.2499 still gives
    // appeal 0, 0.25 already gives 1, 0.5 gives 2, and 0.9999 the last, 3.
    void appealIsDrawnWhenTheScreenLoads_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("appeal");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("just below 1/4") << 0.2499 << 0;
        QTest::newRow("1/4") << 0.25 << 1;
        QTest::newRow("1/2") << 0.5 << 2;
        QTest::newRow("just below 1") << 0.9999 << 3;
    }

    void appealIsDrawnWhenTheScreenLoads()
    {
        QFETCH(double, fraction);
        QFETCH(int, appeal);
        // One fraction is queued for the single draw the screen makes when it is first made;
        // seeding must be recorded exactly once.
        m_desktop.fractions = {fraction};
        ClosingScreen &closing = program().ensureClosingScreen();
        QCOMPARE(m_desktop.seeds, 1);
        const QLabel &shown = control<QLabel>(&closing, "appealLabel");
        QCOMPARE(shown.text(), ClosingScreen::appeals()[static_cast<std::size_t>(appeal)]);
        QVERIFY(closing.isVisible());
        QVERIFY(closing.windowFlags() & Qt::WindowStaysOnTopHint);
        // Without the focus where the session lets a client show a window so (not on Wayland).
        QCOMPARE(closing.testAttribute(Qt::WA_ShowWithoutActivating),
            !QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
        // Shown again later, it keeps its appeal.
        m_desktop.fractions = {0.9};
        // A fresh fraction is queued so that a second draw on showing again would change the
        // label; hiding and showing again must leave the first appeal in place.
        program().hideClosingScreen();
        program().ensureClosingScreen().show();
        QCOMPARE(shown.text(), ClosingScreen::appeals()[static_cast<std::size_t>(appeal)]);
    }

    void placeholdersClearAndReturn()
    {
        ClosingScreen &closing = activeClosingScreen();
        auto &name = control<QLineEdit>(&closing, "nameEdit");
        auto &email = control<QLineEdit>(&closing, "emailEdit");
        auto &friendName = control<QLineEdit>(&closing, "friendNameEdit");
        auto &friendEmail = control<QLineEdit>(&closing, "friendEmailEdit");
        auto &message = control<QPlainTextEdit>(&closing, "messageEdit");
        // On focus the name box is emptied of its placeholder; a text of only spaces still counts
        // as blank, so leaving the box puts the placeholder back.
        name.setFocus();
        QVERIFY(name.text().isEmpty());
        name.setText(QStringLiteral("   "));
        email.setFocus();
        QCOMPARE(name.text(), QStringLiteral("Your Name"));
        // The email box is emptied on arrival in the same way and regains its own placeholder once
        // focus moves on, as checked below.
        QVERIFY(email.text().isEmpty());

        // Another letter case is not the placeholder: kept on focus, not blank on leaving.
        friendName.setText(QStringLiteral("friend's name"));
        friendName.setFocus();
        QCOMPARE(friendName.text(), QStringLiteral("friend's name"));
        // Leaving keeps the text as typed, and the email box, left a moment ago while blank, now
        // shows its placeholder.
        friendEmail.setFocus();
        QCOMPARE(friendName.text(), QStringLiteral("friend's name"));
        QCOMPARE(email.text(), QStringLiteral("Your Email Address"));

        // The message starts with a line break after its placeholder, so it is kept; once
        // blank and left, it holds the bare placeholder, which the next visit empties.
        message.setFocus();
        QCOMPARE(message.toPlainText(), QStringLiteral("Your Message\n"));
        message.clear();
        name.setFocus();
        QCOMPARE(message.toPlainText(), QStringLiteral("Your Message"));
        message.setFocus();
        QVERIFY(message.toPlainText().isEmpty());
    }

    void tabOrder()
    {
        ClosingScreen &closing = activeClosingScreen();
        // Tab presses go to the application's focus widget, so the test waits until the screen is
        // really active before reading focus.
        QVERIFY(QTest::qWaitForWindowActive(&closing));
        QCOMPARE(QApplication::focusWidget(), &control<QWidget>(&closing, "exitButton"));
        // Each Tab must move to exactly the next name here; the buttons fall between the boxes,
        // and the message box is reached last.
        for (const char *next : {"visitForumButton", "nameEdit", "referButton", "emailEdit", "friendEmailEdit",
                 "friendNameEdit", "messageEdit"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), &control<QWidget>(&closing, next));
        }
        // The message box lies below the frame's lower edge: never seen.
        QVERIFY(control<QWidget>(&closing, "messageEdit").y()
            >= control<QWidget>(&closing, "referralGroup").height());
    }

    void typedSpacesAreRefusedInAddresses()
    {
        ClosingScreen &closing = activeClosingScreen();
        // Both address boxes follow the same rule; the message list is emptied for each, so every
        // round expects exactly one message.
        for (const char *name : {"emailEdit", "friendEmailEdit"}) {
            auto *box = &control<QLineEdit>(&closing, name);
            m_desktop.messages.clear();
            box->setFocus();
            // Typing "a b" drops the space, shows one stop message and leaves focus in the box, so
            // typing can go on.
            QTest::keyClicks(box, QStringLiteral("a b"));
            QCOMPARE(box->text(), QStringLiteral("ab"));
            QCOMPARE(m_desktop.messageTexts(), QStringList{"Email Address Cannot Contain Space"});
            QCOMPARE(m_desktop.messages[0].icon, MessageIcon::Stop);
            QVERIFY(box->hasFocus());
            // Text that arrives without typing is not examined.
            box->insert(QStringLiteral(" c"));
            QCOMPARE(box->text(), QStringLiteral("ab c"));
            QCOMPARE(m_desktop.messages.size(), 1);
        }
        // The name box takes spaces: typing into it adds nothing to the single message left from
        // the friend's email round.
        QTest::keyClicks(&control<QLineEdit>(&closing, "nameEdit"), QStringLiteral("A B"));
        QCOMPARE(m_desktop.messages.size(), 1);
    }

    void checkBoxUnticksItselfAndOpensTheHomePage()
    {
        // The button acts as a check box that never stays ticked: each click opens the home page
        // and unticks it again, so two clicks give two openings.
        auto &check = control<QPushButton>(&program().ensureClosingScreen(), "visitForumButton");
        check.click();
        QVERIFY(!check.isChecked());
        check.click();
        QVERIFY(!check.isChecked());
        QCOMPARE(m_desktop.openedUrls, (QList<QUrl>{homePage(), homePage()}));
    }

    void submitSendsTheFormAsItStands()
    {
        ClosingScreen &closing = program().ensureClosingScreen();
        auto &submit = control<QPushButton>(&closing, "referButton");
        // With the boxes still holding placeholders or nothing, this click only warns about the
        // email address and opens no address, as the count of one below shows.
        submit.click();
        QCOMPARE(m_desktop.messageTexts(), QStringList{"Please Enter Proper Email Address"});
        control<QLineEdit>(&closing, "nameEdit").setText(QStringLiteral(" Asha "));
        control<QLineEdit>(&closing, "emailEdit").setText(QStringLiteral("asha@mail.example"));
        control<QLineEdit>(&closing, "friendNameEdit").setText(QStringLiteral("Ravi"));
        control<QLineEdit>(&closing, "friendEmailEdit").setText(QStringLiteral("ravi@mail.example"));
        submit.click();
        // In the expected query the name loses its outer spaces, "@" becomes %40, the kept line
        // break is sent as %0D%0A, and taf6 carries the program site address percent-encoded as a
        // whole.
        QCOMPARE(m_desktop.openedUrls.size(), 1);
        // The untouched message box is sent with its line break.
        QCOMPARE(QString::fromLatin1(m_desktop.openedUrls[0].toEncoded()),
            webAddress(WebPage::ReferFriend)
                + QStringLiteral("?taf1=Asha&taf2=asha%40mail.example&taf3=Your%20Message%0D%0A&taf4=Ravi"
                                 "&taf5=ravi%40mail.example&taf6=")
                + QString::fromLatin1(QUrl::toPercentEncoding(webAddress(WebPage::ProgramSite))));
        QCOMPARE(control<QLineEdit>(&closing, "nameEdit").text(),
            QStringLiteral(" Asha ")); // the boxes keep their texts
        QVERIFY(closing.isVisible());
    }

    // With no browser the box says the friend was not told, and every box keeps what was typed.
    void unsentReferralKeepsTheForm()
    {
        // Set before the screen is made: the address the program tries to open is refused and
        // recorded apart from the opened ones.
        m_desktop.refusesUrls = true;
        ClosingScreen &closing = program().ensureClosingScreen();
        const std::array<const char *, 4> boxes{"nameEdit", "emailEdit", "friendNameEdit", "friendEmailEdit"};
        const QStringList typed{" Asha ", "asha@mail.example", "Ravi", "ravi@mail.example"};
        for (std::size_t i = 0; i < boxes.size(); ++i)
            control<QLineEdit>(&closing, boxes[i]).setText(typed[qsizetype(i)]);
        control<QPlainTextEdit>(&closing, "messageEdit").setPlainText(QStringLiteral("Look at this"));
        control<QPushButton>(&closing, "referButton").click();
        // Exactly one address was tried and refused, and exactly one message, marked copyable, was
        // shown for it.
        QCOMPARE(m_desktop.refusedUrls.size(), 1);
        QCOMPARE(m_desktop.messages.size(), 1);
        QVERIFY(m_desktop.messages[0].copyable);
        // Nothing is reset after a failed send: each box, the message box too, still holds what
        // was set above.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            QCOMPARE(control<QLineEdit>(&closing, boxes[i]).text(), typed[qsizetype(i)]);
        QCOMPARE(
            control<QPlainTextEdit>(&closing, "messageEdit").toPlainText(), QStringLiteral("Look at this"));
        QVERIFY(closing.isVisible());
    }

    // One row closes the main window by its close box, the other by its Exit menu action.
    void closingTheMainWindowBringsUpTheClosingScreen_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("close box") << false;
        QTest::newRow("E&xit") << true;
    }

    void closingTheMainWindowBringsUpTheClosingScreen()
    {
        QFETCH(bool, byMenu);
        MainWindow &main = program().ensureMainWindow();
        main.show();
        if (byMenu)
            control<QAction>(&main, "exitAction").trigger();
        else
            main.close();
        // Runs the pending deleteLater deletions, so a window that closed itself is gone before
        // mainWindow() is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!program().mainWindow());
        QVERIFY(program().closingScreen() && program().closingScreen()->isVisible());
        QVERIFY(!finished());

        // Leaving the closing screen ends the program, by its button or its close box.
        if (byMenu)
            control<QPushButton>(program().closingScreen(), "exitButton").click();
        else
            program().closingScreen()->close();
        QVERIFY(finished());
    }

    void closingTheResultWindowBringsUpTheClosingScreen()
    {
        ResultWindow &result = shownReading(program(), QStringLiteral("Leo"));
        control<QAction>(&result, "exitAction").trigger();
        // Once deferred deletions run, the result window's Exit action has removed both the result
        // and the main window, leaving only the closing screen shown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!program().resultWindow());
        QVERIFY(!program().mainWindow());
        QVERIFY(program().closingScreen()->isVisible());
    }
};

QTEST_MAIN(ClosingScreenTest)
#include "closing_screen_test.moc"
