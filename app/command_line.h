#pragma once

#include <QString>

namespace karunel {

// Reads the command line before anything connects to a display. --help, --help-all and
// --version are answered here, and an option that neither Karunel nor Qt knows is refused
// with a message and the usage line: each ends the process (status 0, or 1 for a refusal),
// with or without a display. A start that would open windows where no graphical session can
// be reached (no platform named by -platform or QT_QPA_PLATFORM, and neither DISPLAY nor
// WAYLAND_DISPLAY set) ends likewise, with one line that says so and status 1, rather than in
// Qt's abort. Otherwise returns the reading to open at start, or an empty string when none is
// named.
QString readCommandLine(int argc, char **argv);

} // namespace karunel
