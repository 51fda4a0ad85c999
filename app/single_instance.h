#pragma once

#include <QLockFile>
#include <QString>

#include <sys/types.h>

namespace karunel {

// One running instance per user: a lock file, held for the instance's lifetime, in a folder
// that depends on the user alone (see lockFolder). A lock left by an instance that crashed or
// was killed is taken over, and so is a lock file that names no owner once it is a few
// seconds old. A lock that cannot be made at all never keeps the program from running.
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
    void release();

    // Where the running instance takes readings from later starts: beside the lock.
    QString socketPath() const;

    static QString defaultLockPath();
    // The folder for the lock of this user. The two roots stand for "/run/user" and "/tmp".
    static QString lockFolder(uid_t user, const QString &systemRuntime = QStringLiteral("/run/user"),
        const QString &temp = QStringLiteral("/tmp"));

private:
    bool runUnguarded(const QString &reason);

    QLockFile m_lock;
    QString m_unguardedReason;
};

} // namespace karunel
