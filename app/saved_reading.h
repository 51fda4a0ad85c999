#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

#include <optional>

namespace karunel {

// A saved reading is one line: the scrambled sign name in single-byte codes, then CR LF.
QByteArray savedReadingBytes(const QString &sign);

// Writes a saved reading in one step: a failed write never leaves a truncated file in place
// of a good one. On failure, why it failed goes to *error.
bool writeSavedReading(const QString &path, const QString &sign, QString *error);

// True when the path's last three characters are exactly "bsr" (no dot needed).
bool hasReadingSuffix(const QString &path);

// The sign of a saved reading: the first line, read with a bound, unscrambled. Nothing
// when the file is not a regular file, cannot be read, is empty, or does not hold one of
// the twelve signs. No read waits.
std::optional<QString> readSavedReading(const QString &path);
// The same from a device open for reading.
std::optional<QString> readSavedReading(QIODevice &device);

} // namespace karunel
