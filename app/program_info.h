#pragma once

#include <QString>

namespace karunel {

// What the program says about itself, all taken from project() in CMakeLists.txt.

// The version, as project() names it.
QString programVersion();

// What the windows' captions and title labels show: "Karunel v" and the major and minor
// version numbers.
QString programTitleWithVersion();

// One line on what the program does, as --help shows it.
QString programDescription();

// The name of the program's desktop entry, without ".desktop", which docks and task bars tie
// its windows to.
QString programDesktopId();

} // namespace karunel
