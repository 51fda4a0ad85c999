#pragma once

#include "recording_desktop.h"
#include "test_windows.h"

#include <QObject>

namespace karunel {

// A test of the program: every test function starts with a fresh recording desktop in place
// of the real one, and leaves no window behind for the next.
class ProgramTest : public QObject {
    Q_OBJECT
protected:
    RecordingDesktop m_desktop;

protected slots:
    void init()
    {
        m_desktop = RecordingDesktop{};
        setDesktop(&m_desktop);
    }
    void cleanup() { discardAllWindows(); }
};

} // namespace karunel
