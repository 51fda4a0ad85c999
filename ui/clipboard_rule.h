#pragma once

#include <QObject>

class QTextEdit;

namespace karunel {

class Desktop;

// Text that this program put on the clipboard goes as soon as the mouse touches a watched
// box or the box's text changes; what other programs put there is never touched.
class ClipboardRule : public QObject {
    Q_OBJECT
public:
    ClipboardRule(Desktop &desktop, QObject *parent);

    void watch(QTextEdit *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void emptyOwnClipboard();

    Desktop &m_desktop;
};

} // namespace karunel
