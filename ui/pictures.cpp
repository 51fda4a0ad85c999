#include "pictures.h"

#include "bead_catalogue.h"
#include "engine_text.h"

#include <QHash>
#include <QImageReader>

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

QPixmap scaledPicture(const QString &resource, QSize shown, qreal pixelRatio)
{
    // Decoded and scaled once: every reading shows the placeholder and a sign again.
    static QHash<QString, QPixmap> cache;
    const QString key =
        QStringLiteral("%1@%2x%3*%4").arg(resource).arg(shown.width()).arg(shown.height()).arg(pixelRatio);
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    const QImage source(resource);
    if (source.isNull())
        return {};
    QPixmap pixmap =
        QPixmap::fromImage(source.scaled(shown * pixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(pixelRatio);
    cache.insert(key, pixmap);
    return pixmap;
}

QPixmap signPicture(std::string_view key, qreal pixelRatio)
{
    return scaledPicture(QStringLiteral(":/signs/") + fromEngine(key), QSize(200, 200), pixelRatio);
}

QImage beadPicture(int imageNumber, qreal pixelRatio)
{
    if (imageNumber < 1 || imageNumber > static_cast<int>(kBeadCount))
        return {};
    return scaledPicture(QStringLiteral(":/beads/%1.jpg").arg(imageNumber - 1), QSize(100, 100), pixelRatio)
        .toImage();
}

} // namespace karunel
