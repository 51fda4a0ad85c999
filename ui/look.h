#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>

class QAbstractScrollArea;
class QLabel;
class QWidget;

namespace karunel {

// Fixed layouts are given in twips: 15 twips make one device-independent pixel at 96 dpi.
constexpr int twips(int value)
{
    return (value >= 0 ? value + 7 : value - 7) / 15;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

namespace colours {
inline const QColor black(0, 0, 0);
inline const QColor white(255, 255, 255);
inline const QColor cyan(0, 255, 255);
inline const QColor teal(0, 192, 192);
inline const QColor darkTeal(0, 168, 168);
inline const QColor panel(64, 64, 64);
inline const QColor silver(192, 192, 192);
inline const QColor yellow(255, 255, 0);
inline const QColor navy(0, 0, 128);
inline const QColor blue(0, 0, 192);
inline const QColor rule(223, 38, 140);
} // namespace colours

// The program's fonts by the names and point sizes it asks for.
QFont verdana(qreal points, bool bold = false, bool underline = false);
QFont msSansSerif(qreal points);

// Maps the program's font names to fonts that every Debian desktop has, once at start-up.
void registerFontSubstitutes();

// Text and background colours of a widget and its children.
void paint(QWidget *widget, const QColor &text, const QColor &background);

// Sizes a one-line label to its text, as a label that sizes itself would be.
void fitToText(QLabel *label);

// Silver scroll bars on a dark groove, readable beside black text boxes.
void paintScrollBars(QAbstractScrollArea *area);

// A caption as a label shows it: "&&" is one "&", and a single "&" marks a mnemonic,
// which a label does not draw.
QString labelCaption(const QString &caption);

QIcon programIcon();

// A picture from the resources, shown at `shown` device-independent pixels on a screen with
// this pixel ratio. The sources are drawn at twice the shown size and scaled smoothly.
QPixmap scaledPicture(const QString &resource, QSize shown, qreal pixelRatio);

} // namespace karunel
