#pragma once

#include <QString>

#include <cstdint>

namespace karunel {

// The current reading, held once for the whole program. The main window writes the day
// and the month; the sun-sign rule or an opened reading file sets the sign, and the
// result window and the save command read only the sign.
struct ReadingState {
    QString sign;
    std::int16_t day = 0;
    QString monthName;
};

ReadingState &readingState();

} // namespace karunel
