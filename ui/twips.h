#pragma once

#include <QRect>

namespace karunel {

// Fixed layouts are given in twips: 15 twips make one device-independent pixel at 96 dpi.
constexpr int twips(int value) { return (value >= 0 ? value + 7 : value - 7) / 15; }

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

} // namespace karunel
