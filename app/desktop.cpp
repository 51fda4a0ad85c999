/*
 * Keeps the process-wide Desktop pointer; setDesktop() must run before desktop() is first called.
 */
#include "desktop.h"

#include <cassert>

namespace karunel {
namespace {
Desktop *g_desktop = nullptr;
}

Desktop &desktop()
{
    assert(g_desktop && "setDesktop() must run before the first window");
    return *g_desktop;
}

void setDesktop(Desktop *desktop) { g_desktop = desktop; }

} // namespace karunel
