/*
 * Clears the clipboard on mouse activity over a watched box's viewport or when its text changes,
 * but only when the Desktop reports that this program owns the clipboard.
 */
#include "clipboard_rule.h"

#include "desktop.h"

#include <QEvent>
#include <QTextEdit>

namespace karunel {

ClipboardRule::ClipboardRule(Desktop &desktop, QObject *parent) : QObject(parent), m_desktop(desktop) { }

void ClipboardRule::emptyOwnClipboard()
{
    if (m_desktop.clipboardIsOurs())
        m_desktop.clearClipboard();
}

void ClipboardRule::watch(QTextEdit *box)
{
    // Without tracking, the viewport gets MouseMove only while a button is held.
    box->viewport()->setMouseTracking(true);
    box->viewport()->installEventFilter(this);
    connect(box, &QTextEdit::textChanged, this, &ClipboardRule::emptyOwnClipboard);
}

bool ClipboardRule::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        emptyOwnClipboard();
        break;
    default:
        break;
    }
    // The event is never consumed, so the box still handles every mouse event.
    return QObject::eventFilter(watched, event);
}

} // namespace karunel
