#pragma once

#include "desktop_test.h"
#include "test_windows.h"

#include "program.h"

#include <QSignalSpy>

#include <memory>
#include <optional>

namespace karunel {

// A test of the program: every test function starts with a fresh recording desktop, no
// settings, and a fresh program on them; the program with every window it made goes at the
// end.
class ProgramTest : public SettingsTest {
    Q_OBJECT
protected:
    std::optional<FreshProgram> m_fresh;
    std::unique_ptr<QSignalSpy> m_finishedSpy;

    Program &program() { return m_fresh->program(); }
    // True once the program has ended its run.
    bool finished() const { return !m_finishedSpy->isEmpty(); }
    QString lockPath() const { return m_fresh->lockPath(); }

    // Every window goes with the program that made them, without its close handling; the
    // test goes on with a fresh program on the same desktop.
    void discardAllWindows()
    {
        m_finishedSpy.reset();
        m_fresh->renew();
        m_finishedSpy = std::make_unique<QSignalSpy>(&program(), &Program::finished);
    }

protected slots:
    void init()
    {
        SettingsTest::init();
        m_fresh.emplace(m_desktop);
        m_finishedSpy = std::make_unique<QSignalSpy>(&program(), &Program::finished);
    }
    void cleanup()
    {
        m_finishedSpy.reset();
        m_fresh.reset();
    }
};

} // namespace karunel
