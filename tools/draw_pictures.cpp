// Draws Karunel's pictures: the program's icon, the twelve sign pictures and the fifteen bead
// pictures. Run it from the project root:
//   build/tools/draw_pictures resources
// and commit what it drew; the program embeds the files and never runs this. The sign
// pictures (shown at 200 x 200) and the bead pictures (100 x 100) are drawn at twice that
// size, so they stay sharp on screens scaled to 200%. A sign picture leaves room along its
// bottom for the sign's name, which the program draws there in the reader's language.
#include "engine_text.h"
#include "pictures.h"
#include "sun_sign.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <cstdio>

using namespace karunel;

namespace {

// The zodiac glyph of each sign, in the sign table's order.
constexpr std::array<char16_t, kSunSignCount> kGlyphs{
    u'\u2648',
    u'\u2649',
    u'\u264A',
    u'\u264B',
    u'\u264C',
    u'\u264D',
    u'\u264E',
    u'\u264F',
    u'\u2650',
    u'\u2651',
    u'\u2652',
    u'\u2653',
};

// Deep and bright tones of each element's colour.
struct Tones {
    QColor deep;
    QColor bright;
};

Tones tonesOf(const QString &element)
{
    if (element == QLatin1String("Fire"))
        return {QColor(90, 12, 0), QColor(255, 140, 40)};
    if (element == QLatin1String("Earth"))
        return {QColor(22, 48, 10), QColor(150, 200, 80)};
    if (element == QLatin1String("Air"))
        return {QColor(60, 50, 0), QColor(255, 228, 110)};
    return {QColor(0, 24, 70), QColor(90, 190, 255)};
}

QFont fontOf(qreal pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(pixelSize));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A glyph's outline scaled to fit a square and centred on a point.
QPainterPath glyphPath(char16_t glyph, qreal size, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, fontOf(200), QString(QChar(glyph)));
    const QRectF box = path.boundingRect();
    const qreal scale = size / std::max(box.width(), box.height());
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

// A square picture of one colour to draw on.
QImage square(int size, QImage::Format format, Qt::GlobalColor colour)
{
    QImage image(size, size, format);
    image.fill(colour);
    return image;
}

// A sign's picture: its glyph on a field in its element's colours.
QImage drawSign(std::size_t index, int size)
{
    const SunSignRecord &sign = sunSignTable()[index];
    const qreal s = size / 200.0;
    const Tones tones = tonesOf(fromEngine(sign.element));
    QImage image = square(size, QImage::Format_RGB32, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QRadialGradient field(QPointF(100 * s, 92 * s), 120 * s);
    field.setColorAt(0, tones.deep.lighter(170));
    field.setColorAt(0.75, tones.deep);
    field.setColorAt(1, Qt::black);
    p.fillRect(image.rect(), field);

    // A double ring with twelve ticks, the zodiac wheel the sign belongs to.
    const QPointF centre(100 * s, 90 * s);
    QColor ring = tones.bright;
    ring.setAlpha(150);
    p.setPen(QPen(ring, 1.6 * s));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 70 * s, 70 * s);
    p.drawEllipse(centre, 62 * s, 62 * s);
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0 - 90.0);
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * 62 * s,
            centre + QPointF(std::cos(a), std::sin(a)) * 70 * s);
    }

    QLinearGradient gold(0, 40 * s, 0, 140 * s);
    gold.setColorAt(0, tones.bright.lighter(130));
    gold.setColorAt(1, tones.bright.darker(115));
    const QPainterPath glyph = glyphPath(kGlyphs[index], 78 * s, centre);
    p.setPen(QPen(QColor(0, 0, 0, 160), 3 * s));
    p.drawPath(glyph);
    p.fillPath(glyph, gold);
    return image;
}

// A bead seen from above: its faces run from the hole to the rim like the segments of a
// fruit, so they can be counted.
QImage drawBead(int faces, int size)
{
    const qreal s = size / 100.0;
    QImage image = square(size, QImage::Format_RGB32, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(50 * s, 50 * s);
    const qreal radius = 44 * s;

    QRadialGradient body(centre - QPointF(14 * s, 16 * s), radius * 1.5);
    body.setColorAt(0, QColor(205, 130, 70));
    body.setColorAt(0.45, QColor(140, 72, 30));
    body.setColorAt(1, QColor(48, 20, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);

    // Each face bulges a little: a soft light in the middle of its wedge.
    for (int i = 0; i < faces; ++i) {
        const qreal from = 360.0 * i / faces - 90.0;
        const qreal mid = qDegreesToRadians(from + 180.0 / faces);
        const QPointF glow = centre + QPointF(std::cos(mid), std::sin(mid)) * radius * 0.55;
        QRadialGradient light(glow, radius * (faces < 4 ? 0.7 : 0.45));
        light.setColorAt(0, QColor(255, 190, 130, 70));
        light.setColorAt(1, QColor(255, 190, 130, 0));
        QPainterPath wedge;
        wedge.moveTo(centre);
        wedge.arcTo(
            QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -from, -360.0 / faces);
        wedge.closeSubpath();
        p.fillPath(wedge, light);
    }

    // The grooves between the faces, each with a light edge beside it.
    for (int i = 0; i < faces; ++i) {
        const qreal a = qDegreesToRadians(360.0 * i / faces - 90.0);
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF side(-dir.y(), dir.x());
        const QPointF inner = centre + dir * 7 * s;
        const QPointF outer = centre + dir * (radius - 1 * s);
        p.setPen(QPen(QColor(30, 10, 2), 2.2 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(inner, outer);
        p.setPen(QPen(QColor(235, 170, 110, 110), 0.9 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(inner + side * 1.6 * s, outer + side * 1.6 * s);
    }

    // The rough, warty surface of the seed.
    for (int i = 0; i < 140; ++i) {
        const qreal a = i * 2.399963;
        const qreal r = radius * std::sqrt((i + 0.5) / 140.0) * 0.96;
        const QPointF dot = centre + QPointF(std::cos(a), std::sin(a)) * r;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 150, 26));
        p.drawEllipse(dot, 1.2 * s, 1.2 * s);
    }

    p.setBrush(QColor(20, 8, 2));
    p.setPen(QPen(QColor(90, 45, 18), 1 * s));
    p.drawEllipse(centre, 6 * s, 6 * s);
    return image;
}

// The program's icon: a brown bead with five faces inside a golden sun.
QImage drawIcon(int size)
{
    QImage image = square(size, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 64.0;
    const QPointF centre(32 * s, 32 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 170, 30));
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0);
        const qreal b = qDegreesToRadians(i * 30.0 + 15.0);
        const qreal c = qDegreesToRadians(i * 30.0 - 15.0);
        QPolygonF ray;
        ray << centre + QPointF(std::cos(a), std::sin(a)) * 31 * s
            << centre + QPointF(std::cos(b), std::sin(b)) * 21 * s
            << centre + QPointF(std::cos(c), std::sin(c)) * 21 * s;
        p.drawPolygon(ray);
    }
    p.setBrush(QColor(255, 205, 60));
    p.drawEllipse(centre, 23 * s, 23 * s);
    const QImage bead = drawBead(5, qRound(40 * s));
    QImage round(bead.size(), QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::transparent);
    {
        QPainter q(&round);
        q.setRenderHint(QPainter::Antialiasing);
        q.setBrush(QBrush(bead));
        q.setPen(Qt::NoPen);
        q.drawEllipse(QRectF(bead.rect()).adjusted(2 * s, 2 * s, -2 * s, -2 * s));
    }
    p.drawImage(QPointF(12 * s, 12 * s), round);
    return image;
}

bool save(const QImage &image, const QString &path, const char *format)
{
    // Photographs as JPEG at a high quality; the icons as PNG at the smallest size, which is
    // lossless whatever the level (Qt reads a PNG's quality as its compression).
    const int quality = qstrcmp(format, "PNG") == 0 ? 0 : 95;
    const bool ok = image.save(path, format, quality);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    QDir dir(out);
    dir.mkpath(QStringLiteral("signs"));
    dir.mkpath(QStringLiteral("beads"));
    dir.mkpath(QStringLiteral("icons"));
    bool ok = true;
    for (std::size_t i = 0; i < kSunSignCount; ++i)
        ok &= save(drawSign(i, 2 * 200),
            dir.filePath(QStringLiteral("signs/") + fromEngine(sunSignTable()[i].pictureKey)), "JPEG");
    for (int i = 0; i < 15; ++i)
        ok &= save(drawBead(i + 1, 2 * 100), dir.filePath(QStringLiteral("beads/%1.jpg").arg(i)), "JPEG");
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        ok &= save(drawIcon(size), dir.filePath(QStringLiteral("icons/karunel-%1.png").arg(size)), "PNG");
    return ok ? 0 : 1;
}
