#include "look.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>

namespace karunel {

QFont verdana(qreal points, bool bold, bool underline)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont msSansSerif(qreal points)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(false); // stated, so a bold frame around it is not inherited
    font.setUnderline(false);
    return font;
}

void registerFontSubstitutes()
{
    // DejaVu Sans is Verdana's close cousin in widths and x-height.
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
}

void paint(QWidget *widget, const QColor &text, const QColor &background)
{
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void fitToText(QLabel *label)
{
    // Cheaper than adjustSize(), which polishes the label ahead of its window.
    const QFontMetrics metrics = label->fontMetrics();
    const int margin = 2 * label->margin();
    label->resize(metrics.horizontalAdvance(label->text()) + margin + 1, metrics.height() + margin);
}

void paintScrollBars(QAbstractScrollArea *area)
{
    QPalette palette;
    palette.setColor(QPalette::Window, colours::panel);
    palette.setColor(QPalette::Button, colours::silver);
    palette.setColor(QPalette::ButtonText, colours::black);
    area->verticalScrollBar()->setPalette(palette);
    area->horizontalScrollBar()->setPalette(palette);
}

QString labelCaption(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

QIcon programIcon()
{
    // Built once: every window carries it, and reading the pictures is not free.
    static const QIcon icon = [] {
        QIcon sizes;
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            sizes.addFile(QStringLiteral(":/icons/karunel-%1.png").arg(size), QSize(size, size));
        return sizes;
    }();
    return icon;
}

} // namespace karunel

namespace karunel {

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

} // namespace karunel
