#pragma once

#include <QString>
#include <Qt>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace karunel {

// What every window of the program has: its name, the caption "Karunel v1.0", the program's
// icon, a title bar with a close box (and the given extra buttons), and it is deleted when
// it closes.
void setUpProgramWindow(QWidget *window, const QString &name, Qt::WindowFlags extraButtons = {});

// The Help menu that the main and result windows share.
struct HelpMenu {
    QMenu *menu = nullptr;
    QAction *online = nullptr;
    QAction *visit = nullptr;
    QAction *update = nullptr;
    QAction *about = nullptr;
};

HelpMenu addHelpMenu(QMainWindow *window);

} // namespace karunel
