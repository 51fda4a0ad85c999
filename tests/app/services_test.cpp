// Application services: web links, refer-a-friend, the promotion draw, QuitAll and the
// single-instance lock.
#include "../support/blocking_files.h"
#include "../support/files.h"
#include "../support/handing_over.h"
#include "../support/program_test.h"
#include "../support/read_only.h"

#include "co_brand.h"
#include "reading_handoff.h"
#include "referral.h"
#include "regular_file.h"
#include "shutdown.h"
#include "single_instance.h"
#include "web_links.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <climits>
#include <functional>
#include <future>
#include <optional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace karunel;

using Operation = void (*)();
// Registering the function-pointer type lets a plain void() function be stored in a QTest data
// column.
Q_DECLARE_METATYPE(Operation)

namespace {

// What lies where the lock file goes.
enum class LockFile { Written, Huge, Fifo, LiveOwner };
// The folder the lock file goes in.
enum class LockFolder { Unwritable, Missing, Shared, Foreign };
// The user's folder under the system's runtime root.
enum class RuntimeFolder { Private, Shared, Foreign, Link, None };

// The address of a local socket file (the test's paths are short enough for one).
sockaddr_un addressOf(const QString &path)
{
    // Value-initialising zeroes sun_path, and the copy stops one byte short of its end, so the
    // path stays NUL-terminated even when it is cut.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(
        address.sun_path, name.constData(), std::min<std::size_t>(name.size(), sizeof address.sun_path - 1));
    return address;
}

// A stranger on the running instance's socket, sending whatever it likes.
class Stranger {
public:
    // The connection is tried once, at construction, and its outcome is kept in m_connected.
    // Copying is deleted so the socket is closed only once, by the destructor.
    explicit Stranger(const QString &path) : m_socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const sockaddr_un address = addressOf(path);
        m_connected = ::connect(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }
    ~Stranger() { ::close(m_socket); }
    Stranger(const Stranger &) = delete;
    Stranger &operator=(const Stranger &) = delete;

    bool connected() const { return m_connected; }
    bool send(const QByteArray &bytes) const
    {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
        // would end the test process. The call counts as sent only when every byte goes out in
        // that one call.
        return ::send(m_socket, bytes.constData(), static_cast<std::size_t>(bytes.size()), MSG_NOSIGNAL)
            == bytes.size();
    }
    // True once the other side has closed the connection, with no answer sent.
    bool hungUpWithoutAnswer() const
    {
        char byte = 0;
        // With MSG_DONTWAIT, recv returns -1 while the connection is open and silent, so polling
        // never blocks. It returns 0 only on an orderly close, and 1 if a byte arrived, which
        // counts as an answer.
        return ::recv(m_socket, &byte, 1, MSG_DONTWAIT) == 0;
    }

private:
    int m_socket;
    bool m_connected = false;
};

// A message as a start sends it: the path's length in four bytes, then the path.
QByteArray framed(const QByteArray &path, quint32 length)
{
    QByteArray header(4, Qt::Uninitialized);
    // The length is given apart from the path so rows can lie about it: framed(leo, 100) promises
    // 100 bytes but sends only the path's 18.
    qToBigEndian(length, header.data());
    return header + path;
}

// An instance that never takes a connection, as one that is stopped: its queue of
// connections, one long, filled by the first.
class StoppedInstance {
public:
    explicit StoppedInstance(const QString &path)
    {
        const sockaddr_un address = addressOf(path);
        // A backlog of 0 and no accept() mean queued connections are never taken.
        m_made = ::bind(m_listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
            && ::listen(m_listener, 0) == 0;
        // The first connection fills the queue; the next is refused for now.
        while (m_made) {
            // Non-blocking sockets make connect fail at once when the queue is full instead of
            // waiting. Every socket, including the refused last one, is kept so the destructor
            // closes it.
            const int waiting = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            m_waiting.push_back(waiting);
            if (::connect(waiting, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
                break;
        }
    }
    ~StoppedInstance()
    {
        for (const int waiting : m_waiting)
            ::close(waiting);
        ::close(m_listener);
    }
    StoppedInstance(const StoppedInstance &) = delete;
    StoppedInstance &operator=(const StoppedInstance &) = delete;

    bool made() const { return m_made; }

private:
    // The listener is made by its member initialiser, before the constructor body binds it.
    int m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::vector<int> m_waiting;
    bool m_made = false;
};

// A socket file as a killed instance leaves it: bound once, nobody listening.
bool leaveDeadSocket(const QString &path)
{
    // Binding creates the socket file, and closing without unlinking leaves that file with nobody
    // listening. The result is true only if the bind worked and the file is really there.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = addressOf(path);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

} // namespace

Q_DECLARE_METATYPE(LockFile)
Q_DECLARE_METATYPE(LockFolder)
Q_DECLARE_METATYPE(RuntimeFolder)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class ServicesTest : public ProgramTest {
    Q_OBJECT

private:
    // A lock as a live instance writes it, owned by a process that has ended since.
    static QByteArray deadInstanceLock()
    {
        // A real QLockFile is taken so its content has the exact layout an instance writes. The
        // lock is read while held, and the inner block releases it before the pid is swapped.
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
        // Running "true" to its end yields a pid that belonged to a real process and now names
        // none.
        gone.start(QStringLiteral("true"));
        if (!gone.waitForStarted())
            return {};
        const qint64 deadPid = gone.processId();
        gone.waitForFinished();
        // Only the first line, up to the first line feed, is replaced by the dead pid. Any failure
        // above returns an empty array, which callers check for.
        return content.replace(0, content.indexOf('\n'), QByteArray::number(deadPid));
    }

private slots:
    void linkOperations_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("address");
        QTest::newRow("home page") << &OpenHomePage << webAddress(WebPage::Home);
        QTest::newRow("download page") << &OpenDownloadPage << webAddress(WebPage::Download);
        QTest::newRow("online help") << &OpenOnlineHelp << webAddress(WebPage::OnlineHelp);
        QTest::newRow("fully branded") << &OpenFullBrandPage << webAddress(WebPage::FullBrand);
        QTest::newRow("co-brand") << &OpenCoBrandPage << webAddress(WebPage::CoBrand);
        QTest::newRow("catalogue") << &OpenCataloguePage << webAddress(WebPage::Catalogue);
    }

    void linkOperations()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, address);
        // Each link operation must open exactly its one address through the desktop, with no
        // message box.
        operation();
        QCOMPARE(m_desktop.openedUrls.size(), 1);
        QCOMPARE(QString::fromLatin1(m_desktop.openedUrls[0].toEncoded()), address);
        QVERIFY(m_desktop.messages.isEmpty());
    }

    // The paths are the program's own; only the host names are build settings.
    void endpointsHaveTheirPaths_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("path");
        QTest::newRow("home page") << webAddress(WebPage::Home) << KARUNEL_TEST_MAIN_SITE << "";
        QTest::newRow("catalogue") << webAddress(WebPage::Catalogue) << KARUNEL_TEST_MAIN_SITE << "/velantis";
        QTest::newRow("refer a friend")
            << webAddress(WebPage::ReferFriend) << KARUNEL_TEST_MAIN_SITE << "/vxsw-refer-a-friend.php";
        QTest::newRow("fully branded")
            << webAddress(WebPage::FullBrand) << KARUNEL_TEST_HELP_SITE << "/fully-branded.html";
        QTest::newRow("co-brand") << webAddress(WebPage::CoBrand) << KARUNEL_TEST_HELP_SITE << "/co-brand.html";
        QTest::newRow("program site") << webAddress(WebPage::ProgramSite) << KARUNEL_TEST_PROGRAM_SITE << "/";
        QTest::newRow("download page")
            << webAddress(WebPage::Download) << KARUNEL_TEST_PROGRAM_SITE << "/download-karunel.html";
        QTest::newRow("online help") << webAddress(WebPage::OnlineHelp) << KARUNEL_TEST_PROGRAM_SITE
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
            + QString::fromLatin1(QUrl::toPercentEncoding(webAddress(WebPage::ProgramSite)));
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
        // Seeding ReferralUrl with "earlier" shows whether a refused press leaves the stored
        // address untouched.
        referralRequest().ReferralUrl = QStringLiteral("earlier");
        SubmitReferralForm({form[0], form[1], form[2], form[3], form[4]});

        // The referrer's name and the friend's address are stored trimmed before any check, so
        // they are kept even when the press is refused.
        QCOMPARE(referralRequest().ReferrerName, trimSpaces(form[0]));
        QCOMPARE(referralRequest().FriendEmail, trimSpaces(form[4]));
        if (!message.isEmpty()) {
            QCOMPARE(m_desktop.messageTexts(), QStringList{message});
            QCOMPARE(m_desktop.messages[0].icon, MessageIcon::Stop);
            QVERIFY(m_desktop.openedUrls.isEmpty());
            // A refused press keeps the previous ReferralUrl instead of clearing it.
            QCOMPARE(referralRequest().ReferralUrl, QStringLiteral("earlier"));
            return;
        }
        const QString address = webAddress(WebPage::ReferFriend) + QLatin1Char('?') + query;
        QVERIFY(m_desktop.messages.isEmpty());
        // An accepted press stores exactly the address it opens.
        QCOMPARE(referralRequest().ReferralUrl, address);
        QCOMPARE(m_desktop.openedUrls.size(), 1);
        QCOMPARE(QString::fromLatin1(m_desktop.openedUrls[0].toEncoded()), address);
    }

    void eachPressOpensItsOwnAddress()
    {
        // The trailing "&" in each fragment keeps "Hi" from matching the second press's "Hello".
        SubmitReferralForm({"Asha", "a@b.c", "Hi", "Ravi", "r@v.x"});
        SubmitReferralForm({"Asha", "a@b.c", "Hello", "Ravi", "r@v.x"});
        QCOMPARE(m_desktop.openedUrls.size(), 2);
        QVERIFY(m_desktop.openedUrls[0].query().contains(QStringLiteral("taf3=Hi&")));
        QVERIFY(m_desktop.openedUrls[1].query().contains(QStringLiteral("taf3=Hello&")));
    }

    void trimmingRemovesSpacesOnly()
    {
        // Only blanks are trimmed: a tab, CR or LF at either end is kept.
        QCOMPARE(trimSpaces(QStringLiteral("  a b  ")), QStringLiteral("a b"));
        QCOMPARE(trimSpaces(QStringLiteral("\t a \r\n")), QStringLiteral("\t a \r\n"));
        QCOMPARE(trimSpaces(QStringLiteral("    ")), QString());
    }

    // From the rows, the number is fraction × 6 + 1, rounded half to even. For example, 1/12 gives
    // 1.5, which becomes 2, and 3/12 gives 2.5, which also becomes 2. Odd numbers 1, 3 and 5 put
    // the co-brand in front, even numbers 2, 4 and 6 the full brand, and 7 changes nothing.
    void coBrandDraw_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("front");
        // The enum values are turned into ints so they fit an int column and QCOMPARE can compare
        // them directly.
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
        // The largest double below 1 gives just under 7, which rounds to 7, so the draw never goes
        // past 7.
        QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << 7 << unchanged;
    }

    void coBrandDraw()
    {
        QFETCH(double, fraction);
        QFETCH(int, number);
        QFETCH(int, front);
        QCOMPARE(int(coBrandNumber(fraction)), number);
        // Both the number and the promotion it picks are checked, each from the same fraction.
        QCOMPARE(int(promotionFor(coBrandNumber(fraction))), front);
    }

    void quitAllUnloadsInLoadOrderAndEnds()
    {
        // Shutdown keeps each loaded window with its unload callback. setLastStep runs when the
        // process would end, so a copy of the unload list taken there shows what had been unloaded
        // by then.
        Shutdown program;
        QObject first, second, third, late;
        QStringList unloaded;
        QStringList unloadedWhenTheProcessEnded;
        program.setLastStep([&] { unloadedWhenTheProcessEnded = unloaded; });
        auto window = [&](QObject &w, const QString &name, std::function<void()> more = {}) {
            // The callback holds program, the window and the list by reference, and name and more
            // by value, because the lambda outlives this call to window().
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
        // The recording desktop keeps the exit status instead of ending the test process.
        QCOMPARE(m_desktop.exitStatus, std::optional<int>(0));
        // The inner call unloads what is left and ends the process; the window loaded
        // meanwhile is left to the ending.
        QCOMPARE(unloadedWhenTheProcessEnded, (QStringList{"first", "second", "third"}));
        // The window loaded while quitting is still loaded when the process ends.
        QVERIFY(program.isLoaded(&late));
    }

    void secondInstanceIsRefusedUntilTheFirstEnds()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Karunel.lock"));
        // Two SingleInstance objects share one lock path. The second is refused while the first
        // holds it and succeeds once the first calls release().
        SingleInstance first(path);
        SingleInstance second(path);
        QVERIFY(first.tryToRun());
        QVERIFY(!second.tryToRun());
        first.release();
        QVERIFY(second.tryToRun());
    }

    void lockIsForTheUserAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Karunel.lock"));
        SingleInstance instance(path);
        QVERIFY(instance.tryToRun());
        // The mode is masked with 0777 so only the permission bits are compared, and they must be
        // 0600.
        struct stat made { };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &made), 0);
        QCOMPARE(made.st_mode & 0777, 0600u);
    }

    // Every start by the user meets the same lock and socket, whatever it was started as (a
    // link, another argv[0]).
    void lockAndSocketKeepTheirNameWhateverTheProgramIsCalled()
    {
        // The application name is restored before any comparison, so a failing check cannot leave
        // the changed name to later tests.
        const QString before = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("karunel-x"));
        const QString path = SingleInstance::defaultLockPath();
        QCoreApplication::setApplicationName(before);
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Karunel.lock"));
        QCOMPARE(QFileInfo(SingleInstance(path).socketPath()).fileName(), QStringLiteral("Karunel.socket"));
    }

    void lockOfADeadInstanceIsTakenOver()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Karunel.lock"));
        // However recent the file is.
        QFile lock(path);
        // Opening WriteOnly truncates the file, which then holds only the dead instance's lock
        // content, with a modification time of now.
        QVERIFY(lock.open(QIODevice::WriteOnly));
        const QByteArray content = deadInstanceLock();
        QVERIFY(!content.isEmpty());
        lock.write(content);
        lock.close();
        SingleInstance next(path);
        QVERIFY(next.tryToRun());
    }

    void aReadingIsHandedToTheRunningInstance()
    {
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("Karunel.socket"));
        // The stale socket file is left in place first, so listen() must succeed over it.
        QVERIFY(leaveDeadSocket(socket)); // a killed instance's socket keeps nobody out
        ReadingHandoff running(socket);
        QVERIFY(running.listen());
        running.startDelivering();
        // The spy is made before any handover, so it records every delivery. QTRY_COMPARE runs
        // events while it waits, which lets the listening side in this thread take the connection.
        QSignalSpy handed(&running, &ReadingHandoff::readingHandedOver);
        // Only this user can reach it.
        QCOMPARE(QFileInfo(socket).permissions()
                & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
            QFileDevice::Permissions());

        auto taken = handOverElsewhere(socket, QStringLiteral("/home/asha/Readings/leo.bsr"));
        QTRY_COMPARE(handed.size(), 1);
        // get() gives the sender's own verdict, which must be success once delivery is seen.
        QVERIFY(taken.get());
        QCOMPARE(handed[0][0].toString(), QStringLiteral("/home/asha/Readings/leo.bsr"));
        // A relative path arrives as the absolute one it names where the start was made.
        taken = handOverElsewhere(socket, QStringLiteral("leo.bsr"));
        QTRY_COMPARE(handed.size(), 2);
        QVERIFY(taken.get());
        // The sender and receiver share a process here, so the expected path is the relative name
        // resolved against this process's current folder.
        QCOMPARE(handed[1][0].toString(), QDir::current().absoluteFilePath(QStringLiteral("leo.bsr")));
    }

    void noInstanceTakesNoReading()
    {
        QTemporaryDir dir;
        // With no socket file at all, handOver fails. With a socket file nobody listens on, it
        // fails too, instead of counting the file as a running instance.
        QVERIFY(!ReadingHandoff::handOver(
            dir.filePath(QStringLiteral("Karunel.socket")), QStringLiteral("/a.bsr")));
        QVERIFY(leaveDeadSocket(dir.filePath(QStringLiteral("dead.socket"))));
        QVERIFY(
            !ReadingHandoff::handOver(dir.filePath(QStringLiteral("dead.socket")), QStringLiteral("/a.bsr")));
    }

    void whatIsNoReadingIsDroppedWithoutHarm_data()
    {
        QTest::addColumn<QByteArray>("message");
        const QByteArray leo("/home/asha/leo.bsr");
        // The length promises 100 bytes but only the 18-byte path follows, so the message never
        // completes and the instance must time out.
        QTest::newRow("a message that never ends") << framed(leo, 100);
        // Only two of the four length bytes arrive.
        QTest::newRow("only part of the length") << QByteArray("\0\0", 2);
        QTest::newRow("longer than any path") << framed(QByteArray(8192, 'a'), 8192);
        QTest::newRow("a relative path") << framed("leo.bsr", 7);
        QTest::newRow("an empty path") << framed({}, 0);
        // The declared length of 19 includes the NUL, so the path is complete but holds a NUL
        // byte.
        QTest::newRow("a NUL inside") << framed(QByteArray("/home/asha/le\0o.bsr", 19), 19);
        // There is no length prefix, so the first four characters are read as a big-endian length,
        // which is far larger than what follows.
        QTest::newRow("a line of text") << QByteArray("/home/asha/leo.bsr\n");
    }

    void whatIsNoReadingIsDroppedWithoutHarm()
    {
        QFETCH(QByteArray, message);
        // Each row gets its own listening handoff, so a bad message cannot spoil the next row.
        const ListeningHandoff running;
        QVERIFY(running.listening);
        QSignalSpy handed(&running.handoff, &ReadingHandoff::readingHandedOver);

        const Stranger stranger(running.socket);
        QVERIFY(stranger.connected());
        QVERIFY(stranger.send(message));
        // The instance hangs up: at once on what it refuses, after its patience on a line
        // that never ends.
        QTRY_VERIFY_WITH_TIMEOUT(stranger.hungUpWithoutAnswer(), 5000);
        QVERIFY(handed.isEmpty());

        // And goes on taking readings.
        auto taken = handOverElsewhere(running.socket, QStringLiteral("/home/asha/leo.bsr"));
        QTRY_COMPARE(handed.size(), 1);
        QVERIFY(taken.get());
    }

    // Whatever bytes a file's name holds go over as they are, and come out as the path that
    // opens that file.
    void namesGoOverByteForByte_data()
    {
        // These rows hold line breaks, bytes that are not valid UTF-8, and a valid four-byte UTF-8
        // sequence for contrast.
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("a line feed inside") << QByteArray("new\nline.bsr");
        QTest::newRow("a line feed, then another file's name") << QByteArray("x.bsr\ny.bsr");
        QTest::newRow("a carriage return and blanks") << QByteArray(" le o\r.bsr ");
        QTest::newRow("a Latin-1 byte") << QByteArray("caf\xe9.bsr");
        QTest::newRow("UTF-8 beside a stray byte") << QByteArray("caf\xc3\xa9\xe9.bsr");
        QTest::newRow("an overlong slash") << QByteArray("a\xc0\xaf.bsr");
        QTest::newRow("half a surrogate pair") << QByteArray("\xed\xa0\x80.bsr");
        QTest::newRow("a sequence cut short") << QByteArray("\xf0\x9f\x98.bsr");
        QTest::newRow("a character beyond the BMP") << QByteArray("\xf0\x9f\x98\x80.bsr");
    }

    void namesGoOverByteForByte()
    {
        QFETCH(QByteArray, name);
        const ListeningHandoff running;
        QVERIFY(running.listening);
        QSignalSpy handed(&running.handoff, &ReadingHandoff::readingHandedOver);
        // The path is built as raw bytes inside the handoff's own temporary folder.
        const QByteArray path = QFile::encodeName(running.dir.path()) + '/' + name;

        auto taken = handOverElsewhere(running.socket, pathFromNative(path));
        QTRY_COMPARE(handed.size(), 1);
        QVERIFY(taken.get());
        // Converting the delivered path back to native bytes must give the original bytes exactly.
        QCOMPARE(nativePath(handed[0][0].toString()), path);
    }

    void theLongestPathGoesOver()
    {
        const ListeningHandoff running;
        QVERIFY(running.listening);
        QSignalSpy handed(&running.handoff, &ReadingHandoff::readingHandedOver);
        // The slash plus PATH_MAX - 1 letters makes a path of exactly PATH_MAX characters, the
        // longest accepted.
        const QString longest = QLatin1Char('/') + QString(PATH_MAX - 1, QLatin1Char('a'));

        // One character more is refused by the sender, and nothing is delivered, since the later
        // count is exactly 1.
        QVERIFY(!handOverElsewhere(running.socket, longest + QLatin1Char('a')).get());
        auto taken = handOverElsewhere(running.socket, longest);
        QTRY_COMPARE(handed.size(), 1);
        QVERIFY(taken.get());
        QCOMPARE(handed[0][0].toString(), longest);
    }

    // A start waits three seconds at most in all, even on an instance that is stopped with its
    // queue of connections full; then it gives up.
    void aStoppedInstanceIsNotWaitedOnForEver()
    {
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("Karunel.socket"));
        // StoppedInstance binds the socket and fills its queue without ever accepting, so a start
        // can neither finish connecting nor be answered.
        const StoppedInstance stopped(socket);
        QVERIFY(stopped.made());
        const NoWaitGuard guard(10);
        QVERIFY(!ReadingHandoff::handOver(socket, QStringLiteral("/home/asha/leo.bsr")));
    }

    // A start that gave up on an instance that did not answer in time (stopped, say) leaves
    // nothing behind: once the instance runs again it does not open the reading after all.
    void aReadingGivenUpOnNeverOpens()
    {
        const ListeningHandoff running;
        QVERIFY(running.listening);
        QSignalSpy handed(&running.handoff, &ReadingHandoff::readingHandedOver);

        // This thread runs no events while the start waits: the instance is as good as stopped.
        QVERIFY(!handOverElsewhere(running.socket, QStringLiteral("/home/asha/leo.bsr")).get());
        auto taken = handOverElsewhere(running.socket, QStringLiteral("/home/asha/virgo.bsr"));
        // QTRY_VERIFY runs events until the second start is over, and only then is its result
        // read.
        QTRY_VERIFY(isOver(taken));
        QVERIFY(taken.get());
        QTRY_COMPARE(handed.size(), 1);
        // The single delivery is the second reading's path: the first, given up on, is never
        // delivered even once events run.
        QCOMPARE(handed[0][0].toString(), QStringLiteral("/home/asha/virgo.bsr"));
    }

    void lockWithoutAnOwner_data()
    {
        // The columns give what stands at the lock path, its content, its age, whether it is held,
        // and whether tryToRun should succeed.
        QTest::addColumn<LockFile>("lock");
        QTest::addColumn<QByteArray>("content"); // of a written lock file
        QTest::addColumn<int>("age"); // seconds since the lock file was last written
        QTest::addColumn<bool>("heldOpen"); // held with flock(), as by an instance making it
        QTest::addColumn<bool>("runs");

        const auto written = LockFile::Written;
        // An unheld lock file that is empty, unreadable or cut short is taken over, so the program
        // runs.
        QTest::newRow("empty, a minute old") << written << QByteArray() << 60 << false << true;
        QTest::newRow("garbage, a minute old")
            << written << QByteArray("\x89PNG\r\n\x1a\n\x00", 9) << 60 << false << true;
        QTest::newRow("truncated to a line end, a minute old")
            << written << QByteArray("\n") << 60 << false << true;
        // A negative age puts the file's time a minute in the future, as after the clock is set
        // back.
        QTest::newRow("a clock set back: empty, a minute ahead")
            << written << QByteArray() << -60 << false << true;
        QTest::newRow("a FIFO in its place") << LockFile::Fifo << QByteArray() << 0 << false << true;
        // The same empty file, held with flock(), keeps the program from running even though its
        // content names no owner.
        QTest::newRow("empty, a minute old, held by a starting instance")
            << written << QByteArray() << 60 << true << false;
        QTest::newRow("a live owner's, an hour old")
            << LockFile::LiveOwner << QByteArray() << 3600 << true << false;
        // Too long to be any instance's, however new; never read.
        QTest::newRow("a gibibyte, a minute old") << LockFile::Huge << QByteArray() << 60 << false << true;
        QTest::newRow("a gibibyte, just written") << LockFile::Huge << QByteArray() << 0 << false << true;
        QTest::newRow("a gibibyte, held open") << LockFile::Huge << QByteArray() << 0 << true << false;
        // The lock's folder is this machine's own: another host's process ids mean nothing here.
        const QByteArray elsewhere = QByteArray::number(QCoreApplication::applicationPid()) + "\nKarunel\n"
            + QSysInfo::machineHostName().toUtf8() + ".elsewhere.example\n";
        QTest::newRow("another host's, an hour old") << written << elsewhere << 3600 << false << true;
        QTest::newRow("another host's, held open") << written << elsewhere << 3600 << true << false;
    }

    void lockWithoutAnOwner()
    {
        QFETCH(LockFile, lock);
        QFETCH(QByteArray, content);
        QFETCH(int, age);
        QFETCH(bool, heldOpen);
        QFETCH(bool, runs);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Karunel.lock"));
        // The FIFO is kept in an optional so it exists only in the FIFO case and stays alive until
        // the end of the function.
        std::optional<BlockingFile> fifo;
        QLockFile live(path);
        switch (lock) {
        case LockFile::Fifo:
            QVERIFY(fifo.emplace(path, Blocking::Fifo).made());
            break;
        case LockFile::LiveOwner:
            QVERIFY(live.tryLock(0));
            break;
        case LockFile::Written:
            QVERIFY(writeFile(path, content));
            break;
        case LockFile::Huge:
            QVERIFY(writeFile(path, {}));
            QVERIFY(QFile::resize(path, qint64(1) << 30)); // sparse, with no line end
            break;
        }
        QFile lockFile(path);
        // Only a regular file gets its time set and, when asked, a flock().
        if (lock != LockFile::Fifo) {
            QVERIFY(lockFile.open(QIODevice::ReadWrite));
            // setFileTime moves the modification time back by age seconds; a negative age moves it
            // forward.
            QVERIFY(lockFile.setFileTime(
                QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
            // The live owner already holds the lock through QLockFile. In other held cases the
            // open QFile keeps the flock until the function ends, covering the tryToRun call.
            if (heldOpen && lock != LockFile::LiveOwner)
                QCOMPARE(::flock(lockFile.handle(), LOCK_EX | LOCK_NB), 0);
            else
                lockFile.close();
        }

        SingleInstance next(path);
        {
            // The guard covers only tryToRun, the step that might wait on the lock.
            const NoWaitGuard guard(5);
            QCOMPARE(next.tryToRun(), runs);
        }
        // holdsLock must agree with the outcome, and no row may report the lock as skipped: each
        // is either taken or refused.
        QCOMPARE(next.holdsLock(), runs);
        QVERIFY(next.unguardedReason().isEmpty());
    }

    void lockThatCannotBeMadeLetsTheProgramRun_data()
    {
        QTest::addColumn<LockFolder>("folder");
        QTest::addColumn<std::optional<QByteArray>>("staleLock"); // a minute old, already there
        // An empty optional means no stale lock is written.
        const std::optional<QByteArray> none;
        QTest::newRow("an unwritable folder") << LockFolder::Unwritable << none;
        QTest::newRow("an unwritable folder holding an empty stale lock")
            << LockFolder::Unwritable << std::optional(QByteArray());
        // deadInstanceLock runs while the rows are built; an empty result would stand in for an
        // empty lock.
        QTest::newRow("an unwritable folder holding a dead instance's lock")
            << LockFolder::Unwritable << std::optional(deadInstanceLock());
        QTest::newRow("a missing folder") << LockFolder::Missing << none;
        QTest::newRow("a folder others can write to") << LockFolder::Shared << none;
        QTest::newRow("a folder of another user") << LockFolder::Foreign << none;
    }

    void lockThatCannotBeMadeLetsTheProgramRun()
    {
        QFETCH(LockFolder, folder);
        QFETCH(std::optional<QByteArray>, staleLock);
        QTemporaryDir dir;
        // The missing case uses a subfolder that is never created.
        const QString lockFolder =
            folder == LockFolder::Missing ? dir.filePath(QStringLiteral("gone")) : dir.path();
        const QString path = QDir(lockFolder).filePath(QStringLiteral("Karunel.lock"));
        // The stale lock is written and dated before the folder is made unwritable, since nothing
        // can be written to it afterwards.
        if (staleLock) {
            QVERIFY(writeFile(path, *staleLock));
            QFile lock(path);
            QVERIFY(lock.open(QIODevice::ReadWrite));
            QVERIFY(
                lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        }
        const QByteArray native = QFile::encodeName(dir.path());
        switch (folder) {
        case LockFolder::Unwritable:
            QVERIFY(makeUnwritable(dir.path()));
            break;
        case LockFolder::Shared:
            // 0x7777 sets every Qt permission flag, so group and others can write to the folder.
            QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
            break;
        case LockFolder::Foreign:
            // Only root may give a folder to another uid, here the caller's uid plus 4242, so
            // other users skip this row.
            if (::chown(native.constData(), ::geteuid() + 4242, -1) != 0)
                QSKIP("Only root can give a folder to another user");
            break;
        case LockFolder::Missing:
            break;
        }

        SingleInstance instance(path);
        const bool runs = instance.tryToRun();
        // The folder is given back its rights and owner before any check, so QTemporaryDir can
        // remove it even when a check fails.
        if (folder == LockFolder::Unwritable)
            QVERIFY(makeUnwritable(dir.path(), false));
        if (folder == LockFolder::Foreign)
            QCOMPARE(::chown(native.constData(), ::geteuid(), -1), 0);
        QVERIFY(runs);
        QVERIFY(!instance.holdsLock());
        // The program runs unguarded, holds no lock, and its reason names the folder the lock
        // could not go in.
        QVERIFY(instance.unguardedReason().contains(lockFolder));
    }

    void lockFolderDependsOnTheUserAlone_data()
    {
        QTest::addColumn<RuntimeFolder>("runtime"); // the user's folder under the system's runtime root
        QTest::addColumn<bool>("chosen");

        QTest::newRow("the user's runtime folder") << RuntimeFolder::Private << true;
        QTest::newRow("a runtime folder others can write to") << RuntimeFolder::Shared << false;
        QTest::newRow("a runtime folder of another user") << RuntimeFolder::Foreign << false;
        QTest::newRow("a link in place of the runtime folder") << RuntimeFolder::Link << false;
        QTest::newRow("no runtime folder") << RuntimeFolder::None << false;
    }

    void lockFolderDependsOnTheUserAlone()
    {
        QFETCH(RuntimeFolder, runtime);
        QFETCH(bool, chosen);
        // The test builds its own fake system runtime root and temp folder, then checks which
        // folder lockFolder picks for the current user.
        QTemporaryDir root;
        const uid_t user = ::geteuid();
        const QString systemRuntime = root.filePath(QStringLiteral("run"));
        const QString temp = root.filePath(QStringLiteral("tmp"));
        const QString userRuntime = QDir(systemRuntime).filePath(QString::number(user));
        QVERIFY(QDir().mkpath(systemRuntime) && QDir().mkpath(temp));
        const QByteArray native = QFile::encodeName(userRuntime);
        // The shared case gets 0777; every other case that makes a folder gets 0700.
        const mode_t mode = runtime == RuntimeFolder::Shared ? 0777 : 0700;
        switch (runtime) {
        case RuntimeFolder::Link:
            QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("elsewhere"))));
            // A symbolic link stands in place of the user's runtime folder and points at a real
            // folder elsewhere.
            QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere")), userRuntime));
            break;
        case RuntimeFolder::Private:
        case RuntimeFolder::Shared:
        case RuntimeFolder::Foreign:
            QCOMPARE(::mkdir(native.constData(), mode), 0);
            // chmod follows mkdir because the umask may have removed bits from the mode given to
            // mkdir.
            QCOMPARE(::chmod(native.constData(), mode), 0);
            if (runtime == RuntimeFolder::Foreign && ::chown(native.constData(), user + 4242, -1) != 0)
                QSKIP("Only root can give a folder to another user");
            break;
        case RuntimeFolder::None:
            break;
        }

        // The environment plays no part.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root.path()));
        const QString folder = SingleInstance::lockFolder(user, systemRuntime, temp);
        qunsetenv("XDG_RUNTIME_DIR");
        QCOMPARE(SingleInstance::lockFolder(user, systemRuntime, temp), folder);

        // The fallback is temp/karunel-<uid>, for example tmp/karunel-1000 for uid 1000.
        const QString own = QDir(temp).filePath(QStringLiteral("karunel-%1").arg(user));
        QCOMPARE(folder, chosen ? userRuntime : own);
        if (!chosen) {
            struct stat made { };
            // lstat does not follow links, so the fallback must itself be a real folder, with mode
            // 0700, owned by the user.
            QCOMPARE(::lstat(QFile::encodeName(own).constData(), &made), 0);
            QVERIFY(S_ISDIR(made.st_mode));
            QCOMPARE(made.st_mode & 0777, 0700u);
            QCOMPARE(made.st_uid, user);
        }
    }
};

QTEST_GUILESS_MAIN(ServicesTest)
#include "services_test.moc"
