#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace karunel {

// A start on X11 that hands its reading over ends at once, before its launcher's start-up
// feedback (a busy pointer, a task-bar entry) has seen a window; the running copy finishes that
// start in its place (the freedesktop.org start-up notification protocol): the window showing
// the reading takes the launcher's start-up id (_NET_STARTUP_ID, whose time lets the window
// manager give it the focus), asks for the focus with that time, and the feedback is ended.
// Nothing happens off X11 or for an id that is not one.
void finishX11Start(QWidget &window, const QString &startupId);

// The protocol's "remove" message for a start-up id, as it goes out (quoted, and ended with a
// zero byte); empty for text that is no start-up id (empty, too long, or not printable ASCII).
QByteArray startupRemoveMessage(const QString &startupId);

// The time a start-up id carries ("..._TIME123"), 0 (the current time) when it carries none.
quint32 startupTimeOf(const QString &startupId);

} // namespace karunel
