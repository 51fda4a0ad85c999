// The closing screen, the about window, the promotion draw and the window traffic that
// ends the program.
#include "../support/blocking_files.h"
#include "../support/read_only.h"
#include "../support/recording_platform.h"
#include "../support/test_windows.h"

#include "clickable_label.h"
#include "co_brand.h"
#include "forms.h"
#include "frm_about.h"
#include "frm_closing.h"
#include "frm_karunel_result.h"
#include "frm_main.h"
#include "settings_store.h"
#include "single_instance.h"
#include "start_up.h"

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

class ClosingTest : public QObject {
    Q_OBJECT

private:
    RecordingPlatform m_platform;

    frmClosing &activeClosingScreen()
    {
        frmClosing &closing = forms::loadClosing();
        QApplication::setActiveWindow(&closing);
        closing.activateWindow();
        return closing;
    }

    static bool above(const QWidget *upper, const QWidget *lower)
    {
        const QObjectList &children = upper->parentWidget()->children();
        return children.indexOf(upper) > children.indexOf(lower);
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_platform = RecordingPlatform{};
        setPlatform(&m_platform);
    }
    void cleanup() { resetProgramState(); }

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
        m_platform.fractions = {fraction};
        frmClosing &closing = forms::loadClosing();
        QCOMPARE(m_platform.seeds, 1);
        QCOMPARE(closing.Label2->text(), frmClosing::appeals()[static_cast<std::size_t>(appeal)]);
        QVERIFY(closing.isVisible());
        QVERIFY(closing.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(closing.testAttribute(Qt::WA_ShowWithoutActivating));
        // Shown again later, it keeps its appeal.
        m_platform.fractions = {0.9};
        forms::hideClosing();
        forms::mainOrResultClosed();
        QCOMPARE(closing.Label2->text(), frmClosing::appeals()[static_cast<std::size_t>(appeal)]);
    }

    void placeholdersClearAndReturn()
    {
        frmClosing &closing = activeClosingScreen();
        closing.txtName->setFocus();
        QVERIFY(closing.txtName->text().isEmpty());
        closing.txtName->setText(QStringLiteral("   "));
        closing.txtEmail->setFocus();
        QCOMPARE(closing.txtName->text(), QStringLiteral("Your Name"));
        QVERIFY(closing.txtEmail->text().isEmpty());

        // Another letter case is not the placeholder: kept on focus, not blank on leaving.
        closing.txtFriendName->setText(QStringLiteral("friend's name"));
        closing.txtFriendName->setFocus();
        QCOMPARE(closing.txtFriendName->text(), QStringLiteral("friend's name"));
        closing.txtFriendEmail->setFocus();
        QCOMPARE(closing.txtFriendName->text(), QStringLiteral("friend's name"));
        QCOMPARE(closing.txtEmail->text(), QStringLiteral("Your Email Address"));

        // The message starts with a line break after its placeholder, so it is kept; once
        // blank and left, it holds the bare placeholder, which the next visit empties.
        closing.txtMessage->setFocus();
        QCOMPARE(closing.txtMessage->toPlainText(), QStringLiteral("Your Message\n"));
        closing.txtMessage->clear();
        closing.txtName->setFocus();
        QCOMPARE(closing.txtMessage->toPlainText(), QStringLiteral("Your Message"));
        closing.txtMessage->setFocus();
        QVERIFY(closing.txtMessage->toPlainText().isEmpty());
    }

    void tabOrder()
    {
        frmClosing &closing = activeClosingScreen();
        QVERIFY(QTest::qWaitForWindowActive(&closing));
        QCOMPARE(QApplication::focusWidget(), closing.cmdClose);
        const QList<QWidget *> order{closing.Check1, closing.txtName, closing.cmdSubmit, closing.txtEmail,
            closing.txtFriendEmail, closing.txtFriendName, closing.txtMessage};
        for (QWidget *next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // The message box lies below the frame's lower edge: never seen.
        QVERIFY(closing.txtMessage->y() >= closing.Frame2->height());
    }

    void typedSpacesAreRefusedInAddresses()
    {
        frmClosing &closing = activeClosingScreen();
        for (QLineEdit *box : {closing.txtEmail, closing.txtFriendEmail}) {
            m_platform.messages.clear();
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("a b"));
            QCOMPARE(box->text(), QStringLiteral("ab"));
            QCOMPARE(m_platform.messageTexts(), QStringList{"Email Address Cannot Contain Space"});
            QCOMPARE(m_platform.messages[0].icon, MessageIcon::Stop);
            QVERIFY(box->hasFocus());
            // Text that arrives without typing is not examined.
            box->insert(QStringLiteral(" c"));
            QCOMPARE(box->text(), QStringLiteral("ab c"));
            QCOMPARE(m_platform.messages.size(), 1);
        }
        QTest::keyClicks(closing.txtName, QStringLiteral("A B"));
        QCOMPARE(m_platform.messages.size(), 1);
    }

    void checkBoxUnticksItselfAndOpensTheHomePage()
    {
        frmClosing &closing = forms::loadClosing();
        closing.Check1->click();
        QVERIFY(!closing.Check1->isChecked());
        closing.Check1->click();
        QVERIFY(!closing.Check1->isChecked());
        QCOMPARE(m_platform.openedUrls,
            (QList<QUrl>{QUrl("https://www.example.com"), QUrl("https://www.example.com")}));
    }

    void submitSendsTheFormAsItStands()
    {
        frmClosing &closing = forms::loadClosing();
        closing.cmdSubmit->click();
        QCOMPARE(m_platform.messageTexts(), QStringList{"Please Enter Proper Email Address"});
        closing.txtName->setText(QStringLiteral(" Asha "));
        closing.txtEmail->setText(QStringLiteral("asha@mail.example"));
        closing.txtFriendName->setText(QStringLiteral("Ravi"));
        closing.txtFriendEmail->setText(QStringLiteral("ravi@mail.example"));
        closing.cmdSubmit->click();
        QCOMPARE(m_platform.openedUrls.size(), 1);
        QCOMPARE(QString::fromLatin1(m_platform.openedUrls[0].toEncoded()),
            QStringLiteral("https://www.example.com/vxsw-refer-a-friend.php?taf1=Asha&taf2=asha%40mail.example"
                           "&taf3=Your%20Message%0D%0A&taf4=Ravi&taf5=ravi%40mail.example"
                           "&taf6=https%3A%2F%2Fkarunel.example.org%2F"));
        QCOMPARE(closing.txtName->text(), QStringLiteral(" Asha ")); // the boxes keep their texts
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
            main.mnuExit->trigger();
        else
            main.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!forms::mainWindow());
        QVERIFY(forms::closingScreen() && forms::closingScreen()->isVisible());
        QVERIFY(m_platform.endings.isEmpty());

        // Leaving the closing screen ends the program, by its button or its close box.
        if (byMenu)
            forms::closingScreen()->cmdClose->click();
        else
            forms::closingScreen()->close();
        QCOMPARE(m_platform.endings, QList<int>{0});
    }

    void closingTheResultWindowBringsUpTheClosingScreen()
    {
        readingState().sign = QStringLiteral("Leo");
        ShowSunSign();
        forms::resultWindow()->show();
        forms::resultWindow()->mnuExit->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!forms::resultWindow());
        QVERIFY(!forms::mainWindow());
        QVERIFY(forms::closingScreen()->isVisible());
    }

    void quitAllUnloadsEveryWindow()
    {
        forms::loadMain().show();
        forms::loadClosing();
        forms::hideClosing();
        QuitAll();
        QCOMPARE(m_platform.endings, QList<int>{0});
        QVERIFY(!forms::mainWindow());
        QVERIFY(!forms::closingScreen());
    }

    void promotionDrawRaisesOneLabel_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("coBrandInFront");
        QTest::newRow("1: co-brand") << 0.0 << true;
        QTest::newRow("2: fully branded") << 0.2 << false;
        QTest::newRow("5: co-brand") << 0.7 << true;
        QTest::newRow("7: as laid out") << 0.99 << false;
    }

    void promotionDrawRaisesOneLabel()
    {
        QFETCH(double, fraction);
        QFETCH(bool, coBrandInFront);
        frmMain &main = forms::loadMain();
        main.lblCobrand->raise(); // the draw must decide, not the previous order
        if (fraction > 0.9)
            main.lblFullBrand->raise();
        m_platform.fractions = {fraction};
        CoBrand_Randomize();
        QCOMPARE(above(main.lblCobrand, main.lblFullBrand), coBrandInFront);
    }

    void startUpRemindsBeforeTheMainWindow()
    {
        QTemporaryDir dir;
        SingleInstance instance(dir.filePath(QStringLiteral("Karunel.lock")));
        QVERIFY(WriteStoredSetting(QStringLiteral("Duration"), QStringLiteral("2026-11-01")));
        bool mainWindowDuringMessage = true;
        m_platform.whileMessageShows = [&] { mainWindowDuringMessage = forms::mainWindow() != nullptr; };
        m_platform.fractions = {0.0}; // the draw puts the co-branding offer in front

        StartUp(instance);
        QCOMPARE(m_platform.seeds, 1);
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY(m_platform.messages[0].text.startsWith(QStringLiteral("There maybe an update")));
        QVERIFY(!mainWindowDuringMessage);
        QVERIFY(forms::mainWindow() && forms::mainWindow()->isVisible());
        QVERIFY(above(forms::mainWindow()->lblCobrand, forms::mainWindow()->lblFullBrand));
        QCOMPARE(int(intCoBrandRandomNumber), 1);
        QVERIFY(m_platform.endings.isEmpty());
        instance.release();
    }

    void startUpSurvivesABadSettingsFile_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("due"); // a reminder is due: the one message the start may show
        QTest::newRow("corrupt") << "corrupt" << false;
        QTest::newRow("a folder where the file should be") << "folder" << false;
        QTest::newRow("not writable, first run") << "unwritable" << false;
        QTest::newRow("not writable, reminder due") << "unwritable" << true;
        QTest::newRow("a FIFO with no writer") << "<fifo>" << false;
        QTest::newRow("a FIFO whose writer never writes") << "<silent fifo>" << false;
    }

    void startUpSurvivesABadSettingsFile()
    {
        QFETCH(QString, damage);
        QFETCH(bool, due);
        const QString path = settingsFilePath();
        QFile::remove(path);
        QDir().rmdir(path);
        QDir().mkpath(QFileInfo(path).path());
        if (due)
            QVERIFY(WriteStoredSetting(QStringLiteral("Duration"), QStringLiteral("2026-10-01")));
        std::optional<BlockingFile> blocking;
        if (BlockingFile::isMarker(damage.toLatin1())) {
            QVERIFY(blocking.emplace(path, damage.toLatin1()).made());
        } else if (damage == QLatin1String("corrupt")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("\x00\xff[Settings\n=\x01\x02%%%\n[[[\r\n", 20).repeated(50));
        } else if (damage == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (!due) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (damage == QLatin1String("unwritable"))
            QVERIFY(makeUnwritable(path));
        m_platform.answers = {MessageAnswer::Yes};

        QTemporaryDir dir;
        SingleInstance instance(dir.filePath(QStringLiteral("Karunel.lock")));
        {
            const NoWaitGuard guard(blocking ? 5 : 0);
            StartUp(instance);
        }
        if (damage == QLatin1String("unwritable"))
            QVERIFY(makeUnwritable(path, false));
        // Nothing was written over a store that could not be read.
        if (blocking)
            QVERIFY(QFileInfo::exists(path) && !QFileInfo(path).isFile());
        QFile::remove(path);
        QDir().rmdir(path);

        QVERIFY(forms::mainWindow() && forms::mainWindow()->isVisible());
        QCOMPARE(m_platform.messages.size(), due ? 1 : 0);
        // The reminder could not remember its answer, so it opens nothing.
        QVERIFY(m_platform.openedUrls.isEmpty());
        QVERIFY(m_platform.endings.isEmpty());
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
        QCOMPARE(m_platform.messageTexts(), QStringList{"Application is already running"});
        QCOMPARE(m_platform.messages[0].icon, MessageIcon::Information);
        QCOMPARE(m_platform.endings, QList<int>{0});
        QVERIFY(!forms::mainWindow());
        QCOMPARE(m_platform.seeds, 0);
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
            okHadFocus = about->focusWidget() == about->cmdOK;
            about->lblHomePage->clicked();
            QTest::keyClick(about, Qt::Key(key));
        });
        main.mnuAbout->trigger(); // returns once the about window is closed
        QVERIFY(wasModal);
        QVERIFY(okHadFocus);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(m_platform.openedUrls, QList<QUrl>{QUrl("https://www.example.com")});
    }
};

QTEST_MAIN(ClosingTest)
#include "closing_test.moc"
