#pragma once

namespace karunel {

class SingleInstance;

// The start-up sequence: the single-instance test, the random seed, the update reminder,
// the main window and the choice of the promotion label in front.
void StartUp(SingleInstance &instance);

// Draws which of the main window's two promotion labels lies in front.
void CoBrand_Randomize();

} // namespace karunel
