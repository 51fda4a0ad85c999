#include "clipboard_rule.h"

#include "desktop.h"

#include <QEvent>
#include <QTextEdit>

namespace karunel {
namespace {

void emptyOwnClipboard()
{
    if (desktop().clipboardIsOurs())
        desktop().clearClipboard();
}

} // namespace

ClipboardRule::ClipboardRule(QObject *parent) : QObject(parent) { }

void ClipboardRule::watch(QTextEdit *box)
{
    box->viewport()->setMouseTracking(true);
    box->viewport()->installEventFilter(this);
    connect(box, &QTextEdit::textChanged, this, &emptyOwnClipboard);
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
    return QObject::eventFilter(watched, event);
}

} // namespace karunel
