// The closing screen, the about window, the promotion draw and the window traffic that
// ends the program.
#include "../support/blocking_files.h"
#include "../support/files.h"
#include "../support/program_test.h"
#include "../support/read_only.h"
#include "../support/test_windows.h"

#include "about_window.h"
#include "clickable_label.h"
#include "co_brand.h"
#include "settings_store.h"
#include "single_instance.h"
#include "start_up.h"
#include "web_links.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace karunel;

namespace {

// What a start-up finds where the settings file should be.
enum class SettingsDamage { Corrupt, Folder, Unwritable, Fifo, SilentFifo, Huge };

QUrl homePage() { return QUrl(webAddress(WebPage::Home)); }

} // namespace

// Registered as metatypes so that QTest::addColumn and QFETCH can carry these enum values in data
// rows.
Q_DECLARE_METATYPE(SettingsDamage)
Q_DECLARE_METATYPE(PromotionInFront)

class ClosingTest : public ProgramTest {
    Q_OBJECT

private:
    // Makes the loaded closing screen the active window, since setFocus sends the focus events the
    // placeholder and space tests depend on only inside an active window.
    ClosingScreen &activeClosingScreen()
    {
        ClosingScreen &closing = forms::loadClosing();
        QApplication::setActiveWindow(&closing);
        closing.activateWindow();
        return closing;
    }

private slots:
    // Test mode points the standard locations at test folders, so anything the program keeps there
    // stays apart from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Same split by quarters: the last fraction below a quarter's start still gives the previous
    // appeal.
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
        // Exactly one fraction is queued, for the one draw made as the screen loads.
        m_desktop.fractions = {fraction};
        ClosingScreen &closing = forms::loadClosing();
        QCOMPARE(m_desktop.seeds, 1);
        const QLabel &shown = control<QLabel>(&closing, "appealLabel");
        QCOMPARE(shown.text(), ClosingScreen::appeals()[static_cast<std::size_t>(appeal)]);
        QVERIFY(closing.isVisible());
        QVERIFY(closing.windowFlags() & Qt::WindowStaysOnTopHint);
        // It must be set to show without taking focus from the active window.
        QVERIFY(closing.testAttribute(Qt::WA_ShowWithoutActivating));
        // Shown again later, it keeps its appeal.
        m_desktop.fractions = {0.9};
        // Hiding and showing on top again must not draw a second time: the label keeps its first
        // appeal even though 0.9 is now queued.
        forms::hideClosingScreen();
        forms::loadClosing().showOnTop();
        QCOMPARE(shown.text(), ClosingScreen::appeals()[static_cast<std::size_t>(appeal)]);
    }

    void placeholdersClearAndReturn()
    {
        // Placeholders behave per box: emptied on focus only if the text is exactly the
        // placeholder, put back on leaving if blank, where blank includes only spaces.
        ClosingScreen &closing = activeClosingScreen();
        auto &name = control<QLineEdit>(&closing, "nameEdit");
        auto &email = control<QLineEdit>(&closing, "emailEdit");
        auto &friendName = control<QLineEdit>(&closing, "friendNameEdit");
        auto &friendEmail = control<QLineEdit>(&closing, "friendEmailEdit");
        auto &message = control<QPlainTextEdit>(&closing, "messageEdit");
        name.setFocus();
        QVERIFY(name.text().isEmpty());
        name.setText(QStringLiteral("   "));
        email.setFocus();
        QCOMPARE(name.text(), QStringLiteral("Your Name"));
        QVERIFY(email.text().isEmpty());

        // Another letter case is not the placeholder: kept on focus, not blank on leaving.
        friendName.setText(QStringLiteral("friend's name"));
        friendName.setFocus();
        QCOMPARE(friendName.text(), QStringLiteral("friend's name"));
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
        // The tab presses go to whichever widget has the application focus, so the window must
        // really be active first.
        QVERIFY(QTest::qWaitForWindowActive(&closing));
        // Focus starts on the exit button, and seven Tab presses walk the list below in order.
        QCOMPARE(QApplication::focusWidget(), &control<QWidget>(&closing, "exitButton"));
        for (const char *next : {"visitForumButton", "nameEdit", "referButton", "emailEdit", "friendEmailEdit",
                 "friendNameEdit", "messageEdit"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), &control<QWidget>(&closing, next));
        }
        // The message box lies below the frame's lower edge: never seen.
        QVERIFY(control<QWidget>(&closing, "messageEdit").y()
            >= control<QWidget>(&closing, "referralFrame").height());
    }

    void typedSpacesAreRefusedInAddresses()
    {
        ClosingScreen &closing = activeClosingScreen();
        for (const char *name : {"emailEdit", "friendEmailEdit"}) {
            auto *box = &control<QLineEdit>(&closing, name);
            m_desktop.messages.clear();
            box->setFocus();
            // Only key presses are checked: the space key is swallowed with a stop message, while
            // insert() below passes a space through untouched.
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
        // Spaces in the name box raise no message, so the count stays at the one from the last
        // address box.
        QTest::keyClicks(&control<QLineEdit>(&closing, "nameEdit"), QStringLiteral("A B"));
        QCOMPARE(m_desktop.messages.size(), 1);
    }

    void checkBoxUnticksItselfAndOpensTheHomePage()
    {
        // Two clicks give two openings of the home page, with the button unticked after each.
        auto &check = control<QPushButton>(&forms::loadClosing(), "visitForumButton");
        check.click();
        QVERIFY(!check.isChecked());
        check.click();
        QVERIFY(!check.isChecked());
        QCOMPARE(m_desktop.openedUrls, (QList<QUrl>{homePage(), homePage()}));
    }

    void submitSendsTheFormAsItStands()
    {
        ClosingScreen &closing = forms::loadClosing();
        auto &submit = control<QPushButton>(&closing, "referButton");
        // A first press with the form untouched is refused with one warning and opens nothing.
        submit.click();
        QCOMPARE(m_desktop.messageTexts(), QStringList{"Please Enter Proper Email Address"});
        control<QLineEdit>(&closing, "nameEdit").setText(QStringLiteral(" Asha "));
        control<QLineEdit>(&closing, "emailEdit").setText(QStringLiteral("asha@mail.example"));
        control<QLineEdit>(&closing, "friendNameEdit").setText(QStringLiteral("Ravi"));
        control<QLineEdit>(&closing, "friendEmailEdit").setText(QStringLiteral("ravi@mail.example"));
        submit.click();
        // Opened once, by the second press; the name is sent without its outer spaces while the
        // box keeps them.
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

    void closingTheMainWindowBringsUpTheClosingScreen_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("close box") << false;
        QTest::newRow("E&xit") << true;
    }

    void closingTheMainWindowBringsUpTheClosingScreen()
    {
        QFETCH(bool, byMenu);
        MainWindow &main = forms::loadMain();
        main.show();
        if (byMenu)
            control<QAction>(&main, "exitAction").trigger();
        else
            main.close();
        // Deferred deletions are run so that the closed main window is really gone when
        // forms::mainWindow() is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!forms::mainWindow());
        QVERIFY(forms::closingScreen() && forms::closingScreen()->isVisible());
        // exitStatus stays empty while no exit has been asked for; leaving the closing screen must
        // set it to 0.
        QVERIFY(!m_desktop.exitStatus);

        // Leaving the closing screen ends the program, by its button or its close box.
        if (byMenu)
            control<QPushButton>(forms::closingScreen(), "exitButton").click();
        else
            forms::closingScreen()->close();
        QCOMPARE(m_desktop.exitStatus, std::optional<int>(0));
    }

    void closingTheResultWindowBringsUpTheClosingScreen()
    {
        ResultWindow &result = shownReading(QStringLiteral("Leo"));
        control<QAction>(&result, "exitAction").trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // After the Exit action and the deferred deletions, neither the result window nor the main
        // window remains; only the closing screen is shown.
        QVERIFY(!forms::resultWindow());
        QVERIFY(!forms::mainWindow());
        QVERIFY(forms::closingScreen()->isVisible());
    }

    // Even with a shown main window and a hidden closing screen, quitAll must ask for exit status
    // 0 and leave no window loaded.
    void quitAllUnloadsEveryWindow()
    {
        forms::loadMain().show();
        forms::hideClosingScreen();
        quitAll();
        QCOMPARE(m_desktop.exitStatus, std::optional<int>(0));
        QVERIFY(!forms::mainWindow());
        QVERIFY(!forms::closingScreen());
    }

    // Each row name gives the number its fraction draws and what it expects: draws 1 and 5 raise
    // the co-brand offer, draw 2 raises the fully branded one, and draw 7 leaves whichever was in
    // front.
    void promotionDrawRaisesOneLabel_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<PromotionInFront>("before");
        QTest::addColumn<PromotionInFront>("after");
        const auto co = PromotionInFront::CoBrand;
        const auto full = PromotionInFront::FullBrand;
        QTest::newRow("1: co-brand over the layout's order") << 0.0 << full << co;
        QTest::newRow("2: fully branded over a raised co-brand") << 0.2 << co << full;
        QTest::newRow("5: co-brand") << 0.7 << full << co;
        QTest::newRow("7: the layout's order stays") << 0.99 << full << full;
        QTest::newRow("7: a raised co-brand stays") << 0.99 << co << co;
    }

    void promotionDrawRaisesOneLabel()
    {
        QFETCH(double, fraction);
        QFETCH(PromotionInFront, before);
        QFETCH(PromotionInFront, after);
        MainWindow &main = forms::loadMain();
        // Sets the stacking before the draw, so the rows can tell a raise apart from an order left
        // as it was.
        main.bringToFront(before);
        m_desktop.fractions = {fraction};
        randomizePromotion();
        const bool coBrandInFront =
            isAbove(&control<QWidget>(&main, "coBrandOffer"), &control<QWidget>(&main, "fullBrandOffer"));
        QCOMPARE(coBrandInFront, after == PromotionInFront::CoBrand);
    }

    void startUpRemindsBeforeTheMainWindow()
    {
        // The lock file lives in a temporary folder, so no other instance holds it during this
        // start.
        QTemporaryDir dir;
        SingleInstance instance(dir.filePath(QStringLiteral("Karunel.lock")));
        // A stored Duration setting makes this start show the update reminder checked below.
        QVERIFY(writeStoredSetting(QStringLiteral("Duration"), QStringLiteral("2026-11-01")));
        bool mainWindowDuringMessage = true;
        // The hook runs while the message is up and records whether a main window existed then;
        // the reminder must come before it.
        m_desktop.whileMessageShows = [&] { mainWindowDuringMessage = forms::mainWindow() != nullptr; };
        m_desktop.fractions = {0.0}; // the draw puts the co-branding offer in front

        startUp(instance);
        // One seeding, one reminder message, and only afterwards a visible main window with the
        // co-brand offer in front from the 0.0 draw.
        QCOMPARE(m_desktop.seeds, 1);
        QCOMPARE(m_desktop.messages.size(), 1);
        QVERIFY(m_desktop.messages[0].text.startsWith(QStringLiteral("There maybe an update")));
        QVERIFY(!mainWindowDuringMessage);
        QVERIFY(forms::mainWindow() && forms::mainWindow()->isVisible());
        QVERIFY(isAbove(&control<QWidget>(forms::mainWindow(), "coBrandOffer"),
            &control<QWidget>(forms::mainWindow(), "fullBrandOffer")));
        QVERIFY(!m_desktop.exitStatus);
        // Releases the instance's lock before the temporary folder goes away.
        instance.release();
    }

    void startUpSurvivesABadSettingsFile_data()
    {
        // Each row spoils the settings path in one way; only the unwritable case is also run with
        // a reminder due.
        QTest::addColumn<SettingsDamage>("damage");
        QTest::addColumn<bool>("due"); // a reminder is due: the one message the start may show
        QTest::newRow("corrupt") << SettingsDamage::Corrupt << false;
        QTest::newRow("a folder where the file should be") << SettingsDamage::Folder << false;
        QTest::newRow("not writable, first run") << SettingsDamage::Unwritable << false;
        QTest::newRow("not writable, reminder due") << SettingsDamage::Unwritable << true;
        QTest::newRow("a FIFO with no writer") << SettingsDamage::Fifo << false;
        QTest::newRow("a FIFO whose writer never writes") << SettingsDamage::SilentFifo << false;
        QTest::newRow("a gibibyte") << SettingsDamage::Huge << false;
    }

    void startUpSurvivesABadSettingsFile()
    {
        QFETCH(SettingsDamage, damage);
        QFETCH(bool, due);
        // Clears whatever an earlier row left at the path, file or folder, and makes sure its
        // parent folder exists.
        const QString path = settingsFilePath();
        QFile::remove(path);
        QDir().rmdir(path);
        QDir().mkpath(QFileInfo(path).path());
        // Writes the setting first, so in the unwritable row the file already holds a due reminder
        // when its write access is taken away.
        if (due)
            QVERIFY(writeStoredSetting(QStringLiteral("Duration"), QStringLiteral("2026-10-01")));
        std::optional<BlockingFile> blocking;
        switch (damage) {
        case SettingsDamage::Corrupt:
            // The explicit length of 20 keeps the embedded zero byte in the pattern; fifty repeats
            // give 1000 bytes of damaged text.
            QVERIFY(writeFile(path, QByteArray("\x00\xff[Settings\n=\x01\x02%%%\n[[[\r\n", 20).repeated(50)));
            break;
        case SettingsDamage::Folder:
            // A folder with the file's name, so the path cannot be read or written as a file.
            QVERIFY(QDir().mkpath(path));
            break;
        case SettingsDamage::Unwritable:
            // Without a due reminder an empty file is made first, so there is a file to make
            // unwritable.
            if (!due)
                QVERIFY(writeFile(path, {}));
            QVERIFY(makeUnwritable(path));
            break;
        case SettingsDamage::Fifo:
        case SettingsDamage::SilentFifo:
            // A FIFO at the path, with no writer or with one that never writes; made() reports
            // whether it was created.
            QVERIFY(
                blocking.emplace(path, damage == SettingsDamage::Fifo ? Blocking::Fifo : Blocking::SilentFifo)
                    .made());
            break;
        case SettingsDamage::Huge:
            QVERIFY(writeFile(path, "[Settings]\n"));
            // Grows the file to 1 << 30 bytes, one gibibyte, without writing its contents.
            QVERIFY(QFile::resize(path, qint64(1) << 30)); // sparse
            break;
        }
        // One Yes is queued for the reminder message, the only message a due start may show.
        m_desktop.answers = {MessageAnswer::Yes};

        QTemporaryDir dir;
        SingleInstance instance(dir.filePath(QStringLiteral("Karunel.lock")));
        {
            // The guard covers only startUp and ends right after it; it gets 5 for the FIFO and
            // huge-file rows and 0 otherwise.
            const NoWaitGuard guard(blocking || damage == SettingsDamage::Huge ? 5 : 0);
            startUp(instance);
        }
        // Write access is given back so the file can be removed below.
        if (damage == SettingsDamage::Unwritable)
            QVERIFY(makeUnwritable(path, false));
        // Nothing was written over a store that could not be read.
        if (blocking)
            QVERIFY(QFileInfo::exists(path) && !QFileInfo(path).isFile());
        if (damage == SettingsDamage::Huge)
            QCOMPARE(QFileInfo(path).size(), qint64(1) << 30);
        // Removed before the remaining checks, so a failing check, which returns at once, still
        // leaves the path clean for the next row.
        QFile::remove(path);
        QDir().rmdir(path);

        QVERIFY(forms::mainWindow() && forms::mainWindow()->isVisible());
        // Whatever the damage, the main window comes up; a message appears only in the due row.
        QCOMPARE(m_desktop.messages.size(), due ? 1 : 0);
        // The reminder could not remember its answer, so it opens nothing.
        QVERIFY(m_desktop.openedUrls.isEmpty());
        QVERIFY(!m_desktop.exitStatus);
        instance.release();
    }

    void secondStartSaysSoAndEnds()
    {
        QTemporaryDir dir;
        SingleInstance running(dir.filePath(QStringLiteral("Karunel.lock")));
        // The first instance holds the lock, so the second must find the program already running.
        QVERIFY(running.tryToRun());
        SingleInstance second(dir.filePath(QStringLiteral("Karunel.lock")));
        // Removed so that any settings file found at the end must have been written by this start.
        QFile::remove(settingsFilePath());

        startUp(second);
        QCOMPARE(m_desktop.messageTexts(), QStringList{"Application is already running"});
        QCOMPARE(m_desktop.messages[0].icon, MessageIcon::Information);
        QCOMPARE(m_desktop.exitStatus, std::optional<int>(0));
        QVERIFY(!forms::mainWindow());
        // The start ends before any draw, so nothing was seeded.
        QCOMPARE(m_desktop.seeds, 0);
        QVERIFY(!QFile::exists(settingsFilePath())); // the settings are not touched
    }

    void aboutWindowIsModalAndClosesOnEnterOrEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void aboutWindowIsModalAndClosesOnEnterOrEscape()
    {
        QFETCH(int, key);
        MainWindow &main = forms::loadMain();
        main.show();
        bool wasModal = false;
        bool okHadFocus = false;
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
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(m_desktop.openedUrls, QList<QUrl>{homePage()});
    }

    void everyWindowShowsTheTitleWithTheVersion()
    {
        // "Karunel v" and project()'s major and minor version numbers, as CMake hands them here.
        const QString title = QStringLiteral("Karunel v" KARUNEL_MAJOR_MINOR);
        // The about window is made here, and the titles gathered from everyWindow must number one
        // more than forms::kWindows.
        AboutWindow about;
        QStringList shown;
        for (const QWidget *window : everyWindow(about, QStringLiteral("Leo")))
            shown << window->windowTitle();
        QCOMPARE(shown.size(), qsizetype(forms::kWindows.size() + 1));
        // The closing screen and the about window show it in their title labels too.
        shown << control<QLabel>(forms::closingScreen(), "titleLabel").text()
              << control<QLabel>(&about, "titleLabel").text();
        // Builds as many copies of the expected title as entries were gathered, window titles and
        // title labels alike, so every entry must equal it.
        QCOMPARE(shown, QStringList(shown.size(), title));
    }
};

QTEST_MAIN(ClosingTest)
#include "closing_test.moc"
