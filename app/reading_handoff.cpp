#include "reading_handoff.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QTimer>

namespace karunel {
namespace {

// One message: the reading's absolute path in UTF-8, then a line feed. Anything longer than
// any path can be, or that never ends its line, is dropped with its connection.
constexpr qint64 kLongestMessage = 4096 + 1;
constexpr int kPatienceMs = 3000;
constexpr char kTaken[] = "taken\n";

// The path in a message, or nothing when it is not one.
std::optional<QString> pathIn(const QByteArray &line)
{
    if (line.isEmpty() || line.contains('\0'))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString path = utf8(line);
    if (utf8.hasError() || !QFileInfo(path).isAbsolute())
        return std::nullopt;
    return path;
}

} // namespace

ReadingHandoff::ReadingHandoff(const QString &socketPath, QObject *parent)
    : QObject(parent), m_socketPath(socketPath)
{
    connect(&m_server, &QLocalServer::newConnection, this, &ReadingHandoff::takeConnection);
}

bool ReadingHandoff::listen()
{
    // Only this user may connect; the folder already keeps everybody else out.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(m_socketPath))
        return true;
    // The running instance holds the lock, so a socket already there is a dead instance's.
    QLocalServer::removeServer(m_socketPath);
    return m_server.listen(m_socketPath);
}

void ReadingHandoff::takeConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A start that connects and then says nothing is not waited on for long.
        QTimer::singleShot(kPatienceMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() >= kLongestMessage)
                    socket->abort();
                return;
            }
            const std::optional<QString> path = pathIn(socket->readLine(kLongestMessage).chopped(1));
            if (!path) {
                socket->abort();
                return;
            }
            socket->write(kTaken);
            socket->disconnectFromServer();
            // Opened once this handler is done: opening may show a message box of its own.
            QTimer::singleShot(0, this, [this, path = *path] { emit readingHandedOver(path); });
        });
    }
}

bool ReadingHandoff::handOver(const QString &socketPath, const QString &readingPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kPatienceMs))
        return false;
    const QByteArray message = QFileInfo(readingPath).absoluteFilePath().toUtf8() + '\n';
    if (message.size() > kLongestMessage)
        return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(kPatienceMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kPatienceMs))
            return false;
    }
    return socket.readLine() == kTaken;
}

} // namespace karunel
