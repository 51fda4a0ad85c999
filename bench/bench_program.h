#pragma once

#include "../tests/support/test_windows.h"

#include "look.h"
#include "qt_desktop.h"

#include <QApplication>

namespace karunel {

// What a benchmark runs in: the program's look and the real desktop, except that nothing
// ends the process, and nothing of what the offscreen platform cannot do is printed (printing
// would be timed).
class BenchProgram {
public:
    BenchProgram()
    {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        setUpLook();
        setDesktop(&m_desktop);
    }

private:
    class QuietDesktop : public QtDesktop {
    public:
        void endProcess(int) override { }
    };
    QuietDesktop m_desktop;
};

} // namespace karunel
