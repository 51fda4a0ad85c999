#pragma once

#include <QString>

namespace karunel {

// The fixed shift of the text scrambler. Saved readings and the stored settings can be read
// back only with the same value: never change it. At most 133, so that every letter of the
// sign names (codes 65 to 122) still fits in a byte.
inline constexpr int kScrambleOffset = 5;

// Reverses the text and raises every single-byte (Latin-1) code by kScrambleOffset. A
// character without a single-byte code counts as "?"; one whose raised code passes 255 is
// dropped. A text longer than 32,767 characters gives the empty string.
QString scrambleText(const QString &text);

// The reverse: reverses the text and lowers every code, dropping one that falls below 0.
QString unscrambleText(const QString &text);

} // namespace karunel
