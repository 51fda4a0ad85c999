/*
 * A main-window subclass that adds nothing beyond its constructor.
 */
#pragma once

#include <QMainWindow>

namespace karunel {

class PlaceholderWindow : public QMainWindow {
    Q_OBJECT
public:
    // Without a parent it opens as a top-level window.
    explicit PlaceholderWindow(QWidget *parent = nullptr);
};

} // namespace karunel
