#pragma once

#include "reading_handoff.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <future>

namespace karunel {

// Hands a reading over from another thread, as a later start does from another process,
// while this thread's event loop lets the running instance answer. True once it is taken.
inline std::future<bool> handOverElsewhere(const QString &socket, const QString &reading)
{
    return std::async(
        std::launch::async, [=] { return ReadingHandoff::handOver(socket, reading) == Handover::Taken; });
}

// The same, with an activation token; the outcome as it is.
inline std::future<Handover> handOverWithToken(
    const QString &socket, const QString &reading, const QString &token)
{
    return std::async(std::launch::async, [=] { return ReadingHandoff::handOver(socket, reading, token); });
}

// The handoff of a running instance, on a socket in a folder of its own, handing on every
// reading it takes from the start.
struct ListeningHandoff {
    ListeningHandoff() { handoff.startDelivering(); }

    QTemporaryDir dir;
    QString socket = dir.filePath(QStringLiteral("Karunel.socket"));
    ReadingHandoff handoff{socket};
    bool listening = handoff.listen();
};

// True once the start has its answer, or has given up (a future or a shared one).
template <typename Future>
bool isOver(const Future &handing)
{
    return handing.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
}

} // namespace karunel
