#pragma once

class QWidget;

namespace karunel {

class frmMain;
class frmKarunelResult;
class frmClosing;

// Every window exists at most once and is created when first used; creating a window runs
// its load step and adds it to the program's loaded windows.
namespace forms {

frmMain *mainWindow(); // the loaded main window, or nullptr
frmMain &loadMain();
frmKarunelResult *resultWindow();
frmKarunelResult &loadResult();
frmClosing *closingScreen();
// Loading the closing screen also shows it.
frmClosing &loadClosing();

// The main or the result window was closed: the closing screen comes up.
void mainOrResultClosed();
// For flows that close a window only to show the other one.
void hideClosing();
// Shows the about window modally; the caller waits until it is closed.
void showAbout();

// A window's close handling has finished: it is no longer loaded.
void unloaded(QWidget *window);

} // namespace forms
} // namespace karunel
