#pragma once

#include "../tests/support/test_windows.h"

#include "look.h"
#include "qt_desktop.h"

#include <QApplication>

namespace karunel {

// What a benchmark runs in: the program's look, the real desktop and a program on it, and
// nothing of what the offscreen platform cannot do is printed (printing would be timed).
class BenchProgram {
public:
    BenchProgram()
    {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        setUpLook();
    }

    Program &program() { return m_fresh.program(); }
    // Every window goes, without its close handling; the next program starts with none.
    void discardAllWindows() { m_fresh.renew(); }
    Desktop &desktop() { return m_desktop; }

private:
    QtDesktop m_desktop;
    FreshProgram m_fresh{m_desktop};
};

} // namespace karunel
