#pragma once

#include "quit_all.h"
#include "reading_state.h"
#include "referral.h"

#include <QCoreApplication>
#include <QEvent>

namespace karunel {

// Unloads every window a test left behind, as QuitAll would, and deletes them.
inline void unloadAllWindows()
{
    for (int round = 0; round < 4 && !LoadedWindows::inLoadOrder().empty(); ++round)
        QuitAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void resetProgramState()
{
    unloadAllWindows();
    readingState() = ReadingState{};
    referralRequest() = ReferralRequest{};
}

} // namespace karunel
