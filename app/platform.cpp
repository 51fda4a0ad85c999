/*
 * Stores the Platform set at start; platform() asserts that it was set before handing it out.
 */
#include "platform.h"

#include <cassert>

namespace karunel {
namespace {
Platform *g_platform = nullptr;
}

Platform &platform()
{
    assert(g_platform && "setPlatform() must run before the first window");
    return *g_platform;
}

void setPlatform(Platform *platform)
{
    g_platform = platform;
}

} // namespace karunel
