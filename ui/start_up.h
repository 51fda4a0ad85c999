#pragma once

#include <QString>

namespace karunel {

class ReadingHandoff;
class SingleInstance;

// The start-up sequence: the single-instance test, the random seed, the update reminder,
// the main window and the choice of the promotion label in front. A saved reading named on
// the command line then opens as the open command would open it. With a handoff, readings
// named at later starts open in this instance too, from the moment it holds the lock (those
// that come before the main window open once it is up); a later start that names one hands
// it over instead of saying that the program already runs.
void startUp(SingleInstance &instance, const QString &readingToOpen = {}, ReadingHandoff *handoff = nullptr);

// Draws which of the main window's two promotion labels lies in front.
void randomizePromotion();

} // namespace karunel
