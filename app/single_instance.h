#pragma once

#include <QLockFile>
#include <QString>

namespace karunel {

// One running instance per user: a lock file in the user's runtime folder, held for the
// instance's lifetime. A lock left by an instance that crashed or was killed is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString &lockPath = defaultLockPath());
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this process now holds the lock; false while another instance runs.
    bool tryToRun();
    void release();
    // Has QuitAll release the lock just before the process ends, for as long as this lives.
    void releaseWhenProcessEnds();

    static QString defaultLockPath();

private:
    QLockFile m_lock;
    bool m_releaseWhenProcessEnds = false;
};

} // namespace karunel
