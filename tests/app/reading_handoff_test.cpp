// A reading handed to the running instance over its socket, and what is no reading.
#include "../support/blocking_files.h"
#include "../support/handing_over.h"
#include "../support/program_test.h"

#include "reading_handoff.h"
#include "regular_file.h"
#include "shutdown.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <climits>
#include <cstring>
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

} // namespace

class ReadingHandoffTest : public ProgramTest {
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
        QSignalSpy handed(&running, &ReadingHandoff::readingHandedOver);
        // Only this user can reach it.
        QCOMPARE(QFileInfo(socket).permissions()
                & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
            QFileDevice::Permissions());

        auto taken = handOverElsewhere(socket, QStringLiteral("/home/asha/Readings/leo.bsr"));
        QTRY_COMPARE(handed.size(), 1);
        QVERIFY(taken.get());
        QCOMPARE(handed[0][0].toString(), QStringLiteral("/home/asha/Readings/leo.bsr"));
        // A relative path arrives as the absolute one it names where the start was made.
        taken = handOverElsewhere(socket, QStringLiteral("leo.bsr"));
        QTRY_COMPARE(handed.size(), 2);
        QVERIFY(taken.get());
        QCOMPARE(handed[1][0].toString(), QDir::current().absoluteFilePath(QStringLiteral("leo.bsr")));
    }

    void noInstanceTakesNoReading()
    {
        QTemporaryDir dir;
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
        QTest::newRow("a message that never ends") << framed(leo, 100);
        QTest::newRow("only part of the length") << QByteArray("\0\0", 2);
        QTest::newRow("longer than any path") << framed(QByteArray(8192, 'a'), 8192);
        QTest::newRow("a relative path") << framed("leo.bsr", 7);
        QTest::newRow("an empty path") << framed({}, 0);
        QTest::newRow("a NUL inside") << framed(QByteArray("/home/asha/le\0o.bsr", 19), 19);
        QTest::newRow("a line of text") << QByteArray("/home/asha/leo.bsr\n");
    }

    void whatIsNoReadingIsDroppedWithoutHarm()
    {
        QFETCH(QByteArray, message);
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
        const QByteArray path = QFile::encodeName(running.dir.path()) + '/' + name;

        auto taken = handOverElsewhere(running.socket, pathFromNative(path));
        QTRY_COMPARE(handed.size(), 1);
        QVERIFY(taken.get());
        QCOMPARE(nativePath(handed[0][0].toString()), path);
    }

    void theLongestPathGoesOver()
    {
        const ListeningHandoff running;
        QVERIFY(running.listening);
        QSignalSpy handed(&running.handoff, &ReadingHandoff::readingHandedOver);
        const QString longest = QLatin1Char('/') + QString(PATH_MAX - 1, QLatin1Char('a'));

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
        QTRY_VERIFY(isOver(taken));
        QVERIFY(taken.get());
        QTRY_COMPARE(handed.size(), 1);
        QCOMPARE(handed[0][0].toString(), QStringLiteral("/home/asha/virgo.bsr"));
    }
};

QTEST_GUILESS_MAIN(ReadingHandoffTest)
#include "reading_handoff_test.moc"
