#pragma once

#include <QString>

#include <functional>

namespace karunel {

// The per-user settings of the program, section "Settings", kept under the executable's
// base name. Keys and values are stored scrambled, never in plain text.
//
// Every read and write goes through one opened file: the folders are opened one by one from
// the user's home (or the config home), a link only when the user made it, each checked on
// its descriptor to be the user's (or root's) with nobody else allowed to write in it; at
// most a few KiB of a regular file are read from the descriptor then checked; a write goes
// to a new file in that same opened folder, renamed over the old one.

// The value stored under the key, or the empty string when there is none or the store
// cannot be read.
QString readStoredSetting(const QString &key);
// Stores the value, replacing any earlier one; true once it has reached the disk. A store
// that cannot be read is left as it is.
bool writeStoredSetting(const QString &key, const QString &value);

// Where the settings are kept; the empty string when there is no place for them this run.
QString settingsFilePath();

// For tests: runs each time the settings folder has been opened and checked, before the file
// in it is looked at, so that a test can change what lies at the path meanwhile. Empty: none.
void setSettingsFolderOpenedHook(std::function<void()> hook);

} // namespace karunel
