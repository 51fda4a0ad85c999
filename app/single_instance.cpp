#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karunel {
namespace {

// How often a start looks again when what lies at the lock's place changes under it (another
// start removing what is no lock file, or letting its lock go); past that it counts as held.
constexpr int kMostLooks = 32;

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

// Nothing but a regular file at the lock's place was made by an instance of the program, so
// anything else goes (a FIFO, a link, a folder): it is never opened, since opening a device
// may do anything at all. The error that kept it in place, or 0.
int clearWhatIsNoLockFile(const QString &path)
{
    const QByteArray name = nativeName(path);
    struct stat info { };
    if (::lstat(name.constData(), &info) != 0 || S_ISREG(info.st_mode))
        return 0;
    return (S_ISDIR(info.st_mode) ? ::rmdir(name.constData()) : ::unlink(name.constData())) == 0 ? 0 : errno;
}

// True while the opened file is the one at the path: not removed or replaced since.
bool isStillAt(int fd, const QByteArray &name)
{
    struct stat held { };
    struct stat there { };
    return ::fstat(fd, &held) == 0 && ::lstat(name.constData(), &there) == 0 && held.st_dev == there.st_dev
        && held.st_ino == there.st_ino;
}

} // namespace

SingleInstance::SingleInstance(const QString &lockPath) : m_path(lockPath) { }

SingleInstance::~SingleInstance() { release(); }

bool SingleInstance::tryToRun()
{
    if (holdsLock())
        return true;
    const QByteArray name = nativeName(m_path);
    if (const QString why = whyNoPlaceForTheLock(QFileInfo(m_path).path(), ::geteuid()); !why.isEmpty())
        return runUnguarded(QStringLiteral("no place for the lock file, %1").arg(why));
    for (int look = 0; look < kMostLooks; ++look) {
        if (const int error = clearWhatIsNoLockFile(m_path))
            return runUnguarded(QStringLiteral("cannot remove %1, which is no lock file: %2")
                                    .arg(m_path, QString::fromLocal8Bit(std::strerror(error))));
        // Only this user may read the lock; the folder keeps everybody else out as well. Never
        // through a link, and without waiting should a FIFO have taken the file's place.
        const int fd =
            ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        const int openError = errno;
        if (fd < 0 && openError != ELOOP && openError != ENXIO) {
            // Not made at all (a read-only or full folder): no other instance is known to run.
            return runUnguarded(QStringLiteral("cannot make the lock file %1: %2")
                                    .arg(m_path, QString::fromLocal8Bit(std::strerror(openError))));
        }
        struct stat opened { };
        if (fd < 0 || ::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            if (fd >= 0)
                ::close(fd);
            continue; // something else took its place: cleared at the next look
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return false; // another instance holds it
            return runUnguarded(QStringLiteral("cannot lock the lock file %1: %2")
                                    .arg(m_path, QString::fromLocal8Bit(std::strerror(error))));
        }
        // The lock counts only while its file is the one at the lock's place: the instance
        // that held it may have removed it meanwhile, and another start made a new one.
        if (!isStillAt(fd, name)) {
            ::close(fd);
            continue;
        }
        // Whatever the file held goes, unread: a crashed instance's lines, or anything at all.
        const QByteArray owner =
            QByteArray::number(::getpid()) + "\nKarunel\n" + QSysInfo::machineHostName().toUtf8() + '\n';
        // The lines are only for a person to read: the lock is held whether they are written or not.
        const bool described = ::ftruncate(fd, 0) == 0 && ::fchmod(fd, 0600) == 0
            && ::pwrite(fd, owner.constData(), std::size_t(owner.size()), 0) == owner.size();
        if (!described) // a full folder, say
            std::fprintf(stderr,
                "Karunel: cannot write who holds the lock file %s (%s); it holds all the same\n",
                qPrintable(m_path), std::strerror(errno));
        m_lock = fd;
        return true;
    }
    return false;
}

bool SingleInstance::runUnguarded(const QString &reason)
{
    m_unguardedReason = reason;
    std::fprintf(stderr, "Karunel: %s; running without the check for another instance\n", qPrintable(reason));
    return true;
}

bool SingleInstance::holdsLock() const { return m_lock >= 0; }

QString SingleInstance::unguardedReason() const { return m_unguardedReason; }

void SingleInstance::release()
{
    if (m_lock < 0)
        return;
    // The file goes while it is still held, unless it is no longer the one at the lock's place.
    const QByteArray name = nativeName(m_path);
    if (isStillAt(m_lock, name))
        ::unlink(name.constData());
    ::close(m_lock);
    m_lock = -1;
}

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
    const QFileInfo lock(m_path);
    return lock.dir().filePath(lock.completeBaseName() + QStringLiteral(".socket"));
}

// One name, whatever the program was started as (a link, another argv[0]): every start by
// the user finds the same lock and the same socket.
QString SingleInstance::defaultLockPath()
{
    return QDir(lockFolder(::geteuid())).filePath(QStringLiteral("Karunel.lock"));
}

} // namespace karunel
