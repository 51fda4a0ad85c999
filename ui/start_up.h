#pragma once

#include <QString>

namespace karunel {

class SingleInstance;

// The start-up sequence: the single-instance test, the random seed, the update reminder,
// the main window and the choice of the promotion label in front. A saved reading named on
// the command line then opens as the open command would open it.
void StartUp(SingleInstance &instance, const QString &readingToOpen = {});

// Draws which of the main window's two promotion labels lies in front.
void CoBrand_Randomize();

} // namespace karunel
