#pragma once

#include <array>
#include <vector>

class QString;
class QWidget;

namespace karunel {

class MainWindow;
class ResultWindow;
class ClosingScreen;

// The program's windows and the traffic between them. Every window exists at most once and
// is created when first used; creating a window runs its load step and adds it to the
// program's loaded windows, which quitAll unloads.
namespace forms {

// The windows that are loaded and unloaded. (The about window is not among them: it is shown
// modally and lives only while it is shown.)
enum class Window { Main, Result, Closing };
inline constexpr std::array kWindows{Window::Main, Window::Result, Window::Closing};

// The window if it is loaded, or nullptr.
QWidget *loaded(Window window);
// The window, loaded first if it is not; loading the closing screen also shows it.
QWidget &load(Window window);
// Every loaded window, in the order of kWindows.
std::vector<QWidget *> allWindows();

MainWindow *mainWindow(); // the loaded main window, or nullptr
MainWindow &loadMain();
ResultWindow *resultWindow();
ResultWindow &loadResult();
ClosingScreen *closingScreen();
ClosingScreen &loadClosing();
// For flows that close a window only to show the other one: the closing screen that the
// close brought up goes again at once.
void hideClosingScreen();
// Shows the about window modally; the caller waits until it is closed.
void showAbout();

// Shows the reading of the sign in the result window, which is loaded if it is not: the
// reading passes as this value, and the result window keeps it.
ResultWindow &showReading(const QString &sign);

// The open command once a file is chosen: in the open dialog, on the command line, by a drop
// or at a later start. A file that holds a reading shows it in the result window, in front,
// whatever was shown before; any other file only gives "Please Check The File.".
void openReading(const QString &path);

// Each window's close handling ends with its own of these. Closing the main window (other
// than for a reading) or the result window brings up the closing screen; closing the
// closing screen ends the program.
void mainClosed(bool forReading);
void resultClosed();
void closingScreenClosed();

} // namespace forms
} // namespace karunel
