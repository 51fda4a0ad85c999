#pragma once

#include <QKeySequence>
#include <QString>
#include <Qt>

#include <functional>

class QAction;
class QColor;
class QDialog;
class QFont;
class QMainWindow;
class QMenu;
class QPushButton;
class QRect;
class QWidget;

namespace karunel {

class Desktop;
struct TwipsSize;

// True when the program is a Wayland client: no window of a client can stay on top, show
// without the focus, or come forward without the launcher's token there.
bool onWayland();

// What every window of the program has: its name, the caption programTitleWithVersion(), the
// program's icon, a title bar with a close box (and the given extra buttons), and it is deleted
// when it closes.
void setUpProgramWindow(QWidget *window, const QString &name, Qt::WindowFlags extraButtons = {});

// The same for a modal dialog, which its caller owns: it is not deleted when it closes.
void setUpProgramDialog(QDialog *dialog, const QString &name);

// The fixed client area of a main or result window, below its menu bar: Verdana 8.25 pt
// on black, with the given text colour; controls created on it take this look.
QWidget *addClientArea(QMainWindow *window, TwipsSize size, const QColor &text);

// A push button on such a client area, its face silver; Enter presses it only while it has
// the focus.
QPushButton *silverButton(
    QWidget *parent, const QString &name, const QString &caption, const QRect &rect, const QFont &font);

// The Help menu that the main and result windows share. Its pages open through the desktop;
// its "&About Software", returned, is the window's to connect.
QAction *addHelpMenu(QMainWindow *window, Desktop &desktop);

// A standard key of the desktop's for a command that has no menu item in this window.
void addShortcut(QWidget *window, QKeySequence::StandardKey key, const std::function<void()> &command);

} // namespace karunel
