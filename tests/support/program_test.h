#pragma once

#include "desktop_test.h"
#include "test_windows.h"

#include "program.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace karunel {

// A test of the program: every test function starts with a fresh recording desktop, no
// settings, and a fresh program on them (its lock in a folder of the test's own, not yet
// taken); the program with every window it made goes at the end.
class ProgramTest : public SettingsTest {
    Q_OBJECT
protected:
    QTemporaryDir m_lockFolder;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<QSignalSpy> m_finishedSpy;

    Program &program() { return *m_program; }
    // True once the program has ended its run.
    bool finished() const { return !m_finishedSpy->isEmpty(); }
    QString lockPath() const { return m_lockFolder.filePath(QStringLiteral("Karunel.lock")); }

    // Every window goes with the program that made them, without its close handling; the
    // test goes on with a fresh program on the same desktop.
    void discardAllWindows()
    {
        cleanup();
        m_program = std::make_unique<Program>(m_desktop, lockPath());
        m_finishedSpy = std::make_unique<QSignalSpy>(m_program.get(), &Program::finished);
    }

protected slots:
    void init()
    {
        SettingsTest::init();
        discardAllWindows();
    }
    void cleanup()
    {
        m_finishedSpy.reset();
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace karunel
