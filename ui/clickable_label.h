#pragma once

#include <QLabel>

namespace karunel {

// A label that can be clicked, shown with a hand-shaped pointer.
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

private:
    bool m_pressed = false;
};

} // namespace karunel
