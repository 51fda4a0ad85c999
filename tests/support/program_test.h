#pragma once

#include "recording_desktop.h"
#include "test_windows.h"

#include "settings_store.h"

#include <QFile>
#include <QObject>
#include <QStandardPaths>
#include <QTest>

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

// A test of the program that reads and writes its settings: they are kept in Qt's test
// folder, never the real user's, and every test function starts with none.
class SettingsTest : public ProgramTest {
    Q_OBJECT
protected slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(settingsFilePath().contains(QLatin1String(".qttest")));
    }
    void init()
    {
        ProgramTest::init();
        QFile::remove(settingsFilePath());
    }
};

} // namespace karunel
