#pragma once

#include <QString>

class QFileDevice;

namespace karunel {

// Why writing the file failed, in the reader's language: the reasons a person can meet
// (no permission, a full disk, a read-only disk, a folder that is gone, a name too long ...)
// in the program's own words, any other in the system's.
QString failureReason(const QFileDevice &file);

} // namespace karunel
