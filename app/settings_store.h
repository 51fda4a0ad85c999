#pragma once

#include <QString>

namespace karunel {

// The per-user settings of the program, section "Settings", kept under the executable's
// base name. Keys and values are stored scrambled, never in plain text.

// The value stored under the key, or the empty string when there is none or the store
// cannot be read.
QString readStoredSetting(const QString &key);
// Stores the value, replacing any earlier one; true once it has reached the disk. A store
// that cannot be read is left as it is.
bool writeStoredSetting(const QString &key, const QString &value);

// Where the settings are kept; the empty string when there is no place for them this run.
QString settingsFilePath();

} // namespace karunel
