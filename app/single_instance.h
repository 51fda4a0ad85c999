#pragma once

#include <QString>

#include <sys/types.h>

namespace karunel {

// One running instance per user: a lock file, held with flock() for the instance's lifetime,
// in a folder that depends on the user alone (see lockFolder). The flock() alone decides: a
// lock file that nobody holds is free, whatever it holds or names (a process, a host, a
// machine), so a lock left by an instance that crashed or was killed never keeps the next
// start out. The instance writes its process id and host into the file for a person to read;
// the program never reads them. A lock that cannot be made at all never keeps the program
// from running.
class SingleInstance {
public:
    explicit SingleInstance(const QString &lockPath = defaultLockPath());
    // Releases the lock.
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this process may run: it now holds the lock, or the lock cannot be made (a
    // read-only or full folder, say) and it runs without one, after one line on stderr that
    // says why. False only while another instance holds the lock.
    bool tryToRun();
    // True while this process holds the lock.
    bool holdsLock() const;
    // Why the lock could not be made, once tryToRun() has let the process run without one.
    QString unguardedReason() const;
    // Lets the lock go, and its file with it; the next start may run from now on.
    void release();

    // Where the running instance takes readings from later starts: beside the lock.
    QString socketPath() const;

    static QString defaultLockPath();
    // The folder for the lock of this user. The two roots stand for "/run/user" and "/tmp".
    static QString lockFolder(uid_t user, const QString &systemRuntime = QStringLiteral("/run/user"),
        const QString &temp = QStringLiteral("/tmp"));

private:
    bool runUnguarded(const QString &reason);

    QString m_path;
    int m_lock = -1; // the lock file, held with flock(); -1 while not held
    QString m_unguardedReason;
};

} // namespace karunel
