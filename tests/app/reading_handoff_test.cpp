// A reading handed to the running instance over its socket, and what is no reading.
#include "../support/blocking_files.h"
#include "../support/handing_over.h"

#include "reading_handoff.h"
#include "regular_file.h"
#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QtEndian>

#include <cerrno>
#include <climits>
#include <cstring>
#include <future>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace karunel;

namespace {

// The address of a local socket file (the test's paths are short enough for one).
sockaddr_un addressOf(const QString &path)
{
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
        return ::send(m_socket, bytes.constData(), static_cast<std::size_t>(bytes.size()), MSG_NOSIGNAL)
            == bytes.size();
    }
    // True once the other side has closed the connection, with no answer sent.
    bool hungUpWithoutAnswer() const
    {
        char byte = 0;
        const ssize_t got = ::recv(m_socket, &byte, 1, MSG_DONTWAIT);
        return got == 0 || (got < 0 && errno == ECONNRESET); // reset: closed before it was taken
    }

private:
    int m_socket;
    bool m_connected = false;
};

// A message as a start sends it: the path's length in four bytes, then the path.
QByteArray framed(const QByteArray &path, quint32 length)
{
    QByteArray header(4, Qt::Uninitialized);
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
        m_made = ::bind(m_listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
            && ::listen(m_listener, 0) == 0;
        // The first connection fills the queue; the next is refused for now.
        while (m_made) {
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
    int m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::vector<int> m_waiting;
    bool m_made = false;
};

// A socket file as a killed instance leaves it: bound once, nobody listening.
bool leaveDeadSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = addressOf(path);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

// How a fake running copy ends a connection it has accepted.
enum class Dies { AtOnce, AfterReadingTheMessage };

// A running copy that accepts one connection and then dies without an answer.
class DyingInstance {
public:
    explicit DyingInstance(const QString &path)
    {
        const sockaddr_un address = addressOf(path);
        m_made = ::bind(m_listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
            && ::listen(m_listener, 1) == 0;
    }
    ~DyingInstance() { ::close(m_listener); }
    DyingInstance(const DyingInstance &) = delete;
    DyingInstance &operator=(const DyingInstance &) = delete;

    bool made() const { return m_made; }
    // Waits for the start's connection, then closes it; false when none came.
    bool acceptAndDie(Dies how) const
    {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, 5000) != 1)
            return false;
        const int connection = ::accept(m_listener, nullptr, nullptr);
        if (connection < 0)
            return false;
        if (how == Dies::AfterReadingTheMessage) {
            char bytes[256];
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 5000) == 1)
                ::recv(connection, bytes, sizeof bytes, 0);
        }
        ::close(connection);
        return true;
    }

private:
    int m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool m_made = false;
};

// A window that holds readings back, as a dialog or message box does, for as long as it is up.
class ModalWindow : public QWindow {
public:
    ModalWindow()
    {
        setModality(Qt::ApplicationModal);
        resize(100, 100);
    }
};

} // namespace

Q_DECLARE_METATYPE(Dies)

class ReadingHandoffTest : public QObject {
    Q_OBJECT

private slots:
    void aReadingIsHandedToTheRunningInstance()
    {
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("Karunel.socket"));
        QVERIFY(leaveDeadSocket(socket)); // a killed instance's socket keeps nobody out
        ReadingHandoff running(socket);
        QVERIFY(running.listen());
        running.startDelivering();
        QSignalSpy handed(&running, &ReadingHandoff::readingsHandedOver);
        // Only this user can reach it.
        QCOMPARE(QFileInfo(socket).permissions()
                & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
            QFileDevice::Permissions());

        auto taken = handOverElsewhere(socket, QStringLiteral("/home/asha/Readings/leo.bsr"));
        QTRY_COMPARE(handed.size(), 1);
        QVERIFY(taken.get());
        QCOMPARE(handed[0][0].toStringList(), QStringList{"/home/asha/Readings/leo.bsr"});
        // A relative path arrives as the absolute one it names where the start was made.
        taken = handOverElsewhere(socket, QStringLiteral("leo.bsr"));
        QTRY_COMPARE(handed.size(), 2);
        QVERIFY(taken.get());
        QCOMPARE(handed[1][0].toStringList(),
            QStringList{QDir::current().absoluteFilePath(QStringLiteral("leo.bsr"))});
    }

    // No socket, or one that nobody listens on: the instance is gone, at once.
    void noInstanceTakesNoReading()
    {
        QTemporaryDir dir;
        const NoWaitGuard guard(2);
        QCOMPARE(
            ReadingHandoff::handOver(dir.filePath(QStringLiteral("Karunel.socket")), QStringLiteral("/a.bsr")),
            Handover::Gone);
        QVERIFY(leaveDeadSocket(dir.filePath(QStringLiteral("dead.socket"))));
        QCOMPARE(
            ReadingHandoff::handOver(dir.filePath(QStringLiteral("dead.socket")), QStringLiteral("/a.bsr")),
            Handover::Gone);
    }

    void whatIsNoReadingIsDroppedWithoutHarm_data()
    {
        QTest::addColumn<QByteArray>("message");
        const QByteArray leo("/home/asha/leo.bsr");
        const QByteArray noToken = framed({}, 0);
        QTest::newRow("a message that never ends") << framed(leo, 100);
        QTest::newRow("only part of the length") << QByteArray("\0\0", 2);
        QTest::newRow("longer than any path") << framed(QByteArray(8192, 'a'), 8192);
        QTest::newRow("a path of 2^32 - 1 bytes") << framed(leo, 0xFFFFFFFF);
        QTest::newRow("a relative path") << framed("leo.bsr", 7) + noToken;
        QTest::newRow("an empty path") << framed({}, 0);
        QTest::newRow("a NUL inside") << framed(QByteArray("/home/asha/le\0o.bsr", 19), 19) + noToken;
        QTest::newRow("a line of text") << QByteArray("/home/asha/leo.bsr\n");
        QTest::newRow("a path without its token") << framed(leo, 18);
        QTest::newRow("a token that never ends") << framed(leo, 18) + framed("abc", 100);
        QTest::newRow("a token past the longest") << framed(leo, 18) + framed(QByteArray(4097, 'a'), 4097);
        QTest::newRow("a token of 2^31 bytes") << framed(leo, 18) + framed("abc", 0x80000000);
        QTest::newRow("a line feed in the token") << framed(leo, 18) + framed("ab\ncd", 5);
        QTest::newRow("a token that is not UTF-8") << framed(leo, 18) + framed("ab\xe9", 3);
        QTest::newRow("bytes after the message") << framed(leo, 18) + noToken + "x";
    }

    void whatIsNoReadingIsDroppedWithoutHarm()
    {
        QFETCH(QByteArray, message);
        const ListeningHandoff running;
        QVERIFY(running.listening);
        QSignalSpy handed(&running.handoff, &ReadingHandoff::readingsHandedOver);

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
        QSignalSpy handed(&running.handoff, &ReadingHandoff::readingsHandedOver);
        const QByteArray path = QFile::encodeName(running.dir.path()) + '/' + name;

        auto taken = handOverElsewhere(running.socket, pathFromNative(path));
        QTRY_COMPARE(handed.size(), 1);
        QVERIFY(taken.get());
        QCOMPARE(handed[0][0].toStringList().size(), 1);
        QCOMPARE(nativePath(handed[0][0].toStringList()[0]), path);
    }

    void theLongestPathGoesOver()
    {
        const ListeningHandoff running;
        QVERIFY(running.listening);
        QSignalSpy handed(&running.handoff, &ReadingHandoff::readingsHandedOver);
        const QString longest = QLatin1Char('/') + QString(PATH_MAX - 1, QLatin1Char('a'));

        QVERIFY(!handOverElsewhere(running.socket, longest + QLatin1Char('a')).get());
        auto taken = handOverElsewhere(running.socket, longest);
        QTRY_COMPARE(handed.size(), 1);
        QVERIFY(taken.get());
        QCOMPARE(handed[0][0].toStringList(), QStringList{longest});
    }

    // A start waits three seconds at most in all, even on an instance that is stopped with its
    // queue of connections full; then it gives up.
    void aStoppedInstanceIsNotWaitedOnForEver()
    {
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("Karunel.socket"));
        const StoppedInstance stopped(socket);
        QVERIFY(stopped.made());
        const NoWaitGuard guard(10);
        QCOMPARE(ReadingHandoff::handOver(socket, QStringLiteral("/home/asha/leo.bsr")), Handover::NotTaken);
    }

    // A start that gave up on an instance that did not answer in time (stopped, say) leaves
    // nothing behind: once the instance runs again it does not open the reading after all.
    void aReadingGivenUpOnNeverOpens()
    {
        const ListeningHandoff running;
        QVERIFY(running.listening);
        QSignalSpy handed(&running.handoff, &ReadingHandoff::readingsHandedOver);

        // This thread runs no events while the start waits: the instance is as good as stopped.
        QVERIFY(!handOverElsewhere(running.socket, QStringLiteral("/home/asha/leo.bsr")).get());
        auto taken = handOverElsewhere(running.socket, QStringLiteral("/home/asha/virgo.bsr"));
        QTRY_VERIFY(isOver(taken));
        QVERIFY(taken.get());
        QTRY_COMPARE(handed.size(), 1);
        QCOMPARE(handed[0][0].toStringList(), QStringList{"/home/asha/virgo.bsr"});
    }

    // The token a start was launched with goes over as it is, beside the reading; a start
    // without one still hands its reading over, and so does one whose token could not go over
    // (a line feed in it, say): the token is left out.
    void theActivationTokenGoesOver_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("arrives");
        const QString wayland = QStringLiteral("gnome-shell/Karunel/2345-10-asha-pc_TIME4711");
        const QString x11 = QStringLiteral("karunel-3141-asha-pc-_TIME12345678");
        const QString beyondAscii = QStringLiteral("t\u00f6ken n\u00b0 7 \U0001F600");
        const QString longest(4096, QLatin1Char('t'));
        QTest::newRow("Wayland's") << wayland << wayland;
        QTest::newRow("X11's") << x11 << x11;
        QTest::newRow("beyond ASCII, with blanks") << beyondAscii << beyondAscii;
        QTest::newRow("the longest") << longest << longest;
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("a line feed: left out") << QStringLiteral("a\nb") << QString();
    }

    void theActivationTokenGoesOver()
    {
        QFETCH(QString, token);
        QFETCH(QString, arrives);
        const ListeningHandoff running;
        QVERIFY(running.listening);
        QSignalSpy handed(&running.handoff, &ReadingHandoff::readingsHandedOver);

        auto taken = handOverWithToken(running.socket, QStringLiteral("/home/asha/leo.bsr"), token);
        QTRY_COMPARE(handed.size(), 1);
        QCOMPARE(taken.get(), Handover::Taken);
        QCOMPARE(handed[0][0].toStringList(), QStringList{"/home/asha/leo.bsr"});
        QCOMPARE(handed[0][1].toString(), arrives);
    }

    // A running copy that accepts the connection and then dies without an answer is gone, not
    // "already running": the start may take the lock and open the reading itself.
    void aRunningCopyThatDiesWithoutAnAnswerIsGone_data()
    {
        QTest::addColumn<Dies>("dies");
        QTest::newRow("at once") << Dies::AtOnce;
        QTest::newRow("after reading the message") << Dies::AfterReadingTheMessage;
    }

    void aRunningCopyThatDiesWithoutAnAnswerIsGone()
    {
        QFETCH(Dies, dies);
        QTemporaryDir dir;
        const DyingInstance dying(dir.filePath(QStringLiteral("Karunel.socket")));
        QVERIFY(dying.made());
        auto handing = handOverWithToken(dir.filePath(QStringLiteral("Karunel.socket")),
            QStringLiteral("/home/asha/leo.bsr"), QStringLiteral("token"));
        QVERIFY(dying.acceptAndDie(dies));
        QCOMPARE(handing.get(), Handover::Gone);
    }

    // A start whose running copy dies mid-handoff (it releases the lock as it goes) runs itself.
    void aStartWhoseRunningCopyDiesRunsItself()
    {
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("Karunel.lock"));
        SingleInstance running(lock);
        QVERIFY(running.tryToRun());
        SingleInstance later(lock);
        std::optional<DyingInstance> dying(std::in_place, later.socketPath());
        QVERIFY(dying->made());
        auto starting = std::async(std::launch::async,
            [&] { return runOrHandOver(later, QStringLiteral("/home/asha/leo.bsr"), QString()); });
        QVERIFY(dying->acceptAndDie(Dies::AtOnce));
        running.release();
        dying.reset();
        QCOMPARE(starting.get(), StartRole::Run);
        QVERIFY(later.holdsLock());
    }

    // A start whose running copy answers hands its reading over; a bare start does not try.
    void aStartHandsOverToARunningCopy()
    {
        QTemporaryDir dir;
        SingleInstance running(dir.filePath(QStringLiteral("Karunel.lock")));
        QVERIFY(running.tryToRun());
        ReadingHandoff handoff(running.socketPath());
        QVERIFY(handoff.listen());
        handoff.startDelivering();
        QSignalSpy handed(&handoff, &ReadingHandoff::readingsHandedOver);
        SingleInstance later(dir.filePath(QStringLiteral("Karunel.lock")));
        QCOMPARE(runOrHandOver(later, {}, {}), StartRole::AlreadyRunning);
        auto starting = std::async(std::launch::async,
            [&] { return runOrHandOver(later, QStringLiteral("/home/asha/leo.bsr"), QStringLiteral("t")); });
        QTRY_VERIFY(isOver(starting));
        QCOMPARE(starting.get(), StartRole::HandedOver);
        QTRY_COMPARE(handed.size(), 1);
        QVERIFY(!later.holdsLock());
    }

    // Readings held back by a modal window are delivered the moment it goes, by what its going
    // sets off, not at the next look of a timer; and those that came meanwhile come as one
    // batch, oldest first, with the newest token that came with them.
    void readingsHeldBackComeAsOneBatchTheMomentTheWayClears()
    {
        const ListeningHandoff running;
        QVERIFY(running.listening);
        QSignalSpy handed(&running.handoff, &ReadingHandoff::readingsHandedOver);
        ModalWindow modal;
        modal.show();
        QCOMPARE(QGuiApplication::modalWindow(), &modal);

        const QStringList tokens{"first", "", "third", ""};
        QStringList paths;
        for (qsizetype i = 0; i < tokens.size(); ++i) {
            paths << QStringLiteral("/home/asha/%1.bsr").arg(i);
            auto taken = handOverWithToken(running.socket, paths.back(), tokens[i]);
            QTRY_VERIFY(isOver(taken));
            QCOMPARE(taken.get(), Handover::Taken);
        }
        QCoreApplication::processEvents(); // whatever was due so far
        QVERIFY(handed.isEmpty());
        QVERIFY(running.handoff.hasWaiting());

        modal.hide();
        QCoreApplication::sendPostedEvents(); // no timer runs here
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed[0][0].toStringList(), paths);
        QCOMPARE(handed[0][1].toString(), QStringLiteral("third"));
        QVERIFY(!running.handoff.hasWaiting());
    }

    // A reading that comes while one is being shown (its message box up, say) waits for it,
    // then comes on its own.
    void aReadingThatComesWhileOneIsShownWaitsForIt()
    {
        const ListeningHandoff running;
        QVERIFY(running.listening);
        QList<QStringList> batches;
        connect(&running.handoff, &ReadingHandoff::readingsHandedOver, this, [&](const QStringList &paths) {
            batches << paths;
            if (batches.size() > 1)
                return;
            ModalWindow box;
            box.show();
            for (const QString &path : {QStringLiteral("/b.bsr"), QStringLiteral("/c.bsr")}) {
                auto taken = handOverElsewhere(running.socket, path);
                QTRY_VERIFY(isOver(taken));
                QVERIFY(taken.get());
            }
            QCoreApplication::processEvents();
            QCOMPARE(batches.size(), 1);
        });
        auto taken = handOverElsewhere(running.socket, QStringLiteral("/a.bsr"));
        QTRY_COMPARE(batches.size(), 2);
        QVERIFY(taken.get());
        QCOMPARE(batches, (QList<QStringList>{{"/a.bsr"}, {"/b.bsr", "/c.bsr"}}));
    }

    // A quit stops listening before it decides: a start half way is let go without an answer,
    // later starts find nobody (and take the lock once it is free), and what was taken before
    // is the quit's to show.
    void stoppingListeningTakesNothingMore()
    {
        ListeningHandoff running;
        QVERIFY(running.listening);
        QSignalSpy handed(&running.handoff, &ReadingHandoff::readingsHandedOver);
        ModalWindow modal;
        modal.show();
        auto taken = handOverWithToken(running.socket, QStringLiteral("/a.bsr"), QStringLiteral("t"));
        QTRY_VERIFY(isOver(taken));
        QCOMPARE(taken.get(), Handover::Taken);
        const Stranger halfWay(running.socket);
        QVERIFY(halfWay.connected() && halfWay.send(framed("/b.bsr", 6)));

        running.handoff.stopListening();
        QVERIFY(!running.handoff.isListening());
        QVERIFY(!QFileInfo::exists(running.socket));
        QVERIFY(halfWay.hungUpWithoutAnswer());
        QCOMPARE(ReadingHandoff::handOver(running.socket, QStringLiteral("/c.bsr")), Handover::Gone);
        QVERIFY(running.handoff.hasWaiting());
        QString token;
        QCOMPARE(running.handoff.takeWaiting(&token), QStringList{"/a.bsr"});
        QCOMPARE(token, QStringLiteral("t"));
        QVERIFY(!running.handoff.hasWaiting());
        modal.hide();
        QCoreApplication::processEvents();
        QVERIFY(handed.isEmpty());
    }

    // The socket file goes with the handoff.
    void theSocketGoesWithTheHandoff()
    {
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("Karunel.socket"));
        {
            ReadingHandoff handoff(socket);
            QVERIFY(handoff.listen());
            QVERIFY(QFileInfo::exists(socket));
        }
        QVERIFY(!QFileInfo::exists(socket));
    }
};

QTEST_MAIN(ReadingHandoffTest)
#include "reading_handoff_test.moc"
