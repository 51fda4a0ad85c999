#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <string_view>

class QBrush;
class QFont;
class QPainter;

namespace karunel {

// The program's icon at every size a window's icon is drawn in.
QIcon programIcon();

// A picture from the resources, shown at `shown` device-independent pixels on a screen with
// this pixel ratio. The sources are drawn at twice the shown size and scaled smoothly.
QPixmap scaledPicture(const QString &resource, QSize shown, qreal pixelRatio);

// The sign picture with this key ("aries.jpg" ... "pisces.jpg"), shown at 200 x 200,
// with the sign's name along its bottom in the reader's language.
QPixmap signPicture(std::string_view key, qreal pixelRatio);

// Draws text centred on (centre, baseline) as a filled outline, so it stays crisp at any size.
void drawCentredText(QPainter &painter, const QString &text, const QFont &font, qreal centre, qreal baseline,
    const QBrush &brush);

// The picture of bead image number n (bead index + 1), shown at 100 x 100.
QImage beadPicture(int imageNumber, qreal pixelRatio);

} // namespace karunel
