#pragma once

#include "forms.h"
#include "frm_karunel_result.h"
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

// A reading for the sign, shown in the result window as a reading or an opened file shows it.
inline frmKarunelResult &shownReading(const QString &sign)
{
    readingState().sign = sign;
    ShowSunSign();
    ComposeReport();
    frmKarunelResult &result = forms::loadResult();
    result.show();
    return result;
}

inline void resetProgramState()
{
    unloadAllWindows();
    readingState() = ReadingState{};
    referralRequest() = ReferralRequest{};
}

} // namespace karunel
