#include "single_instance.h"


#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace karunel {
namespace {

using namespace std::chrono_literals;

// An instance names itself in its lock file within microseconds of making it; a lock file
// that still names no owner after this long was left by an instance that died meanwhile.
constexpr auto kOwnerlessLockIsStaleAfter = 5s;
// An instance writes a few short lines (its process id, name, host and boot); a lock file
// longer than this was not written by one, and is never read.
constexpr off_t kLongestLockFile = 4096;

QByteArray nativeName(const QString &path) { return QFile::encodeName(path); }

// Why the folder is no place for the lock: it must be a real folder (not a link) of this
// user's that nobody else can write to. The empty string when it is.
QString whyNoPlaceForTheLock(const QString &folder, uid_t user)
{
    struct stat info { };
    if (::lstat(nativeName(folder).constData(), &info) != 0)
        return QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(info.st_mode) || info.st_uid != user || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("%1 is not a folder of this user's alone").arg(folder);
    return {};
}

enum class LockPlace {
    Free, // nothing there now: try again
    Owned, // a live owner holds it, or another start is taking it over
    OwnerlessButYoung, // no owner named yet; it may still be on its way
    Stuck, // stale, but it cannot be removed (a read-only folder, say)
};

std::chrono::seconds ageOf(const struct stat &info)
{
    const auto modified = std::chrono::system_clock::from_time_t(info.st_mtime);
    const auto age =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() - modified);
    return age < std::chrono::seconds::zero() ? -age : age; // a clock set back counts as well
}

// True when a regular file at the lock's place is too long to be a lock file. QLockFile reads
// a lock file it finds whole, line by line; such a file is never handed to it.
bool isOversized(const QString &path)
{
    struct stat info { };
    return ::lstat(nativeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode)
        && info.st_size > kLongestLockFile;
}

// Looks at a lock file that QLockFile found in place and did not take over. Nobody holds it
// with flock(), as a live owner holds its own, and it is stale: when it names no owner and is
// old enough; at once when it is too long to be a lock file at all; when the owner it names
// has ended (QLockFile takes such a lock over itself, unless it cannot remove it); or when it
// names another host, whose process ids mean nothing here: the lock's folder is this
// machine's own. A stale lock is removed while it is held with flock(): only one start
// removes it, and never a live owner's. On Stuck, *error says why it could not be removed.
LockPlace takeOverIfStale(const QLockFile &lock, int *error)
{
    const QByteArray name = nativeName(lock.fileName());
    struct stat info { };
    if (::lstat(name.constData(), &info) != 0)
        return LockPlace::Free;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0)) {
        ::close(fd);
        return LockPlace::Owned;
    }
    // A file that cannot even be opened names no owner either.
    qint64 pid = 0;
    QString host;
    LockPlace place = LockPlace::Free;
    if (fd >= 0 && info.st_size > kLongestLockFile) {
        // Never an instance's, nor one on its way: stale.
    } else if (fd >= 0 && lock.getLockInfo(&pid, &host, nullptr)) {
        const bool otherHost = !host.isEmpty() && host != QSysInfo::machineHostName();
        if (!otherHost && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH))
            place = LockPlace::Owned;
    } else if (ageOf(info) < kOwnerlessLockIsStaleAfter) {
        place = LockPlace::OwnerlessButYoung;
    }
    if (place == LockPlace::Free) {
        struct stat now { };
        if (::lstat(name.constData(), &now) == 0 && now.st_dev == info.st_dev && now.st_ino == info.st_ino
            && ::unlink(name.constData()) != 0) {
            *error = errno;
            place = LockPlace::Stuck;
        }
    }
    if (fd >= 0)
        ::close(fd);
    return place;
}

// QLockFile reads a lock file it finds with a plain open, which a FIFO would keep waiting
// for ever. Nothing but a regular file at the lock's place was made by an instance of the
// program, so anything else goes. The error that kept it in place, or 0.
int clearWhatIsNoLockFile(const QString &path)
{
    const QByteArray name = nativeName(path);
    struct stat info { };
    if (::lstat(name.constData(), &info) != 0 || S_ISREG(info.st_mode))
        return 0;
    return (S_ISDIR(info.st_mode) ? ::rmdir(name.constData()) : ::unlink(name.constData())) == 0 ? 0 : errno;
}

} // namespace

SingleInstance::SingleInstance(const QString &lockPath) : m_lock(lockPath)
{
    // Only a dead owner makes a lock stale, never its age: a long-running instance keeps it.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() { release(); }

bool SingleInstance::tryToRun()
{
    const QString path = m_lock.fileName();
    if (const QString why = whyNoPlaceForTheLock(QFileInfo(path).path(), ::geteuid()); !why.isEmpty())
        return runUnguarded(QStringLiteral("no place for the lock file, %1").arg(why));
    // Bounded: a lock file that keeps coming back without an owner counts as held.
    const auto deadline = std::chrono::steady_clock::now() + kOwnerlessLockIsStaleAfter + 2s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const int error = clearWhatIsNoLockFile(path))
            return runUnguarded(QStringLiteral("cannot remove %1, which is no lock file: %2")
                                    .arg(path, QString::fromLocal8Bit(std::strerror(error))));
        const bool oversized = isOversized(path);
        errno = 0;
        // Only this user may read the lock; the folder keeps everybody else out as well.
        const mode_t before = ::umask(0077);
        const bool locked = !oversized && m_lock.tryLock(0);
        const int error = errno;
        ::umask(before);
        if (locked)
            return true;
        if (!oversized && m_lock.error() != QLockFile::LockFailedError) {
            // Not made at all (a read-only or full folder): no other instance is known to run.
            return runUnguarded(QStringLiteral("cannot make the lock file %1: %2")
                                    .arg(path, QString::fromLocal8Bit(std::strerror(error ? error : EIO))));
        }
        int stuck = 0;
        switch (takeOverIfStale(m_lock, &stuck)) {
        case LockPlace::Free:
            break;
        case LockPlace::Owned:
            return false;
        case LockPlace::OwnerlessButYoung:
            std::this_thread::sleep_for(100ms);
            break;
        case LockPlace::Stuck:
            return runUnguarded(QStringLiteral("cannot remove the stale lock file %1: %2")
                                    .arg(path, QString::fromLocal8Bit(std::strerror(stuck))));
        }
    }
    return false;
}

bool SingleInstance::runUnguarded(const QString &reason)
{
    m_unguardedReason = reason;
    std::fprintf(stderr, "Karunel: %s; running without the check for another instance\n", qPrintable(reason));
    return true;
}

bool SingleInstance::holdsLock() const { return m_lock.isLocked(); }

QString SingleInstance::unguardedReason() const { return m_unguardedReason; }

void SingleInstance::release() { m_lock.unlock(); }

// Where the lock lives depends on the user alone, so that every start by one user finds it
// whatever the environment holds (a start from the desktop and one from a shell without
// XDG_RUNTIME_DIR, say):
//  1. SYSTEM_RUNTIME/UID (/run/user/UID), the runtime folder that the system makes for each
//     user, when it is a real folder of this user's that nobody else can write to;
//  2. otherwise TEMP/karunel-UID (/tmp/karunel-UID), made with mode 0700 when it is missing;
//     tryToRun() uses it only when it is then a real folder of this user's that nobody else
//     can write to, and otherwise runs without the check.
// XDG_RUNTIME_DIR is not consulted: where it names another folder than /run/user/UID, a start
// with it and a start without it would look for the lock in different places.
QString SingleInstance::lockFolder(uid_t user, const QString &systemRuntime, const QString &temp)
{
    QString runtime = QDir(systemRuntime).filePath(QString::number(user));
    if (whyNoPlaceForTheLock(runtime, user).isEmpty())
        return runtime;
    QString own = QDir(temp).filePath(QStringLiteral("karunel-%1").arg(user));
    ::mkdir(nativeName(own).constData(), 0700); // may exist already; checked before use
    return own;
}

QString SingleInstance::socketPath() const
{
    const QFileInfo lock(m_lock.fileName());
    return lock.dir().filePath(lock.completeBaseName() + QStringLiteral(".socket"));
}

// One name, whatever the program was started as (a link, another argv[0]): every start by
// the user finds the same lock and the same socket.
QString SingleInstance::defaultLockPath()
{
    return QDir(lockFolder(::geteuid())).filePath(QStringLiteral("Karunel.lock"));
}

} // namespace karunel
