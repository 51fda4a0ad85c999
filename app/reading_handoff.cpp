#include "reading_handoff.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStringDecoder>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace karunel {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// One message: the reading's absolute path in UTF-8, then a line feed; the answer is
// "taken", then a line feed. Anything longer than any path can be, or that never ends its
// line, is dropped with its connection.
constexpr qsizetype kLongestMessage = 4096 + 1;
constexpr auto kPatience = 3s;
constexpr char kTaken[] = "taken\n";

// The path in a message, or nothing when it is not one.
std::optional<QString> pathIn(const QByteArray &line)
{
    if (line.isEmpty() || line.contains('\0'))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString path = utf8(line);
    if (utf8.hasError() || !QFileInfo(path).isAbsolute())
        return std::nullopt;
    return path;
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

// One start handing a reading over: what it has sent so far, until its line ends.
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
    ~Connection() override { ::close(m_socket); }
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
            return drop(); // hung up, or an error, before a whole line came
        m_received.append(chunk, got);
        const qsizetype end = m_received.indexOf('\n');
        if (end < 0) {
            if (m_received.size() >= kLongestMessage)
                drop();
            return;
        }
        const std::optional<QString> path = end < kLongestMessage ? pathIn(m_received.left(end)) : std::nullopt;
        if (path) {
            // The start waits for this answer; a send that fails costs it the answer only.
            [[maybe_unused]] const auto sent = ::send(m_socket, kTaken, sizeof kTaken - 1, MSG_NOSIGNAL);
            m_taken(*path);
        }
        drop();
    }
    void drop()
    {
        m_readable.setEnabled(false);
        deleteLater();
    }

    int m_socket;
    QSocketNotifier m_readable;
    QByteArray m_received;
    std::function<void(const QString &)> m_taken;
};

} // namespace

ReadingHandoff::ReadingHandoff(const QString &socketPath, QObject *parent)
    : QObject(parent), m_socketPath(socketPath)
{ }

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

void ReadingHandoff::takeConnections()
{
    for (;;) {
        const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0)
            return;
        new Connection(connection, this, [this](const QString &path) {
            // Opened once this handler is done: opening may show a message box of its own.
            QTimer::singleShot(0, this, [this, path] { emit readingHandedOver(path); });
        });
    }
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
    const QByteArray message = QFileInfo(readingPath).absoluteFilePath().toUtf8() + '\n';
    if (!address || message.size() > kLongestMessage)
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const Clock::time_point deadline = Clock::now() + kPatience;
    bool taken = ::connect(socket, asSocketAddress(*address), sizeof *address) == 0
        && ::send(socket, message.constData(), static_cast<std::size_t>(message.size()), MSG_NOSIGNAL)
            == message.size();
    QByteArray answer;
    while (taken && !answer.endsWith('\n') && answer.size() < 64 && waitFor(socket, POLLIN, deadline)) {
        char chunk[64];
        const ssize_t got = ::recv(socket, chunk, sizeof chunk, 0);
        if (got <= 0)
            break;
        answer.append(chunk, got);
    }
    ::close(socket);
    return taken && answer == kTaken;
}

} // namespace karunel
