#pragma once

#include "recording_desktop.h"
#include "test_windows.h"

#include "program.h"
#include "settings_store.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace karunel {

// A test of the program: every test function starts with a fresh recording desktop and a
// fresh program on it (its lock in a folder of the test's own, not yet taken), and the
// program with every window it made goes at the end.
class ProgramTest : public QObject {
    Q_OBJECT
protected:
    RecordingDesktop m_desktop;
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
        m_desktop = RecordingDesktop{};
        discardAllWindows();
    }
    void cleanup()
    {
        m_finishedSpy.reset();
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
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
