#include "reading_handoff.h"

#include "regular_file.h"
#include "single_instance.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QUtf8StringView>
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
#include <utility>

namespace karunel {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// One message: the reading's path, then the activation token of the start, each as its
// length in four bytes, most significant first, then its bytes. The path is absolute, without
// a NUL, its bytes as the file system names the file, so that every name a file can have goes
// over as it is, line breaks and bytes that are not UTF-8 included. The token is UTF-8 without
// control characters, and may be empty. The answer is "taken", then a line feed. A path of
// length 0 or past the longest path, a token past the longest token, anything after the
// message, or a message that never ends, is dropped with its connection, without an answer.
constexpr qsizetype kHeaderLength = 4;
constexpr qsizetype kLongestPath = PATH_MAX;
constexpr qsizetype kLongestToken = 4096;
// How long a start waits in all: to connect, to send and for the answer.
constexpr auto kPatience = 3s;
// How soon a start tries again to reach an instance whose queue of connections is full (it is
// stopped, say), or the lock of one that is gone.
constexpr auto kTryAgain = 20ms;
constexpr char kTaken[] = "taken\n";
constexpr qsizetype kTakenLength = sizeof kTaken - 1;

QByteArray lengthOf(const QByteArray &bytes)
{
    QByteArray header(kHeaderLength, Qt::Uninitialized);
    qToBigEndian(static_cast<quint32>(bytes.size()), header.data());
    return header;
}

QByteArray messageFor(const QByteArray &path, const QByteArray &token)
{
    return lengthOf(path) + path + lengthOf(token) + token;
}

// The token in a message, or nothing when it is not one.
std::optional<QString> tokenIn(const QByteArray &bytes)
{
    if (bytes.size() > kLongestToken || !QUtf8StringView(bytes).isValidUtf8())
        return std::nullopt;
    for (const char c : bytes) {
        if (uchar(c) < 0x20 || uchar(c) == 0x7F)
            return std::nullopt;
    }
    return QString::fromUtf8(bytes);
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

// Connects the socket, which does not block, by the deadline. Gone when nobody takes
// connections there (no socket, or one that nobody listens on).
std::optional<Handover> connectBefore(int socket, const sockaddr_un &address, Clock::time_point deadline)
{
    for (;;) {
        if (::connect(socket, asSocketAddress(address), sizeof address) == 0)
            return std::nullopt;
        if (errno == EINPROGRESS) {
            int error = 0;
            socklen_t size = sizeof error;
            if (!waitFor(socket, POLLOUT, deadline)
                || ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                return Handover::NotTaken;
            if (error == 0)
                return std::nullopt;
            return error == ECONNREFUSED ? Handover::Gone : Handover::NotTaken;
        }
        if (errno == ECONNREFUSED || errno == ENOENT)
            return Handover::Gone;
        // A full queue: again, while there is time.
        if (errno != EAGAIN || Clock::now() + kTryAgain >= deadline)
            return Handover::NotTaken;
        std::this_thread::sleep_for(kTryAgain);
    }
}

bool hungUp(int error) { return error == EPIPE || error == ECONNRESET; }

std::optional<Handover> sendBefore(int socket, const QByteArray &bytes, Clock::time_point deadline)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(
            socket, bytes.constData() + sent, static_cast<std::size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && hungUp(errno))
            return Handover::Gone;
        if (n == 0 || (errno != EINTR && (errno != EAGAIN || !waitFor(socket, POLLOUT, deadline))))
            return Handover::NotTaken;
    }
    return std::nullopt;
}

// Taken when the instance answers so by the deadline; Gone when it hangs up first. The start
// then shuts its side for reading: from that moment the instance can no longer answer, and
// takes a reading only when its answer arrives, so it never opens one that this start has
// given up on. An answer that came just before still counts.
Handover answerBefore(int socket, Clock::time_point deadline)
{
    QByteArray answer;
    bool ended = false; // the instance hung up
    const auto receive = [&](int flags) {
        char chunk[16];
        const ssize_t got = ::recv(socket, chunk, sizeof chunk, flags);
        if (got > 0)
            answer.append(chunk, got);
        return got;
    };
    while (answer.size() < kTakenLength && waitFor(socket, POLLIN, deadline)) {
        const ssize_t got = receive(0);
        if (got <= 0) {
            ended = got == 0 || hungUp(errno);
            break;
        }
    }
    ::shutdown(socket, SHUT_RD);
    while (!ended && answer.size() < kTakenLength && receive(MSG_DONTWAIT) > 0) { }
    if (answer == kTaken)
        return Handover::Taken;
    return ended && answer.isEmpty() ? Handover::Gone : Handover::NotTaken;
}

// One start handing a reading over: what it has sent so far, until its message is whole.
class Connection : public QObject {
public:
    using Taken = std::function<void(const QString &path, const QString &token)>;

    Connection(int socket, QObject *parent, Taken taken)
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
        const qsizetype pathLength = qFromBigEndian<quint32>(m_received.constData());
        if (pathLength < 1 || pathLength > kLongestPath)
            return drop();
        const qsizetype tokenAt = kHeaderLength + pathLength;
        if (m_received.size() < tokenAt + kHeaderLength)
            return;
        const qsizetype tokenLength = qFromBigEndian<quint32>(m_received.constData() + tokenAt);
        if (tokenLength > kLongestToken)
            return drop();
        const qsizetype end = tokenAt + kHeaderLength + tokenLength;
        if (m_received.size() < end)
            return;
        const std::optional<QString> path = pathIn(m_received.sliced(kHeaderLength, pathLength));
        const std::optional<QString> token = tokenIn(m_received.sliced(tokenAt + kHeaderLength, tokenLength));
        // Taken only once the start has heard so: a start that gave up can no longer hear.
        if (m_received.size() == end && path && token
            && ::send(m_socket, kTaken, kTakenLength, MSG_NOSIGNAL | MSG_DONTWAIT) == kTakenLength)
            m_taken(*path, *token);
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
    Taken m_taken;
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
{ }

ReadingHandoff::~ReadingHandoff() { stopListening(); }

bool ReadingHandoff::listen()
{
    const std::optional<sockaddr_un> address = addressOf(m_socketPath);
    if (!address)
        return false;
    stopListening();
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return false;
    // The running instance holds the lock, so a socket already there is a dead instance's.
    ::unlink(address->sun_path);
    // Only this user may connect; the folder already keeps everybody else out.
    const mode_t before = ::umask(0077);
    const bool bound = ::bind(m_socket, asSocketAddress(*address), sizeof *address) == 0;
    ::umask(before);
    struct stat made { };
    if (!bound || ::lstat(address->sun_path, &made) != 0 || ::listen(m_socket, 8) != 0) {
        closeSocket();
        return false;
    }
    m_socketDevice = made.st_dev;
    m_socketInode = made.st_ino;
    m_incoming = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
    connect(m_incoming.get(), &QSocketNotifier::activated, this, &ReadingHandoff::takeConnections);
    return true;
}

void ReadingHandoff::stopListening()
{
    // The starts half way through are let go without an answer.
    const QObjectList connections = m_connections.children();
    qDeleteAll(connections);
    if (m_socket < 0)
        return;
    // The socket file goes, unless another instance has put its own in its place since.
    const std::optional<sockaddr_un> address = addressOf(m_socketPath);
    struct stat there { };
    if (address && ::lstat(address->sun_path, &there) == 0 && there.st_dev == m_socketDevice
        && there.st_ino == m_socketInode)
        ::unlink(address->sun_path);
    closeSocket();
}

bool ReadingHandoff::isListening() const { return m_socket >= 0; }

void ReadingHandoff::startDelivering()
{
    m_delivering = true;
    deliverSoon();
}

bool ReadingHandoff::hasWaiting() const { return !m_waiting.isEmpty(); }

QStringList ReadingHandoff::takeWaiting(QString *activationToken)
{
    if (activationToken)
        *activationToken = m_waitingToken;
    m_waitingToken.clear();
    watchForTheWayToClear(false);
    return std::exchange(m_waiting, {});
}

void ReadingHandoff::takeConnections()
{
    for (;;) {
        const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0)
            return;
        new Connection(connection, &m_connections,
            [this](const QString &path, const QString &token) { taken(path, token); });
    }
}

void ReadingHandoff::taken(const QString &path, const QString &activationToken)
{
    m_waiting.append(path);
    if (!activationToken.isEmpty())
        m_waitingToken = activationToken;
    // Delivered once this handler is done: opening may show a message box of its own.
    deliverSoon();
}

void ReadingHandoff::deliverSoon()
{
    if (!m_delivering || m_waiting.isEmpty() || m_deliverySoon)
        return;
    m_deliverySoon = true;
    QMetaObject::invokeMethod(this, &ReadingHandoff::deliver, Qt::QueuedConnection);
}

void ReadingHandoff::deliver()
{
    m_deliverySoon = false;
    if (!m_delivering || m_waiting.isEmpty()) {
        watchForTheWayToClear(false);
        return;
    }
    if (!mayOpenNow()) {
        watchForTheWayToClear(true);
        return;
    }
    QString token;
    const QStringList paths = takeWaiting(&token);
    emit readingsHandedOver(paths, token);
}

// While readings wait behind a dialog, a message box or an event loop of its own, two things
// say the way may be clear: a window that hides or closes (the last modal one, it may be), and
// the event loop that is about to wait for more (the program's own, once the others have
// returned). Either has the readings delivered if it is.
void ReadingHandoff::watchForTheWayToClear(bool watch)
{
    if (watch == m_watching)
        return;
    QCoreApplication *application = QCoreApplication::instance();
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!application || !dispatcher)
        return;
    m_watching = watch;
    if (watch) {
        application->installEventFilter(this);
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (mayOpenNow())
                deliverSoon();
        });
    } else {
        application->removeEventFilter(this);
        disconnect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, nullptr);
    }
}

bool ReadingHandoff::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
        deliverSoon();
    return QObject::eventFilter(watched, event);
}

void ReadingHandoff::closeSocket()
{
    m_incoming.reset();
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
}

namespace {

Handover handOverBefore(const QString &socketPath, const QString &readingPath, const QString &activationToken,
    Clock::time_point deadline)
{
    const std::optional<sockaddr_un> address = addressOf(socketPath);
    const QByteArray path = absoluteNativePath(readingPath);
    if (!address || !pathIn(path) || path.size() > kLongestPath)
        return Handover::NotTaken;
    // A token that could not go over is left out; the reading goes all the same.
    QByteArray token = activationToken.toUtf8();
    if (!tokenIn(token))
        token.clear();
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return Handover::NotTaken;
    std::optional<Handover> outcome = connectBefore(socket, *address, deadline);
    if (!outcome)
        outcome = sendBefore(socket, messageFor(path, token), deadline);
    if (!outcome)
        outcome = answerBefore(socket, deadline);
    ::close(socket);
    return *outcome;
}

} // namespace

Handover ReadingHandoff::handOver(
    const QString &socketPath, const QString &readingPath, const QString &activationToken)
{
    return handOverBefore(socketPath, readingPath, activationToken, Clock::now() + kPatience);
}

QString ReadingHandoff::activationTokenFromEnvironment()
{
    for (const char *name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        QString token = qEnvironmentVariable(name);
        if (!token.isEmpty())
            return token;
    }
    return {};
}

StartRole runOrHandOver(SingleInstance &instance, const QString &readingPath, const QString &activationToken)
{
    if (instance.tryToRun())
        return StartRole::Run;
    if (readingPath.isEmpty())
        return StartRole::AlreadyRunning;
    const Clock::time_point deadline = Clock::now() + kPatience;
    for (;;) {
        switch (handOverBefore(instance.socketPath(), readingPath, activationToken, deadline)) {
        case Handover::Taken:
            return StartRole::HandedOver;
        case Handover::NotTaken:
            return StartRole::AlreadyRunning;
        case Handover::Gone:
            break;
        }
        // The instance has ended or is ending: its lock goes with it. (Or it has taken the
        // lock and not yet made its socket: then it answers at the next try.)
        if (instance.tryToRun())
            return StartRole::Run;
        if (Clock::now() + kTryAgain >= deadline)
            return StartRole::AlreadyRunning;
        std::this_thread::sleep_for(kTryAgain);
    }
}

} // namespace karunel
