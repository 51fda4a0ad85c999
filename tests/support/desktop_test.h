#pragma once

#include "recording_desktop.h"

#include "settings_store.h"

#include <QFile>
#include <QObject>
#include <QStandardPaths>
#include <QTest>

namespace karunel {

// A test with a recording desktop in place of the real one, fresh for every test function.
class DesktopTest : public QObject {
    Q_OBJECT
protected:
    RecordingDesktop m_desktop;

protected slots:
    void init() { m_desktop = RecordingDesktop{}; }
};

// A test that reads and writes the settings: they are kept in Qt's test folder, never the
// real user's, and every test function starts with none.
class SettingsTest : public DesktopTest {
    Q_OBJECT
protected slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(settingsFilePath().contains(QLatin1String(".qttest")));
    }
    void init()
    {
        DesktopTest::init();
        QFile::remove(settingsFilePath());
    }
};

} // namespace karunel
