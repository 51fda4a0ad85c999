#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <optional>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karunel {

// Something at a path that keeps a plain open or read waiting for ever.
enum class Blocking {
    Fifo, // a FIFO with no writer: opening it waits
    SilentFifo, // a FIFO whose writer never writes: reading it waits
    Terminal, // a link to a terminal device: reading it waits for a key
};

// Makes it; the FIFO's writer stays open for as long as this lives.
class BlockingFile {
public:
    BlockingFile(const QString &path, Blocking kind)
    {
        const QByteArray name = QFile::encodeName(path);
        if (kind == Blocking::Terminal) {
            m_made = ::symlink("/dev/ptmx", name.constData()) == 0;
            return;
        }
        m_made = ::mkfifo(name.constData(), 0600) == 0;
        if (m_made && kind == Blocking::SilentFifo) {
            m_writer = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            m_made = m_writer >= 0;
        }
    }
    ~BlockingFile()
    {
        if (m_writer >= 0)
            ::close(m_writer);
    }
    BlockingFile(const BlockingFile &) = delete;
    BlockingFile &operator=(const BlockingFile &) = delete;

    bool made() const { return m_made; }

private:
    int m_writer = -1;
    bool m_made = false;
};

// Ends the test program with a message when the code it guards is still waiting after the
// given seconds (0: no limit): a read that blocks would otherwise hang the run until the
// test's time-out. A blocked read never returns, so a few seconds catch it as surely as one,
// without failing a test that a loaded machine (or a memory checker) merely slows down.
class NoWaitGuard {
public:
    explicit NoWaitGuard(unsigned seconds)
    {
        std::snprintf(s_message, sizeof s_message,
            "FAIL!  : %s(%s) still waits on a file it should have refused\n", QTest::currentTestFunction(),
            QTest::currentDataTag() ? QTest::currentDataTag() : "");
        std::signal(SIGALRM, &giveUp);
        ::alarm(seconds);
    }
    ~NoWaitGuard()
    {
        ::alarm(0);
        std::signal(SIGALRM, SIG_DFL);
    }
    NoWaitGuard(const NoWaitGuard &) = delete;
    NoWaitGuard &operator=(const NoWaitGuard &) = delete;

private:
    static void giveUp(int)
    {
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, s_message, std::strlen(s_message));
        ::_exit(1);
    }
    static inline char s_message[256] = {};
};

} // namespace karunel

// A test table names what blocks, or nothing.
Q_DECLARE_METATYPE(std::optional<karunel::Blocking>)
