#include "pictures.h"

#include "bead_catalogue.h"
#include "engine_text.h"
#include "look.h"
#include "sun_sign.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace karunel {

QIcon programIcon()
{
    // Built once: every window carries it. At the sizes title bars, task bars and window
    // switchers draw it (larger ones come from the icon theme, through the desktop entry).
    // Read as the PNGs they are: a picture read without its format named has every image
    // plugin loaded to be asked whether it knows the content.
    static const QIcon icon = [] {
        QIcon sizes;
        for (const int size : {16, 24, 32, 48, 64}) {
            QImageReader reader(QStringLiteral(":/icons/karunel-%1.png").arg(size), "png");
            reader.setAutoDetectImageFormat(false);
            sizes.addPixmap(QPixmap::fromImage(reader.read()));
        }
        return sizes;
    }();
    return icon;
}

namespace {

// A picture from the resources, shown at `shown` device-independent pixels, with a caption in
// light letters along its bottom, where a sign picture leaves room for the sign's name. The
// caption is drawn on the full-size source, sized for a picture shown at 200 pixels, and
// scaled with it.
QPixmap captionedPicture(const QString &resource, const QString &caption, QSize shown, qreal pixelRatio)
{
    // Decoded and scaled once: a sign shown again costs nothing.
    static QHash<QString, QPixmap> cache;
    const QString key = QStringLiteral("%1@%2x%3*%4:%5")
                            .arg(resource)
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(pixelRatio)
                            .arg(caption);
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    QImage source(resource);
    if (source.isNull())
        return {};
    if (!caption.isEmpty()) {
        const qreal s = source.width() / 200.0;
        QFont font;
        font.setFamilies(programFamilies());
        font.setPixelSize(qRound(17 * s));
        font.setBold(true);
        font.setStyleStrategy(QFont::PreferAntialias);
        QPainter painter(&source);
        painter.setRenderHint(QPainter::Antialiasing);
        drawCentredText(painter, caption, font, 100 * s, 187 * s, QColor(245, 240, 225));
    }
    QPixmap pixmap =
        QPixmap::fromImage(source.scaled(shown * pixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(pixelRatio);
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace

QPixmap scaledPicture(const QString &resource, QSize shown, qreal pixelRatio)
{
    return captionedPicture(resource, {}, shown, pixelRatio);
}

QPixmap signPicture(std::string_view key, qreal pixelRatio)
{
    // The name as the reader reads it, in capitals where the script has them.
    QString name;
    for (const SunSignRecord &sign : sunSignTable())
        if (sign.pictureKey == key)
            name = shownText("SunSignTable", sign.name).toUpper();
    return captionedPicture(QStringLiteral(":/signs/") + fromEngine(key), name, QSize(200, 200), pixelRatio);
}

void drawCentredText(QPainter &painter, const QString &text, const QFont &font, qreal centre, qreal baseline,
    const QBrush &brush)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    path.translate(centre - path.boundingRect().center().x(), baseline);
    painter.fillPath(path, brush);
}

QImage beadPicture(int imageNumber, qreal pixelRatio)
{
    if (imageNumber < 1 || imageNumber > static_cast<int>(kBeadCount))
        return {};
    return scaledPicture(QStringLiteral(":/beads/%1.jpg").arg(imageNumber - 1), QSize(100, 100), pixelRatio)
        .toImage();
}

} // namespace karunel
