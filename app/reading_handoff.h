#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include <sys/types.h>

class QSocketNotifier;

namespace karunel {

class SingleInstance;

// How a start's handing over of a reading ended.
enum class Handover {
    Taken, // the running instance took the reading, and shows it
    NotTaken, // an instance runs but did not answer in time (it is stopped, say): it never opens it
    Gone, // nobody takes connections there, or the instance hung up without an answer: it has
    // ended or is ending, so its lock is free or soon will be
};

// A reading named when Karunel starts while it already runs goes to the instance that runs:
// the new start hands the file's path (and the activation token it was launched with, so the
// running copy may come forward) over a local socket beside the single-instance lock, in a
// folder of this user's alone, and the running instance opens it.
//
// The running instance delivers what it takes at the first moment when no dialog or message
// box is up and no event loop runs but the program's own: at once, or the moment the last
// one closes. Readings taken meanwhile wait together and are delivered as one batch.
class ReadingHandoff : public QObject {
    Q_OBJECT
public:
    explicit ReadingHandoff(const QString &socketPath, QObject *parent = nullptr);
    // Stops listening (see stopListening).
    ~ReadingHandoff() override;
    ReadingHandoff(const ReadingHandoff &) = delete;
    ReadingHandoff &operator=(const ReadingHandoff &) = delete;

    // The running instance: takes readings from later starts. A socket left behind by an
    // instance that was killed is replaced. False when no socket can be made there. The
    // readings taken wait until startDelivering().
    bool listen();
    // Takes no more readings: the socket closes and its file goes, and a start still handing
    // one over is let go without an answer (it sees Gone, and runs itself once the lock is
    // free). What was taken before still waits. A quit calls this before it decides, so that
    // nothing is taken that it could not show.
    void stopListening();
    bool isListening() const;

    // From now on the readings taken are delivered (readingsHandedOver) as soon as nothing
    // holds them back; those taken earlier come first.
    void startDelivering();
    // True while readings taken wait to be delivered.
    bool hasWaiting() const;
    // The readings waiting, oldest first, which then wait no longer; *activationToken (when
    // given) gets the newest token among them.
    QStringList takeWaiting(QString *activationToken = nullptr);

    // A later start: hands the reading's path, with the activation token it was launched with
    // (empty: none), to the running instance and waits for its answer, three seconds at most
    // in all.
    static Handover handOver(
        const QString &socketPath, const QString &readingPath, const QString &activationToken = {});
    // The token that the desktop launched this start with (Wayland's XDG_ACTIVATION_TOKEN, or
    // X11's DESKTOP_STARTUP_ID); empty when none. The window system integration takes these
    // from the environment as the application object is made, so this is read before.
    static QString activationTokenFromEnvironment();

signals:
    // Readings that later starts handed over, oldest first, to open as the open command
    // would: each replaces the one before in the one result window. The activation token is
    // the newest one that came with them; empty when none did.
    void readingsHandedOver(const QStringList &paths, const QString &activationToken);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeConnections();
    void closeSocket();
    void taken(const QString &path, const QString &activationToken);
    void deliverSoon();
    void deliver();
    void watchForTheWayToClear(bool watch);

    QString m_socketPath;
    int m_socket = -1;
    dev_t m_socketDevice = 0; // the socket file this instance made
    ino_t m_socketInode = 0;
    std::unique_ptr<QSocketNotifier> m_incoming;
    QObject m_connections; // the starts handing readings over now
    QStringList m_waiting; // taken, not yet delivered, oldest first
    QString m_waitingToken; // the newest activation token among them
    bool m_delivering = false;
    bool m_deliverySoon = false;
    bool m_watching = false;
};

// What a start that may find Karunel running does (after which it shows the main window, or
// says the program is already running, or ends without a word).
enum class StartRole {
    Run, // this start runs: it holds the lock, or runs without one
    HandedOver, // the running instance took the reading named at this start
    AlreadyRunning, // an instance runs and took nothing from this start
};

// Decides it: runs when the lock is free; otherwise hands over the reading named at this start
// (if any). When the running instance turns out to be gone (it ended, or is ending, meanwhile),
// the start tries the lock again and runs itself once it is free, within a few seconds.
StartRole runOrHandOver(SingleInstance &instance, const QString &readingPath, const QString &activationToken);

} // namespace karunel
