#include "single_instance.h"

#include "shutdown.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace karunel {

SingleInstance::SingleInstance(const QString &lockPath) : m_lock(lockPath)
{
    // Only a dead owner makes a lock stale, never its age: a long-running instance keeps it.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (m_releaseWhenProcessEnds)
        shutdown().setLastStep({});
}

void SingleInstance::releaseWhenProcessEnds()
{
    m_releaseWhenProcessEnds = true;
    shutdown().setLastStep([this] { release(); });
}

bool SingleInstance::tryToRun()
{
    return m_lock.tryLock(0);
}

void SingleInstance::release()
{
    m_lock.unlock();
}

QString SingleInstance::defaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QCoreApplication::applicationName() + QStringLiteral(".lock"));
}

} // namespace karunel
