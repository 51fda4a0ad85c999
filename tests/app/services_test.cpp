// Application services: web links, refer-a-friend, the promotion draw, QuitAll and the
// single-instance lock.
#include "../support/recording_platform.h"

#include "co_brand.h"
#include "referral.h"
#include "shutdown.h"
#include "single_instance.h"
#include "web_links.h"

#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace karunel;

using Operation = void (*)();
Q_DECLARE_METATYPE(Operation)

class ServicesTest : public QObject {
    Q_OBJECT

private:
    RecordingPlatform m_platform;

private slots:
    void init()
    {
        m_platform = RecordingPlatform{};
        setPlatform(&m_platform);
        referralRequest() = ReferralRequest{};
    }

    void linkOperations_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("address");
        QTest::newRow("home page") << &OpenHomePage << WebEndpoints::homePage();
        QTest::newRow("download page") << &OpenDownloadPage << WebEndpoints::downloadPage();
        QTest::newRow("online help") << &OpenOnlineHelp << WebEndpoints::onlineHelp();
        QTest::newRow("fully branded") << &OpenFullBrandPage << WebEndpoints::fullBrandPage();
        QTest::newRow("co-brand") << &OpenCoBrandPage << WebEndpoints::coBrandPage();
        QTest::newRow("catalogue") << &OpenCataloguePage << WebEndpoints::cataloguePage();
    }

    void linkOperations()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, address);
        operation();
        QCOMPARE(m_platform.openedUrls.size(), 1);
        QCOMPARE(QString::fromLatin1(m_platform.openedUrls[0].toEncoded()), address);
        QVERIFY(m_platform.messages.isEmpty());
    }

    // The paths are the program's own; only the host names are build settings.
    void endpointsHaveTheirPaths_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("path");
        QTest::newRow("home page") << WebEndpoints::homePage() << KARUNEL_TEST_MAIN_SITE << "";
        QTest::newRow("catalogue") << WebEndpoints::cataloguePage() << KARUNEL_TEST_MAIN_SITE << "/velantis";
        QTest::newRow("refer a friend")
            << WebEndpoints::referFriendPage() << KARUNEL_TEST_MAIN_SITE << "/vxsw-refer-a-friend.php";
        QTest::newRow("fully branded")
            << WebEndpoints::fullBrandPage() << KARUNEL_TEST_HELP_SITE << "/fully-branded.html";
        QTest::newRow("co-brand") << WebEndpoints::coBrandPage() << KARUNEL_TEST_HELP_SITE << "/co-brand.html";
        QTest::newRow("program site") << WebEndpoints::programSite() << KARUNEL_TEST_PROGRAM_SITE << "/";
        QTest::newRow("download page")
            << WebEndpoints::downloadPage() << KARUNEL_TEST_PROGRAM_SITE << "/download-karunel.html";
        QTest::newRow("online help") << WebEndpoints::onlineHelp() << KARUNEL_TEST_PROGRAM_SITE
                                     << "/karunel-help.html";
    }

    void endpointsHaveTheirPaths()
    {
        QFETCH(QString, address);
        QFETCH(QString, host);
        QFETCH(QString, path);
        QCOMPARE(address, QStringLiteral("https://") + host + path);
    }

    void referral_data()
    {
        QTest::addColumn<QStringList>("form"); // name, e-mail, message, friend's name, friend's e-mail
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("query"); // what follows "?" in the address opened

        const QString untouchedMessage = QStringLiteral("Your Message\r\n");
        const QString site = QStringLiteral("&taf6=")
            + QString::fromLatin1(QUrl::toPercentEncoding(WebEndpoints::programSite()));
        QTest::newRow("untouched form: the address tests come first")
            << QStringList{"Your Name", "Your Email Address", untouchedMessage, "Friend's Name",
                   "Friend's Email Address"}
            << "Please Enter Proper Email Address" << QString();
        QTest::newRow("the same two addresses, even without @") << QStringList{"Asha", "asha", "Hi", "Ravi",
            "asha"} << "Please Enter Distinct Email Addresses" << QString();
        QTest::newRow("the same once trimmed") << QStringList{"Asha", " a@b.c", "Hi", "Ravi", "a@b.c  "}
                                               << "Please Enter Distinct Email Addresses" << QString();
        QTest::newRow("friend's address without @")
            << QStringList{"Asha", "a@b.c", "Hi", "Ravi", "ravi.example"} << "Please Enter Proper Email Address"
            << QString();
        QTest::newRow("own address without a full stop") << QStringList{"Asha", "a@bc", "Hi", "Ravi", "r@v.x"}
                                                         << "Please Enter Proper Email Address" << QString();
        QTest::newRow("name still the placeholder") << QStringList{"Your Name", "a@b.c", "Hi", "Ravi", "r@v.x"}
                                                    << "Please Enter Your Name" << QString();
        QTest::newRow("name of blanks")
            << QStringList{"   ", "a@b.c", "Hi", "Ravi", "r@v.x"} << "Please Enter Your Name" << QString();
        QTest::newRow("message emptied and refilled with its placeholder") << QStringList{"Asha", "a@b.c",
            "Your Message", "Ravi", "r@v.x"} << "Please Enter Your Message" << QString();
        QTest::newRow("friend's name missing") << QStringList{"Asha", "a@b.c", "Hi", "", "r@v.x"}
                                               << "Please Enter Your Friend's Name" << QString();
        QTest::newRow("@. and .@ are addresses enough") << QStringList{"Asha", "@.", "Hi", "Ravi",
            ".@"} << QString() << "taf1=Asha&taf2=%40.&taf3=Hi&taf4=Ravi&taf5=.%40" + site;
        QTest::newRow("a name differing from its placeholder only in case is sent")
            << QStringList{"your name", "a@b.c", "Hi", "FRIEND'S NAME", "r@v.x"} << QString()
            << "taf1=your%20name&taf2=a%40b.c&taf3=Hi&taf4=FRIEND%27S%20NAME&taf5=r%40v.x" + site;
        QTest::newRow("blanks trimmed around, kept inside; tabs and line breaks kept")
            << QStringList{"  Asha  Rao  ", " a@b.c ", untouchedMessage, "\tRavi", "r@v.x"} << QString()
            << "taf1=Asha%20%20Rao&taf2=a%40b.c&taf3=Your%20Message%0D%0A&taf4=%09Ravi&taf5=r%40v.x" + site;
        QTest::newRow("no typed character can add or change a parameter")
            << QStringList{"A&taf6=x", "a@b.c", "1+1=2 #100%", "R?i/", "r@v.x"} << QString()
            << "taf1=A%26taf6%3Dx&taf2=a%40b.c&taf3=1%2B1%3D2%20%23100%25&taf4=R%3Fi%2F&taf5=r%40v.x" + site;
        QTest::newRow("letters beyond ASCII go as UTF-8")
            << QStringList{"Åsa", "a@b.c", "नमस्ते", "Ravi", "r@v.x"} << QString()
            << "taf1=%C3%85sa&taf2=a%40b.c&taf3=%E0%A4%A8%E0%A4%AE%E0%A4%B8%E0%A5%8D%E0%A4%A4%E0%A5%87"
               "&taf4=Ravi&taf5=r%40v.x"
                + site;
    }

    void referral()
    {
        QFETCH(QStringList, form);
        QFETCH(QString, message);
        QFETCH(QString, query);
        referralRequest().ReferralUrl = QStringLiteral("earlier");
        SubmitReferralForm({form[0], form[1], form[2], form[3], form[4]});

        QCOMPARE(referralRequest().ReferrerName, trimSpaces(form[0]));
        QCOMPARE(referralRequest().FriendEmail, trimSpaces(form[4]));
        if (!message.isEmpty()) {
            QCOMPARE(m_platform.messageTexts(), QStringList{message});
            QCOMPARE(m_platform.messages[0].icon, MessageIcon::Stop);
            QVERIFY(m_platform.openedUrls.isEmpty());
            QCOMPARE(referralRequest().ReferralUrl, QStringLiteral("earlier"));
            return;
        }
        const QString address = WebEndpoints::referFriendPage() + QLatin1Char('?') + query;
        QVERIFY(m_platform.messages.isEmpty());
        QCOMPARE(referralRequest().ReferralUrl, address);
        QCOMPARE(m_platform.openedUrls.size(), 1);
        QCOMPARE(QString::fromLatin1(m_platform.openedUrls[0].toEncoded()), address);
    }

    void eachPressOpensItsOwnAddress()
    {
        SubmitReferralForm({"Asha", "a@b.c", "Hi", "Ravi", "r@v.x"});
        SubmitReferralForm({"Asha", "a@b.c", "Hello", "Ravi", "r@v.x"});
        QCOMPARE(m_platform.openedUrls.size(), 2);
        QVERIFY(m_platform.openedUrls[0].query().contains(QStringLiteral("taf3=Hi&")));
        QVERIFY(m_platform.openedUrls[1].query().contains(QStringLiteral("taf3=Hello&")));
    }

    void trimmingRemovesSpacesOnly()
    {
        QCOMPARE(trimSpaces(QStringLiteral("  a b  ")), QStringLiteral("a b"));
        QCOMPARE(trimSpaces(QStringLiteral("\t a \r\n")), QStringLiteral("\t a \r\n"));
        QCOMPARE(trimSpaces(QStringLiteral("    ")), QString());
    }

    void coBrandDraw_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("front");
        const int co = int(PromotionInFront::CoBrand);
        const int full = int(PromotionInFront::FullBrand);
        const int unchanged = int(PromotionInFront::Unchanged);
        QTest::newRow("0") << 0.0 << 1 << co;
        QTest::newRow("just below 1/12") << 1.0 / 12 - 1e-9 << 1 << co;
        QTest::newRow("1/12: 1.5 goes to 2") << 1.0 / 12 << 2 << full;
        QTest::newRow("3/12: 2.5 goes to 2") << 0.25 << 2 << full;
        QTest::newRow("just above 3/12") << 0.25 + 1e-9 << 3 << co;
        QTest::newRow("5/12: 3.5 goes to 4") << 5.0 / 12 << 4 << full;
        QTest::newRow("7/12: 4.5 goes to 4") << 7.0 / 12 << 4 << full;
        QTest::newRow("just above 7/12") << 7.0 / 12 + 1e-9 << 5 << co;
        QTest::newRow("9/12: 5.5 goes to 6") << 0.75 << 6 << full;
        QTest::newRow("11/12: 6.5 goes to 6") << 11.0 / 12 << 6 << full;
        QTest::newRow("just above 11/12") << 11.0 / 12 + 1e-9 << 7 << unchanged;
        QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << 7 << unchanged;
    }

    void coBrandDraw()
    {
        QFETCH(double, fraction);
        QFETCH(int, number);
        QFETCH(int, front);
        QCOMPARE(int(coBrandNumber(fraction)), number);
        QCOMPARE(int(promotionFor(coBrandNumber(fraction))), front);
    }

    void quitAllUnloadsInLoadOrderAndEnds()
    {
        Shutdown program;
        QObject first, second, third, late;
        QStringList unloaded;
        QStringList unloadedWhenTheProcessEnded;
        program.setLastStep([&] { unloadedWhenTheProcessEnded = unloaded; });
        auto window = [&](QObject &w, const QString &name, std::function<void()> more = {}) {
            program.windowLoaded(&w, [&program, &w, name, more, &unloaded] {
                unloaded << name;
                program.windowUnloaded(&w);
                if (more)
                    more();
            });
        };
        window(first, QStringLiteral("first"));
        // Unloading the second window enters QuitAll again, as the closing screen does.
        window(second, QStringLiteral("second"), [&program] { program.quitAll(); });
        // Unloading the third loads another, as a window's close handling may.
        window(third, QStringLiteral("third"), [&] { window(late, QStringLiteral("late")); });

        program.quitAll();
        QCOMPARE(m_platform.exitStatus, std::optional<int>(0));
        // The inner call unloads what is left and ends the process; the window loaded
        // meanwhile is left to the ending.
        QCOMPARE(unloadedWhenTheProcessEnded, (QStringList{"first", "second", "third"}));
        QVERIFY(program.isLoaded(&late));
    }

    void secondInstanceIsRefusedUntilTheFirstEnds()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Karunel.lock"));
        SingleInstance first(path);
        SingleInstance second(path);
        QVERIFY(first.tryToRun());
        QVERIFY(!second.tryToRun());
        first.release();
        QVERIFY(second.tryToRun());
    }

    void lockOfADeadInstanceIsTakenOver()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Karunel.lock"));
        // A lock as a live instance writes it, then owned by a process that has ended since,
        // however recent the file is.
        QByteArray content;
        {
            QLockFile live(dir.filePath(QStringLiteral("live.lock")));
            QVERIFY(live.tryLock(0));
            QFile file(dir.filePath(QStringLiteral("live.lock")));
            QVERIFY(file.open(QIODevice::ReadOnly));
            content = file.readAll();
        }
        QProcess gone;
        gone.start(QStringLiteral("true"));
        QVERIFY(gone.waitForStarted());
        const qint64 deadPid = gone.processId();
        QVERIFY(gone.waitForFinished());
        content.replace(0, content.indexOf('\n'), QByteArray::number(deadPid));
        QFile lock(path);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(content);
        lock.close();
        SingleInstance next(path);
        QVERIFY(next.tryToRun());
    }
};

QTEST_GUILESS_MAIN(ServicesTest)
#include "services_test.moc"
