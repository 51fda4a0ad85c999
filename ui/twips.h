#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace karunel {

// Fixed layouts are given in twips: 15 twips make one device-independent pixel at 96 dpi.
constexpr int twips(int value) { return (value >= 0 ? value + 7 : value - 7) / 15; }

// A control's place in a fixed layout, in twips: its left and top edges in its container,
// its width and height.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

// Where a control that sizes itself to its text starts, in twips.
struct TwipsPoint {
    int left;
    int top;
};

// A window's fixed size, in twips.
struct TwipsSize {
    int width;
    int height;
};

inline QRect pixels(const TwipsRect &r)
{
    return {twips(r.left), twips(r.top), twips(r.width), twips(r.height)};
}
inline QPoint pixels(const TwipsPoint &p) { return {twips(p.left), twips(p.top)}; }
inline QSize pixels(const TwipsSize &s) { return {twips(s.width), twips(s.height)}; }

} // namespace karunel
