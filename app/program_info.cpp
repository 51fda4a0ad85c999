/*
 * Returns the build's macros from karunel_version.h as QStrings; the title joins two string
 * literals at compile time.
 */
#include "program_info.h"

#include "karunel_version.h"

namespace karunel {

QString programVersion() { return QStringLiteral(KARUNEL_VERSION); }

QString programTitleWithVersion() { return QStringLiteral("Karunel v" KARUNEL_VERSION_MAJOR_MINOR); }

QString programDescription() { return QStringLiteral(KARUNEL_DESCRIPTION); }

QString programDesktopId() { return QStringLiteral(KARUNEL_APP_ID); }

} // namespace karunel
