#include "reading_handoff.h"

#include "regular_file.h"

#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QtEndian>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace karunel {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// One message: the length of the reading's path in four bytes, most significant first, then
// the path: absolute, without a NUL, its bytes as the file system names the file, so that
// every name a file can have goes over as it is, line breaks and bytes that are not UTF-8
// included. The answer is "taken", then a line feed. A length of 0 or past the longest path,
// or a message that never ends, is dropped with its connection.
constexpr qsizetype kHeaderLength = 4;
constexpr qsizetype kLongestPath = PATH_MAX;
// How long a start waits in all: to connect, to send and for the answer.
constexpr auto kPatience = 3s;
// How soon a start tries again to reach an instance whose queue of connections is full (it is
// stopped, say) or that has taken the lock but not yet made its socket.
constexpr auto kConnectAgain = 20ms;
// How soon a reading that waits for a dialog or message box to go looks again.
constexpr auto kDeliverAgain = 100ms;
constexpr char kTaken[] = "taken\n";
constexpr qsizetype kTakenLength = sizeof kTaken - 1;

QByteArray messageFor(const QByteArray &path)
{
    QByteArray message(kHeaderLength, Qt::Uninitialized);
    qToBigEndian(static_cast<quint32>(path.size()), message.data());
    return message + path;
}

// The path in a message, or nothing when it is not one.
std::optional<QString> pathIn(const QByteArray &bytes)
{
    if (!bytes.startsWith('/') || bytes.contains('\0'))
        return std::nullopt;
    return pathFromNative(bytes);
}

// The reading's path as the running instance needs it: absolute, as the file system names
// it; empty when the current folder cannot be named.
QByteArray absoluteNativePath(const QString &path)
{
    QByteArray bytes = nativePath(path);
    if (bytes.startsWith('/'))
        return bytes;
    char here[PATH_MAX];
    if (!::getcwd(here, sizeof here))
        return {};
    return QByteArray(here) + '/' + bytes;
}

// The socket's address; nothing when the path is too long for one.
std::optional<sockaddr_un> addressOf(const QString &socketPath)
{
    const QByteArray name = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return address;
}

const sockaddr *asSocketAddress(const sockaddr_un &address)
{
    return reinterpret_cast<const sockaddr *>(&address);
}

// Waits for the socket to be ready for `events` until the deadline; false on time-out.
bool waitFor(int socket, short events, Clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd wait{socket, events, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
        if (ready > 0)
            return (wait.revents & events) != 0;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// Connects the socket, which does not block, by the deadline.
bool connectBefore(int socket, const sockaddr_un &address, Clock::time_point deadline)
{
    for (;;) {
        if (::connect(socket, asSocketAddress(address), sizeof address) == 0)
            return true;
        if (errno == EINPROGRESS) {
            int error = 0;
            socklen_t size = sizeof error;
            return waitFor(socket, POLLOUT, deadline)
                && ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
        // A full queue, or a socket not made yet or not listened on yet: again, while there
        // is time.
        if ((errno != EAGAIN && errno != ECONNREFUSED && errno != ENOENT)
            || Clock::now() + kConnectAgain >= deadline)
            return false;
        std::this_thread::sleep_for(kConnectAgain);
    }
}

bool sendBefore(int socket, const QByteArray &bytes, Clock::time_point deadline)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(
            socket, bytes.constData() + sent, static_cast<std::size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (n == 0 || (errno != EINTR && (errno != EAGAIN || !waitFor(socket, POLLOUT, deadline))))
            return false;
    }
    return true;
}

// True when the instance answers that it has taken the reading by the deadline. The start
// then shuts its side for reading: from that moment the instance can no longer answer, and
// takes a reading only when its answer arrives, so it never opens one that this start has
// given up on. An answer that came just before still counts.
bool answeredTaken(int socket, Clock::time_point deadline)
{
    QByteArray answer;
    const auto receive = [&](int flags) {
        char chunk[16];
        const ssize_t got = ::recv(socket, chunk, sizeof chunk, flags);
        if (got > 0)
            answer.append(chunk, got);
        return got > 0;
    };
    while (answer.size() < kTakenLength && waitFor(socket, POLLIN, deadline) && receive(0)) { }
    ::shutdown(socket, SHUT_RD);
    while (answer.size() < kTakenLength && receive(MSG_DONTWAIT)) { }
    return answer == kTaken;
}

// One start handing a reading over: what it has sent so far, until its message is whole.
class Connection : public QObject {
public:
    Connection(int socket, QObject *parent, std::function<void(const QString &)> taken)
        : QObject(parent),
          m_socket(socket),
          m_readable(socket, QSocketNotifier::Read),
          m_taken(std::move(taken))
    {
        connect(&m_readable, &QSocketNotifier::activated, this, &Connection::read);
        // A start that connects and then says nothing is not waited on for long.
        QTimer::singleShot(kPatience, this, &Connection::drop);
    }
    ~Connection() override { hangUp(); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

private:
    void read()
    {
        char chunk[1024];
        const ssize_t got = ::read(m_socket, chunk, sizeof chunk);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (got <= 0)
            return drop(); // hung up, or an error, before the message was whole
        m_received.append(chunk, got);
        if (m_received.size() < kHeaderLength)
            return;
        const qsizetype length = qFromBigEndian<quint32>(m_received.constData());
        if (length < 1 || length > kLongestPath)
            return drop();
        if (m_received.size() < kHeaderLength + length)
            return;
        const std::optional<QString> path = pathIn(m_received.sliced(kHeaderLength, length));
        // Taken only once the start has heard so: a start that gave up can no longer hear.
        if (path && ::send(m_socket, kTaken, kTakenLength, MSG_NOSIGNAL | MSG_DONTWAIT) == kTakenLength)
            m_taken(*path);
        drop();
    }
    // The connection ends at once, before the reading opens: a file that holds no reading
    // brings up a message box, and the start is never kept waiting behind it.
    void drop()
    {
        hangUp();
        deleteLater();
    }
    void hangUp()
    {
        m_readable.setEnabled(false);
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
    }

    int m_socket;
    QSocketNotifier m_readable;
    QByteArray m_received;
    std::function<void(const QString &)> m_taken;
};

// True when a reading may open now. Opening one closes the main window; a dialog or message
// box over it runs an event loop of its own and lives on that loop's caller's stack, and the
// window would delete it while it still runs. So a reading waits until no window is modal
// and no event loop runs but the program's own, the first. (Without a window system there
// are no windows to wait for.)
bool mayOpenNow()
{
    const bool modal =
        qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && QGuiApplication::modalWindow();
    return !modal && QThread::currentThread()->loopLevel() <= 1;
}

} // namespace

ReadingHandoff::ReadingHandoff(const QString &socketPath, QObject *parent)
    : QObject(parent), m_socketPath(socketPath)
{
    connect(&m_delivery, &QTimer::timeout, this, &ReadingHandoff::deliverNext);
}

ReadingHandoff::~ReadingHandoff() { closeSocket(); }

bool ReadingHandoff::listen()
{
    const std::optional<sockaddr_un> address = addressOf(m_socketPath);
    if (!address)
        return false;
    closeSocket();
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return false;
    // The running instance holds the lock, so a socket already there is a dead instance's.
    ::unlink(address->sun_path);
    // Only this user may connect; the folder already keeps everybody else out.
    const mode_t before = ::umask(0077);
    const bool bound = ::bind(m_socket, asSocketAddress(*address), sizeof *address) == 0;
    ::umask(before);
    if (!bound || ::listen(m_socket, 8) != 0) {
        closeSocket();
        return false;
    }
    m_incoming = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
    connect(m_incoming.get(), &QSocketNotifier::activated, this, &ReadingHandoff::takeConnections);
    return true;
}

void ReadingHandoff::startDelivering()
{
    m_delivering = true;
    m_delivery.start(0);
}

void ReadingHandoff::takeConnections()
{
    for (;;) {
        const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0)
            return;
        new Connection(connection, this, [this](const QString &path) {
            m_waiting.append(path);
            // Opened once this handler is done: opening may show a message box of its own.
            if (m_delivering)
                m_delivery.start(0);
        });
    }
}

void ReadingHandoff::deliverNext()
{
    if (m_waiting.isEmpty() || !m_delivering) {
        m_delivery.stop();
        return;
    }
    if (!mayOpenNow()) {
        m_delivery.start(kDeliverAgain);
        return;
    }
    m_delivery.start(0); // the next one, once this one is open
    emit readingHandedOver(m_waiting.takeFirst());
}

void ReadingHandoff::closeSocket()
{
    m_incoming.reset();
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
}

bool ReadingHandoff::handOver(const QString &socketPath, const QString &readingPath)
{
    const std::optional<sockaddr_un> address = addressOf(socketPath);
    const QByteArray path = absoluteNativePath(readingPath);
    if (!address || !pathIn(path) || path.size() > kLongestPath)
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const Clock::time_point deadline = Clock::now() + kPatience;
    const bool taken = connectBefore(socket, *address, deadline)
        && sendBefore(socket, messageFor(path), deadline) && answeredTaken(socket, deadline);
    ::close(socket);
    return taken;
}

} // namespace karunel
