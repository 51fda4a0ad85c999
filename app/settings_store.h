#pragma once

#include <QString>

namespace karunel {

// The per-user settings of the program, section "Settings", kept under the executable's
// base name. Keys and values are stored scrambled, never in plain text.

// The value stored under the key, or the empty string when there is none.
QString ReadStoredSetting(const QString &key);
// Stores the value, replacing any earlier one; true once it has reached the disk.
bool WriteStoredSetting(const QString &key, const QString &value);

// Where the settings are kept.
QString settingsFilePath();

} // namespace karunel
