#pragma once

namespace karunel {

// Once at every start: when the last reminder (or the first run) lies fifteen or more days
// before or after today, asks whether to look for an update, remembers today either way
// and, after Yes, opens the download page.
void RunUpdateReminder();

} // namespace karunel
