// A reading handed to the running instance over its socket, and what is no reading.
#include "../support/program_test.h"

#include "reading_handoff.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace karunel;

namespace {

// Hands a reading over from another thread, as a later start does from another process,
// while this thread's event loop lets the running instance answer.
std::future<bool> handOverElsewhere(const QString &socket, const QString &reading)
{
    return std::async(std::launch::async, [=] { return ReadingHandoff::handOver(socket, reading); });
}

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
        QTest::newRow("a line that never ends") << QByteArray("/home/asha/leo.bsr");
        QTest::newRow("longer than any path") << QByteArray(8192, 'a');
        QTest::newRow("a relative path") << QByteArray("leo.bsr\n");
        QTest::newRow("an empty line") << QByteArray("\n");
        QTest::newRow("a NUL inside") << QByteArray("/home/asha/le\0o.bsr\n", 20);
        QTest::newRow("not UTF-8") << QByteArray("/home/\xff\xfe.bsr\n");
    }

    void whatIsNoReadingIsDroppedWithoutHarm()
    {
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        const QString socketPath = dir.filePath(QStringLiteral("Karunel.socket"));
        ReadingHandoff running(socketPath);
        QVERIFY(running.listen());
        QSignalSpy handed(&running, &ReadingHandoff::readingHandedOver);

        const Stranger stranger(socketPath);
        QVERIFY(stranger.connected());
        QVERIFY(stranger.send(message));
        // The instance hangs up: at once on what it refuses, after its patience on a line
        // that never ends.
        QTRY_VERIFY_WITH_TIMEOUT(stranger.hungUpWithoutAnswer(), 5000);
        QVERIFY(handed.isEmpty());

        // And goes on taking readings.
        auto taken = handOverElsewhere(socketPath, QStringLiteral("/home/asha/leo.bsr"));
        QTRY_COMPARE(handed.size(), 1);
        QVERIFY(taken.get());
    }
};

QTEST_GUILESS_MAIN(ReadingHandoffTest)
#include "reading_handoff_test.moc"
