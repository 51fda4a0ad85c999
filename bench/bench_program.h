#pragma once

#include "../tests/support/test_windows.h"

#include "look.h"
#include "program.h"
#include "qt_desktop.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace karunel {

// What a benchmark runs in: the program's look, the real desktop and a program on it (its
// lock in a folder of its own, never taken), and nothing of what the offscreen platform
// cannot do is printed (printing would be timed).
class BenchProgram {
public:
    BenchProgram()
    {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        setUpLook();
        discardAllWindows();
    }

    Program &program() { return *m_program; }

    // Every window goes, without its close handling, with the program that made them; the
    // next program starts with none.
    void discardAllWindows()
    {
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_program = std::make_unique<Program>(m_desktop, m_lockFolder.filePath(QStringLiteral("Karunel.lock")));
    }

    Desktop &desktop() { return m_desktop; }

private:
    QtDesktop m_desktop;
    QTemporaryDir m_lockFolder;
    std::unique_ptr<Program> m_program;
};

} // namespace karunel
