#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace karunel {

// Writes a file in one step: `write` fills a temporary file beside it, which then takes the
// file's place. A failed write never leaves a truncated or empty file in place of a good
// one, and leaves no temporary file behind. On failure, why it failed goes to *error, in the
// reader's language.
bool writeAtomically(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error);

} // namespace karunel
