#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class QSocketNotifier;

namespace karunel {

// A reading named when Karunel starts while it already runs goes to the instance that runs:
// the new start hands the file's path over a local socket beside the single-instance lock,
// in a folder of this user's alone, and the running instance opens it.
class ReadingHandoff : public QObject {
    Q_OBJECT
public:
    explicit ReadingHandoff(const QString &socketPath, QObject *parent = nullptr);
    ~ReadingHandoff() override;
    ReadingHandoff(const ReadingHandoff &) = delete;
    ReadingHandoff &operator=(const ReadingHandoff &) = delete;

    // The running instance: takes readings from later starts. A socket left behind by an
    // instance that was killed is replaced. False when no socket can be made there. The
    // readings taken wait until startDelivering().
    bool listen();
    // From now on each reading taken is handed on (readingHandedOver) as soon as no dialog or
    // message box is up: one taken while one is up, or earlier, waits until then.
    void startDelivering();

    // A later start: hands the reading's path to the running instance and waits until it
    // has taken it, three seconds at most in all. False when no instance took it in time;
    // the running instance then never opens it.
    static bool handOver(const QString &socketPath, const QString &readingPath);

signals:
    // A path that a later start handed over, to open as the open command would.
    void readingHandedOver(const QString &path);

private:
    void takeConnections();
    void closeSocket();
    void deliverNext();

    QString m_socketPath;
    int m_socket = -1;
    std::unique_ptr<QSocketNotifier> m_incoming;
    QStringList m_waiting; // taken, not yet handed on, oldest first
    bool m_delivering = false;
    QTimer m_delivery;
};

} // namespace karunel
