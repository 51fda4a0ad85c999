#pragma once

#include <QWidget>

#include <memory>

namespace karunel {

// A label that can be clicked, shown with a hand-shaped pointer: plain text, drawn as a
// label without interaction draws it. It takes the keyboard focus once its window puts it in
// the tab order, shows a frame while it has it, and Enter or Space press it as a click does.
// (A QLabel that can take the focus lays its text out as an editor does, which costs a
// window's first frame more than all its other labels together.)
class ClickableLabel : public QWidget {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);
    ~ClickableLabel() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setAlignment(Qt::Alignment alignment);
    void setWordWrap(bool wrap);
    // One line of the text: what a label that sizes itself to its text would be.
    QSize sizeHint() const override;
    // The height that the text's lines and their underlines take at this width.
    int heightForWidth(int width) const override;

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
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A box too short for the text's lines grows down to hold them (the same text in another
    // language or script can take taller lines than the box was made for). Done when the
    // label is shown and on every change while it is.
    void holdText();

    struct Lines;
    // The text laid out at this width, kept until the text, the font or the wrapping changes.
    const Lines &lines(int width) const;

    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_wordWrap = false;
    bool m_pressed = false;
    mutable std::unique_ptr<Lines> m_lines;
};

} // namespace karunel
