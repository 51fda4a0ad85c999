// Application services: web links, refer-a-friend, the promotion draw, QuitAll and the
// single-instance lock.
#include "../support/blocking_files.h"
#include "../support/read_only.h"
#include "../support/recording_platform.h"

#include "co_brand.h"
#include "quit_all.h"
#include "referral.h"
#include "single_instance.h"
#include "web_links.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace karunel;

class ServicesTest : public QObject {
    Q_OBJECT

private:
    RecordingPlatform m_platform;

    // A lock as a live instance writes it, owned by a process that has ended since.
    static QByteArray deadInstanceLock()
    {
        QTemporaryDir dir;
        QByteArray content;
        {
            QLockFile live(dir.filePath(QStringLiteral("live.lock")));
            if (!live.tryLock(0))
                return {};
            QFile file(dir.filePath(QStringLiteral("live.lock")));
            if (!file.open(QIODevice::ReadOnly))
                return {};
            content = file.readAll();
        }
        QProcess gone;
        gone.start(QStringLiteral("true"));
        if (!gone.waitForStarted())
            return {};
        const qint64 deadPid = gone.processId();
        gone.waitForFinished();
        return content.replace(0, content.indexOf('\n'), QByteArray::number(deadPid));
    }

private slots:
    void init()
    {
        m_platform = RecordingPlatform{};
        setPlatform(&m_platform);
        referralRequest() = ReferralRequest{};
    }

    void linkOperations_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("address");
        QTest::newRow("home page") << 0 << "https://www.example.com";
        QTest::newRow("download page") << 1 << "https://karunel.example.org/download-karunel.html";
        QTest::newRow("online help") << 2 << "https://karunel.example.org/karunel-help.html";
        QTest::newRow("fully branded") << 3 << "https://help.example.net/fully-branded.html";
        QTest::newRow("co-brand") << 4 << "https://help.example.net/co-brand.html";
        QTest::newRow("catalogue") << 5 << "https://www.example.com/velantis";
    }

    void linkOperations()
    {
        QFETCH(int, operation);
        QFETCH(QString, address);
        const std::function<void()> operations[] = {OpenHomePage, OpenDownloadPage, OpenOnlineHelp,
            OpenFullBrandPage, OpenCoBrandPage, OpenCataloguePage};
        operations[operation]();
        QCOMPARE(m_platform.openedUrls.size(), 1);
        QCOMPARE(QString::fromLatin1(m_platform.openedUrls[0].toEncoded()), address);
        QVERIFY(m_platform.messages.isEmpty());
    }

    void referral_data()
    {
        QTest::addColumn<QStringList>("form"); // name, e-mail, message, friend's name, friend's e-mail
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("query"); // what follows "?" in the address opened

        const QString untouchedMessage = QStringLiteral("Your Message\r\n");
        const QString site = QStringLiteral("&taf6=https%3A%2F%2Fkarunel.example.org%2F");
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
        const QString address = QStringLiteral("https://www.example.com/vxsw-refer-a-friend.php?") + query;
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

    void quitAllUnloadsInLoadOrderAndEndsOnce()
    {
        QObject first, second, third, late;
        QStringList unloaded;
        auto window = [&](QObject &w, const QString &name, std::function<void()> more = {}) {
            LoadedWindows::add(&w, [&w, name, more, &unloaded] {
                unloaded << name;
                LoadedWindows::remove(&w);
                if (more)
                    more();
            });
        };
        window(first, QStringLiteral("first"));
        // Unloading the second window enters QuitAll again, as the closing screen does.
        window(second, QStringLiteral("second"), [] { QuitAll(); });
        // Unloading the third loads another, as a window's close handling may.
        window(third, QStringLiteral("third"), [&] { window(late, QStringLiteral("late")); });

        QuitAll();
        QCOMPARE(m_platform.endings, QList<int>{0});
        // The inner call unloads what is left and ends the process; the outer call never
        // goes on, and the window loaded meanwhile is left to the ending.
        QCOMPARE(unloaded, (QStringList{"first", "second", "third"}));
        QVERIFY(LoadedWindows::contains(&late));
        LoadedWindows::remove(&late);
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
        // However recent the file is.
        QFile lock(path);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        const QByteArray content = deadInstanceLock();
        QVERIFY(!content.isEmpty());
        lock.write(content);
        lock.close();
        SingleInstance next(path);
        QVERIFY(next.tryToRun());
    }

    void lockWithoutAnOwner_data()
    {
        QTest::addColumn<QByteArray>("content"); // "<fifo>": a FIFO; "<live>": a live owner's lock
        QTest::addColumn<int>("age"); // seconds since the lock file was last written
        QTest::addColumn<bool>("heldOpen"); // held with flock(), as by an instance making it
        QTest::addColumn<bool>("runs");

        QTest::newRow("empty, a minute old") << QByteArray() << 60 << false << true;
        QTest::newRow("garbage, a minute old") << QByteArray("\x89PNG\r\n\x1a\n\x00", 9) << 60 << false << true;
        QTest::newRow("truncated to a line end, a minute old") << QByteArray("\n") << 60 << false << true;
        QTest::newRow("a clock set back: empty, a minute ahead") << QByteArray() << -60 << false << true;
        QTest::newRow("a FIFO in its place") << QByteArray("<fifo>") << 0 << false << true;
        QTest::newRow("empty, a minute old, held by a starting instance")
            << QByteArray() << 60 << true << false;
        QTest::newRow("a live owner's, an hour old") << QByteArray("<live>") << 3600 << true << false;
    }

    void lockWithoutAnOwner()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, age);
        QFETCH(bool, heldOpen);
        QFETCH(bool, runs);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Karunel.lock"));
        std::optional<BlockingFile> fifo;
        QLockFile live(path);
        if (content == "<fifo>") {
            QVERIFY(fifo.emplace(path, content).made());
        } else if (content == "<live>") {
            QVERIFY(live.tryLock(0));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }
        QFile lockFile(path);
        if (content != "<fifo>") {
            QVERIFY(lockFile.open(QIODevice::ReadWrite));
            QVERIFY(lockFile.setFileTime(
                QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
            if (heldOpen && content != "<live>")
                QCOMPARE(::flock(lockFile.handle(), LOCK_EX | LOCK_NB), 0);
            else
                lockFile.close();
        }

        SingleInstance next(path);
        {
            const NoWaitGuard guard(1);
            QCOMPARE(next.tryToRun(), runs);
        }
        QCOMPARE(next.holdsLock(), runs);
        QVERIFY(next.unguardedReason().isEmpty());
    }

    void lockThatCannotBeMadeLetsTheProgramRun_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("an unwritable folder") << "unwritable";
        QTest::newRow("an unwritable folder holding an empty stale lock") << "unwritable, empty lock";
        QTest::newRow("an unwritable folder holding a dead instance's lock") << "unwritable, dead lock";
        QTest::newRow("a missing folder") << "missing";
        QTest::newRow("a folder others can write to") << "shared";
        QTest::newRow("a folder of another user") << "foreign";
    }

    void lockThatCannotBeMadeLetsTheProgramRun()
    {
        QFETCH(QString, folder);
        QTemporaryDir dir;
        const QString lockFolder =
            folder == QLatin1String("missing") ? dir.filePath(QStringLiteral("gone")) : dir.path();
        const QString path = QDir(lockFolder).filePath(QStringLiteral("Karunel.lock"));
        if (folder.endsWith(QLatin1String("lock"))) {
            QFile lock(path);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            if (folder.endsWith(QLatin1String("dead lock")))
                lock.write(deadInstanceLock());
            QVERIFY(
                lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        }
        const bool unwritable = folder.startsWith(QLatin1String("unwritable"));
        if (unwritable)
            QVERIFY(makeUnwritable(dir.path()));
        if (folder == QLatin1String("shared"))
            QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
        if (folder == QLatin1String("foreign")
            && ::chown(QFile::encodeName(dir.path()).constData(), ::geteuid() + 4242, -1) != 0)
            QSKIP("Only root can give a folder to another user");

        SingleInstance instance(path);
        const bool runs = instance.tryToRun();
        if (unwritable)
            QVERIFY(makeUnwritable(dir.path(), false));
        QVERIFY(::chown(QFile::encodeName(dir.path()).constData(), ::geteuid(), -1) == 0
            || folder != QLatin1String("foreign"));
        QVERIFY(runs);
        QVERIFY(!instance.holdsLock());
        QVERIFY(instance.unguardedReason().contains(lockFolder));
    }

    void lockFolderDependsOnTheUserAlone_data()
    {
        QTest::addColumn<QString>("runtime"); // the user's folder under the system's runtime root
        QTest::addColumn<bool>("chosen");

        QTest::newRow("the user's runtime folder") << "private" << true;
        QTest::newRow("a runtime folder others can write to") << "shared" << false;
        QTest::newRow("a runtime folder of another user") << "foreign" << false;
        QTest::newRow("a link in place of the runtime folder") << "link" << false;
        QTest::newRow("no runtime folder") << "none" << false;
    }

    void lockFolderDependsOnTheUserAlone()
    {
        QFETCH(QString, runtime);
        QFETCH(bool, chosen);
        QTemporaryDir root;
        const uid_t user = ::geteuid();
        const QString systemRuntime = root.filePath(QStringLiteral("run"));
        const QString temp = root.filePath(QStringLiteral("tmp"));
        const QString userRuntime = QDir(systemRuntime).filePath(QString::number(user));
        QVERIFY(QDir().mkpath(systemRuntime) && QDir().mkpath(temp));
        const QByteArray native = QFile::encodeName(userRuntime);
        if (runtime == QLatin1String("link")) {
            QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("elsewhere"))));
            QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere")), userRuntime));
        } else if (runtime != QLatin1String("none")) {
            QCOMPARE(::mkdir(native.constData(), runtime == QLatin1String("shared") ? 0777 : 0700), 0);
            QCOMPARE(::chmod(native.constData(), runtime == QLatin1String("shared") ? 0777 : 0700), 0);
            if (runtime == QLatin1String("foreign") && ::chown(native.constData(), user + 4242, -1) != 0)
                QSKIP("Only root can give a folder to another user");
        }

        // The environment plays no part.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root.path()));
        const QString folder = SingleInstance::lockFolder(user, systemRuntime, temp);
        qunsetenv("XDG_RUNTIME_DIR");
        QCOMPARE(SingleInstance::lockFolder(user, systemRuntime, temp), folder);

        const QString own = QDir(temp).filePath(QStringLiteral("karunel-%1").arg(user));
        QCOMPARE(folder, chosen ? userRuntime : own);
        if (!chosen) {
            struct stat made { };
            QCOMPARE(::lstat(QFile::encodeName(own).constData(), &made), 0);
            QVERIFY(S_ISDIR(made.st_mode));
            QCOMPARE(made.st_mode & 0777, 0700u);
            QCOMPARE(made.st_uid, user);
        }
    }
};

QTEST_GUILESS_MAIN(ServicesTest)
#include "services_test.moc"
