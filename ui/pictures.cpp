#include "pictures.h"

#include "bead_catalogue.h"
#include "engine_text.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <future>
#include <vector>

namespace karunel {

namespace {

// The icon at the sizes title bars, task bars and window switchers draw it (larger ones come
// from the icon theme, through the desktop entry), decoded from the resources. Decoding asks
// every image plugin whether it knows the content, which loads them all; done on another core
// at start, that also spares the main thread, whose menu bar asks the same for its icons.
std::vector<QImage> decodeIconPictures()
{
    constexpr std::array sizes{16, 24, 32, 48, 64};
    std::vector<QImage> pictures(sizes.size());
    std::ranges::transform(sizes, pictures.begin(),
        [](int size) { return QImage(QStringLiteral(":/icons/karunel-%1.png").arg(size)); });
    return pictures;
}

std::future<std::vector<QImage>> &iconPicturesAhead()
{
    static std::future<std::vector<QImage>> pictures;
    return pictures;
}

} // namespace

void decodeProgramIconAhead() { iconPicturesAhead() = std::async(std::launch::async, decodeIconPictures); }

QIcon programIcon()
{
    // Built once: every window carries it.
    static const QIcon icon = [] {
        std::future<std::vector<QImage>> &ahead = iconPicturesAhead();
        QIcon sizes;
        for (const QImage &picture : ahead.valid() ? ahead.get() : decodeIconPictures())
            sizes.addPixmap(QPixmap::fromImage(picture));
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
