// One running instance per user: the lock, a dead or ownerless lock, and a lock that cannot be made.
#include "../support/blocking_files.h"
#include "../support/files.h"
#include "../support/read_only.h"

#include "regular_file.h"
#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace karunel;

namespace {

// What lies where the lock file goes.
enum class LockFile { Written, Huge, Fifo, LiveOwner };
// The folder the lock file goes in.
enum class LockFolder { Unwritable, Missing, Shared, Foreign };
// The user's folder under the system's runtime root.
enum class RuntimeFolder { Private, Shared, Foreign, Link, None };

} // namespace

// Registering these types as metatypes lets QTest::addColumn and QFETCH carry the enums and the
// optional content as data columns.
Q_DECLARE_METATYPE(LockFile)
Q_DECLARE_METATYPE(LockFolder)
Q_DECLARE_METATYPE(RuntimeFolder)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class SingleInstanceTest : public QObject {
    Q_OBJECT

private:
    // A lock as a live instance writes it, owned by a process that has ended since.
    static QByteArray deadInstanceLock()
    {
        // The folder and the lock inside it exist only for this call, so the lock's text is copied
        // into content before the inner scope ends and releases the lock.
        QTemporaryDir dir;
        QByteArray content;
        {
            // QLockFile writes the lock in its own format, which is then read back while still
            // held; the text starts with the owner's process id on the first line.
            QLockFile live(dir.filePath(QStringLiteral("live.lock")));
            // Either early return gives an empty array, which callers treat as failure through
            // isEmpty or a failing QVERIFY.
            if (!live.tryLock(0))
                return {};
            QFile file(dir.filePath(QStringLiteral("live.lock")));
            if (!file.open(QIODevice::ReadOnly))
                return {};
            content = file.readAll();
        }
        // The process started here exits at once, so its id names a process that no longer runs.
        QProcess gone;
        gone.start(QStringLiteral("true"));
        if (!gone.waitForStarted())
            return {};
        // The id is read before waiting, because QProcess reports 0 once the process is no longer
        // running.
        const qint64 deadPid = gone.processId();
        gone.waitForFinished();
        // Only the first line, up to its line end, is swapped for the dead id, and the rest is
        // kept: "<live id>\n…" becomes "<dead id>\n…".
        return content.replace(0, content.indexOf('\n'), QByteArray::number(deadPid));
    }

private slots:
    // While the first instance holds the lock, a second on the same path is refused; release()
    // frees it for the next start.
    void secondInstanceIsRefusedUntilTheFirstEnds()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Karunel.lock"));
        SingleInstance first(path);
        SingleInstance second(path);
        QVERIFY(first.tryToRun());
        QVERIFY(!second.tryToRun());
        first.release();
        QVERIFY(second.tryToRun());
    }

    void lockIsForTheUserAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Karunel.lock"));
        SingleInstance instance(path);
        QVERIFY(instance.tryToRun());
        // Masking with 0777 keeps only the permission bits, and 0600 leaves read and write to the
        // owner and nothing to group or others.
        struct stat made { };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &made), 0);
        QCOMPARE(made.st_mode & 0777, 0600u);
    }

    // Every start by the user meets the same lock and socket, whatever it was started as (a
    // link, another argv[0]).
    void lockAndSocketKeepTheirNameWhateverTheProgramIsCalled()
    {
        // The name is restored before any check, because a failing QCOMPARE returns at once and
        // would leave the changed name for the tests that follow.
        const QString before = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("karunel-x"));
        const QString path = SingleInstance::defaultLockPath();
        QCoreApplication::setApplicationName(before);
        // Both names are fixed, not derived from the application name set just before.
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Karunel.lock"));
        QCOMPARE(QFileInfo(SingleInstance(path).socketPath()).fileName(), QStringLiteral("Karunel.socket"));
    }

    void lockOfADeadInstanceIsTakenOver()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Karunel.lock"));
        // However recent the file is.
        QFile lock(path);
        // Opening for writing creates the file, so its modification time is now, and only the dead
        // owner's id marks it as free.
        QVERIFY(lock.open(QIODevice::WriteOnly));
        const QByteArray content = deadInstanceLock();
        // An empty result means the helper itself failed, not that the lock is empty.
        QVERIFY(!content.isEmpty());
        lock.write(content);
        lock.close();
        SingleInstance next(path);
        QVERIFY(next.tryToRun());
    }

    // Each row sets up what lies at the lock path and whether it is held; runs is what tryToRun
    // must return and what holdsLock must then report.
    void lockWithoutAnOwner_data()
    {
        QTest::addColumn<LockFile>("lock");
        QTest::addColumn<QByteArray>("content"); // of a written lock file
        QTest::addColumn<int>("age"); // seconds since the lock file was last written: never what decides
        QTest::addColumn<bool>("heldOpen"); // held with flock(), as by an instance making it
        QTest::addColumn<bool>("runs");

        const auto written = LockFile::Written;
        QTest::newRow("empty, a minute old") << written << QByteArray() << 60 << false << true;
        QTest::newRow("garbage, a minute old")
            << written << QByteArray("\x89PNG\r\n\x1a\n\x00", 9) << 60 << false << true;
        QTest::newRow("truncated to a line end, a minute old")
            << written << QByteArray("\n") << 60 << false << true;
        // A negative age sets the modification time in the future: -60 gives a time one minute
        // after now.
        QTest::newRow("a clock set back: empty, a minute ahead")
            << written << QByteArray() << -60 << false << true;
        QTest::newRow("a FIFO in its place") << LockFile::Fifo << QByteArray() << 0 << false << true;
        // An empty file that is held with flock() still refuses the next start, because a starting
        // instance may hold it before writing.
        QTest::newRow("empty, a minute old, held by a starting instance")
            << written << QByteArray() << 60 << true << false;
        // For this row the lock is taken by QLockFile in this very process, which then holds the
        // flock() lock.
        QTest::newRow("a live owner's, an hour old")
            << LockFile::LiveOwner << QByteArray() << 3600 << true << false;
        // Too long to be any instance's, however new; never read.
        QTest::newRow("a gibibyte, a minute old") << LockFile::Huge << QByteArray() << 60 << false << true;
        // 1 << 30 bytes with no line end; with nobody holding it, the next start runs however new
        // it is.
        QTest::newRow("a gibibyte, just written") << LockFile::Huge << QByteArray() << 0 << false << true;
        QTest::newRow("a gibibyte, held open") << LockFile::Huge << QByteArray() << 0 << true << false;
        // The lock's folder is this machine's own: another host's process ids mean nothing here.
        const QByteArray elsewhere = QByteArray::number(QCoreApplication::applicationPid()) + "\nKarunel\n"
            + QSysInfo::machineHostName().toUtf8() + ".elsewhere.example\n";
        QTest::newRow("another host's, an hour old") << written << elsewhere << 3600 << false << true;
        QTest::newRow("another host's, held open") << written << elsewhere << 3600 << true << false;
        // Only flock() decides: a lock nobody holds is free, whatever live process it names.
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        // The parent's id names a live process, and the host is this machine's, but the line after
        // it is an id other than this machine's.
        const QByteArray otherMachine =
            QByteArray::number(::getppid()) + "\nKarunel\n" + host + "\n0123456789abcdef0123456789abcdef\n";
        QTest::newRow("another machine id's, naming a live process, just written")
            << written << otherMachine << 0 << false << true;
        QTest::newRow("another machine id's, held open") << written << otherMachine << 0 << true << false;
        // Process 1 always exists, yet with no flock() held the lock is free.
        const QByteArray init = "1\nKarunel\n" + host + '\n' + QSysInfo::machineUniqueId() + '\n';
        QTest::newRow("this machine's, naming process 1") << written << init << 3600 << false << true;
    }

    void lockWithoutAnOwner()
    {
        QFETCH(LockFile, lock);
        QFETCH(QByteArray, content);
        QFETCH(int, age);
        QFETCH(bool, heldOpen);
        QFETCH(bool, runs);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Karunel.lock"));
        // The optional stays empty except in the FIFO case, so a FIFO is made only for that row.
        std::optional<BlockingFile> fifo;
        // Declared outside the switch so that, in the live-owner case, it keeps holding the lock
        // until the test ends.
        QLockFile live(path);
        switch (lock) {
        case LockFile::Fifo:
            QVERIFY(fifo.emplace(path, Blocking::Fifo).made());
            break;
        case LockFile::LiveOwner:
            QVERIFY(live.tryLock(0));
            break;
        case LockFile::Written:
            QVERIFY(writeFile(path, content));
            break;
        case LockFile::Huge:
            QVERIFY(writeFile(path, {}));
            // The resize leaves a sparse file of 1,073,741,824 bytes, so the test writes no real
            // data.
            QVERIFY(QFile::resize(path, qint64(1) << 30)); // sparse, with no line end
            break;
        }
        QFile lockFile(path);
        // The FIFO row skips opening and dating the file, so its age column plays no part.
        if (lock != LockFile::Fifo) {
            QVERIFY(lockFile.open(QIODevice::ReadWrite));
            // The modification time is set to age seconds before now: 3600 gives an hour old.
            QVERIFY(lockFile.setFileTime(
                QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
            // For held rows other than the live owner, the open handle takes a non-blocking
            // exclusive flock(), held while lockFile lives; the live owner already holds its lock,
            // so its handle is closed.
            if (heldOpen && lock != LockFile::LiveOwner)
                QCOMPARE(::flock(lockFile.handle(), LOCK_EX | LOCK_NB), 0);
            else
                lockFile.close();
        }

        SingleInstance next(path);
        {
            const NoWaitGuard guard(5);
            QCOMPARE(next.tryToRun(), runs);
        }
        // Success and holding the lock must agree in each row.
        QCOMPARE(next.holdsLock(), runs);
        // Every row is decided by the lock alone, so no reason for running unguarded is given.
        QVERIFY(next.unguardedReason().isEmpty());
    }

    // guarded says whether the instance must still hold a lock although no new lock file can be
    // made in the folder.
    void lockThatCannotBeMadeLetsTheProgramRun_data()
    {
        QTest::addColumn<LockFolder>("folder");
        QTest::addColumn<std::optional<QByteArray>>("staleLock"); // a minute old, already there
        QTest::addColumn<bool>("guarded"); // the lock is held all the same
        const std::optional<QByteArray> none;
        QTest::newRow("an unwritable folder") << LockFolder::Unwritable << none << false;
        // A lock file already there is locked where it lies: no new file need be made.
        QTest::newRow("an unwritable folder holding an empty stale lock")
            << LockFolder::Unwritable << std::optional(QByteArray()) << true;
        QTest::newRow("an unwritable folder holding a dead instance's lock")
            << LockFolder::Unwritable << std::optional(deadInstanceLock()) << true;
        QTest::newRow("a missing folder") << LockFolder::Missing << none << false;
        QTest::newRow("a folder others can write to") << LockFolder::Shared << none << false;
        QTest::newRow("a folder of another user") << LockFolder::Foreign << none << false;
    }

    void lockThatCannotBeMadeLetsTheProgramRun()
    {
        QFETCH(LockFolder, folder);
        QFETCH(std::optional<QByteArray>, staleLock);
        QFETCH(bool, guarded);
        QTemporaryDir dir;
        // For the missing case, the path points into a subfolder that is never created.
        const QString lockFolder =
            folder == LockFolder::Missing ? dir.filePath(QStringLiteral("gone")) : dir.path();
        const QString path = QDir(lockFolder).filePath(QStringLiteral("Karunel.lock"));
        // The stale lock is written and dated a minute back before the folder loses its write
        // permission.
        if (staleLock) {
            QVERIFY(writeFile(path, *staleLock));
            QFile lock(path);
            QVERIFY(lock.open(QIODevice::ReadWrite));
            QVERIFY(
                lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        }
        // The encoded path is kept for the two chown() calls, which take a native byte string.
        const QByteArray native = QFile::encodeName(dir.path());
        switch (folder) {
        case LockFolder::Unwritable:
            QVERIFY(makeUnwritable(dir.path()));
            break;
        case LockFolder::Shared:
            // 0x7777 sets every read, write and execute flag, including write for others.
            QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
            break;
        case LockFolder::Foreign:
            // The folder is given to a different user id; without the rights to do so the row is
            // skipped.
            if (::chown(native.constData(), ::geteuid() + 4242, -1) != 0)
                QSKIP("Only root can give a folder to another user");
            break;
        case LockFolder::Missing:
            break;
        }

        // The results are taken and the lock released before permissions and ownership are
        // restored, and those are restored before any check, so a failing QVERIFY cannot leave the
        // folder where QTemporaryDir cannot remove it.
        SingleInstance instance(path);
        const bool runs = instance.tryToRun();
        const bool held = instance.holdsLock();
        instance.release();
        if (folder == LockFolder::Unwritable)
            QVERIFY(makeUnwritable(dir.path(), false));
        if (folder == LockFolder::Foreign)
            QCOMPARE(::chown(native.constData(), ::geteuid(), -1), 0);
        QVERIFY(runs);
        QCOMPARE(held, guarded);
        // The reason names the lock folder exactly when no lock is held.
        QCOMPARE(instance.unguardedReason().contains(lockFolder), !guarded);
    }

    // The lock goes with the instance, and the next start runs.
    void theLockGoesWithTheInstance()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Karunel.lock"));
        {
            SingleInstance first(path);
            QVERIFY(first.tryToRun());
            // A temporary second instance is refused while the first is alive in this scope.
            QVERIFY(!SingleInstance(path).tryToRun());
        }
        // Once the first instance is destroyed, its lock file is gone from disk.
        QVERIFY(!QFileInfo::exists(path));
        SingleInstance next(path);
        QVERIFY(next.tryToRun());
    }

    // chosen says whether the user's runtime folder is used; otherwise the fallback folder under
    // the temporary root is expected.
    void lockFolderDependsOnTheUserAlone_data()
    {
        QTest::addColumn<RuntimeFolder>("runtime"); // the user's folder under the system's runtime root
        QTest::addColumn<bool>("chosen");

        QTest::newRow("the user's runtime folder") << RuntimeFolder::Private << true;
        QTest::newRow("a runtime folder others can write to") << RuntimeFolder::Shared << false;
        QTest::newRow("a runtime folder of another user") << RuntimeFolder::Foreign << false;
        QTest::newRow("a link in place of the runtime folder") << RuntimeFolder::Link << false;
        QTest::newRow("no runtime folder") << RuntimeFolder::None << false;
    }

    void lockFolderDependsOnTheUserAlone()
    {
        QFETCH(RuntimeFolder, runtime);
        QFETCH(bool, chosen);
        QTemporaryDir root;
        const uid_t user = ::geteuid();
        // A made-up system runtime root and temporary folder under the test's own folder stand in
        // for the system ones; the user's folder is run/<uid>.
        const QString systemRuntime = root.filePath(QStringLiteral("run"));
        const QString temp = root.filePath(QStringLiteral("tmp"));
        const QString userRuntime = QDir(systemRuntime).filePath(QString::number(user));
        QVERIFY(QDir().mkpath(systemRuntime) && QDir().mkpath(temp));
        const QByteArray native = QFile::encodeName(userRuntime);
        // Only the shared case gets 0777; the rest get 0700.
        const mode_t mode = runtime == RuntimeFolder::Shared ? 0777 : 0700;
        switch (runtime) {
        case RuntimeFolder::Link:
            QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("elsewhere"))));
            // A symbolic link to another folder takes the place of the user's runtime folder.
            QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere")), userRuntime));
            break;
        case RuntimeFolder::Private:
        case RuntimeFolder::Shared:
        case RuntimeFolder::Foreign:
            // mkdir's mode is reduced by the umask, so chmod sets the exact mode afterwards.
            QCOMPARE(::mkdir(native.constData(), mode), 0);
            QCOMPARE(::chmod(native.constData(), mode), 0);
            if (runtime == RuntimeFolder::Foreign && ::chown(native.constData(), user + 4242, -1) != 0)
                QSKIP("Only root can give a folder to another user");
            break;
        case RuntimeFolder::None:
            break;
        }

        // The environment plays no part.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root.path()));
        const QString folder = SingleInstance::lockFolder(user, systemRuntime, temp);
        qunsetenv("XDG_RUNTIME_DIR");
        QCOMPARE(SingleInstance::lockFolder(user, systemRuntime, temp), folder);

        // The fallback is karunel-<uid> under the given temporary folder.
        const QString own = QDir(temp).filePath(QStringLiteral("karunel-%1").arg(user));
        QCOMPARE(folder, chosen ? userRuntime : own);
        // The fallback must have been made: lstat checks it without following links, and it must
        // be a real folder with mode 0700 owned by the user.
        if (!chosen) {
            struct stat made { };
            QCOMPARE(::lstat(QFile::encodeName(own).constData(), &made), 0);
            QVERIFY(S_ISDIR(made.st_mode));
            QCOMPARE(made.st_mode & 0777, 0700u);
            QCOMPARE(made.st_uid, user);
        }
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
