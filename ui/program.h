#pragma once

#include "reading.h"
#include "reading_handoff.h"
#include "shutdown.h"
#include "single_instance.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

namespace karunel {

class ClosingScreen;
class Desktop;
class MainWindow;
class ResultWindow;

// The running program: it owns the single-instance guard, the handoff of readings from later
// starts and the windows, and decides what follows what a window asks for. Every window
// exists at most once and is made when first used. The run ends when the closing screen is
// left: every window is unloaded, `finished` is emitted, and the destructor releases the lock
// and removes the handoff's socket.
class Program : public QObject {
    Q_OBJECT
public:
    // The desktop is the real one in the program, a recording one in tests; it outlives this.
    explicit Program(Desktop &desktop, const QString &lockPath = SingleInstance::defaultLockPath());
    ~Program() override;
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // The start-up sequence: the single-instance test, the random seed, the update reminder,
    // the main window and the draw of the offer in front; then a saved reading named on the
    // command line opens as the open command opens it. From the moment it holds the lock,
    // readings named at later starts open here too (those that come before the main window
    // open once it is up). False when another instance runs: this start has handed its
    // reading over, with the activation token it was launched with, or said that the program
    // runs, and ends.
    bool start(const QString &readingToOpen = {}, const QString &activationToken = {});

    // Draws which of the main window's two offers lies in front.
    void randomizePromotion();

    // The window dialogs and message boxes belong to: a modal window of the program's if
    // one is up, else the window in front (the closing screen, the result window, the main
    // window); null before the first window.
    QWidget *frontWindow() const;

    // The windows as they are now (null when not loaded), and the loaded ones in load order.
    MainWindow *mainWindow() const;
    ResultWindow *resultWindow() const;
    ClosingScreen *closingScreen() const;
    std::vector<QWidget *> loadedWindows() const;

    // The main window, made first if there is none.
    MainWindow &ensureMainWindow();
    // The closing screen, made and shown first if there is none.
    ClosingScreen &ensureClosingScreen();
    // Shows the reading in the result window, made first if there is none; the window keeps
    // it.
    ResultWindow &showReading(const Reading &reading);
    // The open command once a file is chosen: in the open dialog, on the command line, by a
    // drop or at a later start. A file that holds a reading shows it in the result window,
    // in front, whatever was shown before; any other file only gives "Please Check The File.".
    void openReading(const QString &path);
    // Readings that later starts handed over, oldest first: each would replace the one before
    // in the one result window, so only the newest one that holds a reading is shown, and
    // brought forward with the launcher's activation token; the files that hold none get one
    // box between them. True when a reading is shown.
    bool openHandedOver(const QStringList &paths, const QString &activationToken);
    // For flows that close a window only to show the other one: the closing screen that the
    // close brought up goes again at once.
    void hideClosingScreen();
    // The about window, modal over the window in front, until it is closed.
    void showAbout();
    // Unloads every window in load order, then ends the run (see Shutdown::quitAll). Readings
    // that later starts handed over and were told were taken, and that are not shown yet,
    // are shown instead, and the run goes on: a quit never drops one.
    void quitAll();

    SingleInstance &instance() { return m_instance; }
    ReadingHandoff &handoff() { return m_handoff; }

signals:
    // Every window is unloaded: the run is over.
    void finished();

private:
    // Makes a window of the program: placed in the middle of the screen, its close
    // handling run by quitAll.
    void adopt(QWidget *window);
    void unload(QWidget *window);
    // Shows the reading in front, in place of what was shown.
    void bringReadingForward(const Reading &reading, const QString &activationToken);
    // What follows each window's requests.
    void readingRequested(const Reading &reading);
    void mainClosed(bool forReading);
    void back();
    void resultClosed();
    void closingScreenClosed();

    Desktop &m_desktop;
    SingleInstance m_instance;
    ReadingHandoff m_handoff;
    Shutdown m_shutdown;
    QPointer<MainWindow> m_main;
    QPointer<ResultWindow> m_result;
    QPointer<ClosingScreen> m_closing;
    // Every window made and not yet deleted, closed ones too, so that none outlives the
    // program.
    std::vector<QPointer<QWidget>> m_made;
};

} // namespace karunel
