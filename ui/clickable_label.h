#pragma once

#include <QLabel>

namespace karunel {

// A label that can be clicked, shown with a hand-shaped pointer. It takes the keyboard focus
// by Tab, shows a frame while it has it, and Enter or Space press it as a click does.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);

    // Exposes these labels to screen readers as links that can be pressed; once per program.
    static void installAccessibility();

public slots:
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace karunel
