/*
 * Keeps the program's one ReadingState, made on first use.
 */
#include "reading_state.h"

namespace karunel {

ReadingState &readingState()
{
    static ReadingState state;
    return state;
}

} // namespace karunel
