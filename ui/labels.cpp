#include "labels.h"

#include "clickable_label.h"
#include "look.h"
#include "pictures.h"

#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace karunel {

void fitToText(QLabel *label)
{
    // Cheaper than adjustSize(), which polishes the label ahead of its window.
    const QFontMetrics metrics = label->fontMetrics();
    const int margin = 2 * label->margin();
    const int height = std::max(metrics.height(), metrics.size(0, label->text()).height());
    label->resize(metrics.horizontalAdvance(label->text()) + margin + 1, height + margin);
}

void keepClearOfTopEdge(QLabel *label)
{
    // As drawn, the tallest Latin letters stay a pixel or more below the top of their line.
    constexpr qreal kClearance = 1;
    const QString firstLine = label->text().section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r'));
    QTextLayout layout(firstLine, label->font(), label);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(label->width());
    layout.endLayout();
    qreal top = 0;
    const QList<QGlyphRun> runs = line.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QList<quint32> glyphs = run.glyphIndexes();
        for (const quint32 glyph : glyphs)
            top = std::min(top, run.rawFont().boundingRect(glyph).top());
    }
    QMargins margins = label->contentsMargins();
    margins.setTop(std::max(0, int(std::ceil(kClearance - (line.ascent() + top)))));
    label->setContentsMargins(margins);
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

QLabel *textLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font, QPoint topLeft)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->move(topLeft);
    fitToText(label);
    return label;
}

QLabel *iconPicture(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setGeometry(rect);
    picture->setPixmap(programIcon().pixmap(32, 32));
    picture->setAccessibleName(QStringLiteral("Karunel"));
    return picture;
}

ClickableLabel *linkLabel(
    QWidget *parent, const QString &name, const QString &caption, const QFont &font, QPoint topLeft)
{
    auto *link = new ClickableLabel(parent);
    link->setObjectName(name);
    link->setText(caption);
    QFont underlined = font;
    underlined.setUnderline(true);
    link->setFont(underlined);
    setTextColour(link, colours::yellow);
    link->move(topLeft);
    link->resize(link->sizeHint());
    return link;
}

void linksLastInTabOrder(QWidget *lastControl, std::initializer_list<QWidget *> links)
{
    QWidget *previous = lastControl;
    for (QWidget *link : links) {
        // Reached by Tab only, so a click does not take the focus from a text box. Given
        // after the text: a label that can take the focus when its text is set lays the text
        // out as an editor would, which costs a window many times its plain drawing.
        link->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(previous, link);
        previous = link;
    }
}

} // namespace karunel
