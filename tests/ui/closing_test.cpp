// The closing screen, the about window, the promotion draw and the window traffic that
// ends the program.
#include "../support/blocking_files.h"
#include "../support/files.h"
#include "../support/program_test.h"
#include "../support/read_only.h"
#include "../support/test_windows.h"

#include "clickable_label.h"
#include "co_brand.h"
#include "frm_about.h"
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

Q_DECLARE_METATYPE(SettingsDamage)
Q_DECLARE_METATYPE(PromotionInFront)

class ClosingTest : public ProgramTest {
    Q_OBJECT

private:
    frmClosing &activeClosingScreen()
    {
        frmClosing &closing = forms::loadClosing();
        QApplication::setActiveWindow(&closing);
        closing.activateWindow();
        return closing;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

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
        m_desktop.fractions = {fraction};
        frmClosing &closing = forms::loadClosing();
        QCOMPARE(m_desktop.seeds, 1);
        const QLabel &shown = control<QLabel>(&closing, "Label2");
        QCOMPARE(shown.text(), frmClosing::appeals()[static_cast<std::size_t>(appeal)]);
        QVERIFY(closing.isVisible());
        QVERIFY(closing.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(closing.testAttribute(Qt::WA_ShowWithoutActivating));
        // Shown again later, it keeps its appeal.
        m_desktop.fractions = {0.9};
        forms::hideClosingScreen();
        forms::loadClosing().showOnTop();
        QCOMPARE(shown.text(), frmClosing::appeals()[static_cast<std::size_t>(appeal)]);
    }

    void placeholdersClearAndReturn()
    {
        frmClosing &closing = activeClosingScreen();
        auto &name = control<QLineEdit>(&closing, "txtName");
        auto &email = control<QLineEdit>(&closing, "txtEmail");
        auto &friendName = control<QLineEdit>(&closing, "txtFriendName");
        auto &friendEmail = control<QLineEdit>(&closing, "txtFriendEmail");
        auto &message = control<QPlainTextEdit>(&closing, "txtMessage");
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
        frmClosing &closing = activeClosingScreen();
        QVERIFY(QTest::qWaitForWindowActive(&closing));
        QCOMPARE(QApplication::focusWidget(), &control<QWidget>(&closing, "cmdClose"));
        for (const char *next :
            {"Check1", "txtName", "cmdSubmit", "txtEmail", "txtFriendEmail", "txtFriendName", "txtMessage"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), &control<QWidget>(&closing, next));
        }
        // The message box lies below the frame's lower edge: never seen.
        QVERIFY(control<QWidget>(&closing, "txtMessage").y() >= control<QWidget>(&closing, "Frame2").height());
    }

    void typedSpacesAreRefusedInAddresses()
    {
        frmClosing &closing = activeClosingScreen();
        for (const char *name : {"txtEmail", "txtFriendEmail"}) {
            auto *box = &control<QLineEdit>(&closing, name);
            m_desktop.messages.clear();
            box->setFocus();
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
        QTest::keyClicks(&control<QLineEdit>(&closing, "txtName"), QStringLiteral("A B"));
        QCOMPARE(m_desktop.messages.size(), 1);
    }

    void checkBoxUnticksItselfAndOpensTheHomePage()
    {
        auto &check = control<QPushButton>(&forms::loadClosing(), "Check1");
        check.click();
        QVERIFY(!check.isChecked());
        check.click();
        QVERIFY(!check.isChecked());
        QCOMPARE(m_desktop.openedUrls, (QList<QUrl>{homePage(), homePage()}));
    }

    void submitSendsTheFormAsItStands()
    {
        frmClosing &closing = forms::loadClosing();
        auto &submit = control<QPushButton>(&closing, "cmdSubmit");
        submit.click();
        QCOMPARE(m_desktop.messageTexts(), QStringList{"Please Enter Proper Email Address"});
        control<QLineEdit>(&closing, "txtName").setText(QStringLiteral(" Asha "));
        control<QLineEdit>(&closing, "txtEmail").setText(QStringLiteral("asha@mail.example"));
        control<QLineEdit>(&closing, "txtFriendName").setText(QStringLiteral("Ravi"));
        control<QLineEdit>(&closing, "txtFriendEmail").setText(QStringLiteral("ravi@mail.example"));
        submit.click();
        QCOMPARE(m_desktop.openedUrls.size(), 1);
        // The untouched message box is sent with its line break.
        QCOMPARE(QString::fromLatin1(m_desktop.openedUrls[0].toEncoded()),
            webAddress(WebPage::ReferFriend)
                + QStringLiteral("?taf1=Asha&taf2=asha%40mail.example&taf3=Your%20Message%0D%0A&taf4=Ravi"
                                 "&taf5=ravi%40mail.example&taf6=")
                + QString::fromLatin1(QUrl::toPercentEncoding(webAddress(WebPage::ProgramSite))));
        QCOMPARE(control<QLineEdit>(&closing, "txtName").text(),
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
        frmMain &main = forms::loadMain();
        main.show();
        if (byMenu)
            control<QAction>(&main, "mnuExit").trigger();
        else
            main.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!forms::mainWindow());
        QVERIFY(forms::closingScreen() && forms::closingScreen()->isVisible());
        QVERIFY(!m_desktop.exitStatus);

        // Leaving the closing screen ends the program, by its button or its close box.
        if (byMenu)
            control<QPushButton>(forms::closingScreen(), "cmdClose").click();
        else
            forms::closingScreen()->close();
        QCOMPARE(m_desktop.exitStatus, std::optional<int>(0));
    }

    void closingTheResultWindowBringsUpTheClosingScreen()
    {
        frmKarunelResult &result = shownReading(QStringLiteral("Leo"));
        control<QAction>(&result, "mnuExit").trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!forms::resultWindow());
        QVERIFY(!forms::mainWindow());
        QVERIFY(forms::closingScreen()->isVisible());
    }

    void quitAllUnloadsEveryWindow()
    {
        forms::loadMain().show();
        forms::hideClosingScreen();
        QuitAll();
        QCOMPARE(m_desktop.exitStatus, std::optional<int>(0));
        QVERIFY(!forms::mainWindow());
        QVERIFY(!forms::closingScreen());
    }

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
        frmMain &main = forms::loadMain();
        main.bringToFront(before);
        m_desktop.fractions = {fraction};
        CoBrand_Randomize();
        const bool coBrandInFront =
            isAbove(&control<QWidget>(&main, "lblCobrand"), &control<QWidget>(&main, "lblFullBrand"));
        QCOMPARE(coBrandInFront, after == PromotionInFront::CoBrand);
    }

    void startUpRemindsBeforeTheMainWindow()
    {
        QTemporaryDir dir;
        SingleInstance instance(dir.filePath(QStringLiteral("Karunel.lock")));
        QVERIFY(WriteStoredSetting(QStringLiteral("Duration"), QStringLiteral("2026-11-01")));
        bool mainWindowDuringMessage = true;
        m_desktop.whileMessageShows = [&] { mainWindowDuringMessage = forms::mainWindow() != nullptr; };
        m_desktop.fractions = {0.0}; // the draw puts the co-branding offer in front

        StartUp(instance);
        QCOMPARE(m_desktop.seeds, 1);
        QCOMPARE(m_desktop.messages.size(), 1);
        QVERIFY(m_desktop.messages[0].text.startsWith(QStringLiteral("There maybe an update")));
        QVERIFY(!mainWindowDuringMessage);
        QVERIFY(forms::mainWindow() && forms::mainWindow()->isVisible());
        QVERIFY(isAbove(&control<QWidget>(forms::mainWindow(), "lblCobrand"),
            &control<QWidget>(forms::mainWindow(), "lblFullBrand")));
        QCOMPARE(int(intCoBrandRandomNumber), 1);
        QVERIFY(!m_desktop.exitStatus);
        instance.release();
    }

    void startUpSurvivesABadSettingsFile_data()
    {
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
        const QString path = settingsFilePath();
        QFile::remove(path);
        QDir().rmdir(path);
        QDir().mkpath(QFileInfo(path).path());
        if (due)
            QVERIFY(WriteStoredSetting(QStringLiteral("Duration"), QStringLiteral("2026-10-01")));
        std::optional<BlockingFile> blocking;
        switch (damage) {
        case SettingsDamage::Corrupt:
            QVERIFY(writeFile(path, QByteArray("\x00\xff[Settings\n=\x01\x02%%%\n[[[\r\n", 20).repeated(50)));
            break;
        case SettingsDamage::Folder:
            QVERIFY(QDir().mkpath(path));
            break;
        case SettingsDamage::Unwritable:
            if (!due)
                QVERIFY(writeFile(path, {}));
            QVERIFY(makeUnwritable(path));
            break;
        case SettingsDamage::Fifo:
        case SettingsDamage::SilentFifo:
            QVERIFY(
                blocking.emplace(path, damage == SettingsDamage::Fifo ? Blocking::Fifo : Blocking::SilentFifo)
                    .made());
            break;
        case SettingsDamage::Huge:
            QVERIFY(writeFile(path, "[Settings]\n"));
            QVERIFY(QFile::resize(path, qint64(1) << 30)); // sparse
            break;
        }
        m_desktop.answers = {MessageAnswer::Yes};

        QTemporaryDir dir;
        SingleInstance instance(dir.filePath(QStringLiteral("Karunel.lock")));
        {
            const NoWaitGuard guard(blocking || damage == SettingsDamage::Huge ? 5 : 0);
            StartUp(instance);
        }
        if (damage == SettingsDamage::Unwritable)
            QVERIFY(makeUnwritable(path, false));
        // Nothing was written over a store that could not be read.
        if (blocking)
            QVERIFY(QFileInfo::exists(path) && !QFileInfo(path).isFile());
        if (damage == SettingsDamage::Huge)
            QCOMPARE(QFileInfo(path).size(), qint64(1) << 30);
        QFile::remove(path);
        QDir().rmdir(path);

        QVERIFY(forms::mainWindow() && forms::mainWindow()->isVisible());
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
        QVERIFY(running.tryToRun());
        SingleInstance second(dir.filePath(QStringLiteral("Karunel.lock")));
        QFile::remove(settingsFilePath());

        StartUp(second);
        QCOMPARE(m_desktop.messageTexts(), QStringList{"Application is already running"});
        QCOMPARE(m_desktop.messages[0].icon, MessageIcon::Information);
        QCOMPARE(m_desktop.exitStatus, std::optional<int>(0));
        QVERIFY(!forms::mainWindow());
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
        frmMain &main = forms::loadMain();
        main.show();
        bool wasModal = false;
        bool okHadFocus = false;
        QTimer::singleShot(0, this, [&] {
            auto *about = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
            QVERIFY(about);
            wasModal = about->isModal();
            okHadFocus = about->focusWidget() == &control<QWidget>(about, "cmdOK");
            control<ClickableLabel>(about, "lblHomePage").click();
            QTest::keyClick(about, Qt::Key(key));
        });
        control<QAction>(&main, "mnuAbout").trigger(); // returns once the about window is closed
        QVERIFY(wasModal);
        QVERIFY(okHadFocus);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(m_desktop.openedUrls, QList<QUrl>{homePage()});
    }

    void everyWindowShowsTheTitleWithTheVersion()
    {
        // "Karunel v" and project()'s major and minor version numbers, as CMake hands them here.
        const QString title = QStringLiteral("Karunel v" KARUNEL_MAJOR_MINOR);
        const frmAbout about;
        frmClosing &closing = forms::loadClosing();
        const QStringList shown = {forms::loadMain().windowTitle(), forms::loadResult().windowTitle(),
            closing.windowTitle(), control<QLabel>(&closing, "Label1").text(), about.windowTitle(),
            control<QLabel>(&about, "Label2").text()};
        QCOMPARE(shown, QStringList(shown.size(), title));
    }
};

QTEST_MAIN(ClosingTest)
#include "closing_test.moc"
