/*
 * An empty main window given a versioned title and a starting size.
 */
#include "placeholder_window.h"

namespace karunel {

PlaceholderWindow::PlaceholderWindow(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Karunel v1.0"));
    // A starting size only: nothing here stops the window being resized.
    resize(582, 370);
}

} // namespace karunel
