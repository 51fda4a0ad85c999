#include "clickable_label.h"

#include <QAccessibleWidget>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace karunel {
namespace {

// A link for assistive technology: its text as its name, and a press action that does
// what a click does.
class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(ClickableLabel *label) : QAccessibleWidget(label, QAccessible::Link) { }

    QString text(QAccessible::Text t) const override
    {
        QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return static_cast<ClickableLabel *>(widget())->text();
        return own;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<ClickableLabel *>(widget())->click();
    }
};

QAccessibleInterface *linkFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("karunel::ClickableLabel") && object && object->isWidgetType())
        return new AccessibleLink(static_cast<ClickableLabel *>(object));
    return nullptr;
}

// A line's underline: its middle below the baseline, and its thickness.
struct Underline {
    qreal depth = 0;
    qreal thickness = 0;
};

// Where a line of a link is underlined. As deep as the deepest of its fonts would draw it (a
// painter's rule: the font's underline position rounded down a whole pixel, kept within the
// font's descent). Where the line carries vowel signs or other marks below its letters, as
// Hindi does, such a font's underline would cut through them: there it goes a pixel below
// the lowest of the line's glyphs.
Underline underlineOf(const QTextLine &line, QStringView text)
{
    Underline underline;
    qreal lowestInk = 0;
    const QList<QGlyphRun> runs = line.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QRawFont font = run.rawFont();
        const qreal position = font.underlinePosition();
        qreal depth = std::ceil(position) + 0.5;
        if (position <= font.descent())
            depth = std::min(depth, font.descent() - 0.5);
        underline.depth = std::max(underline.depth, depth);
        underline.thickness = std::max(underline.thickness, font.lineThickness());
        const QList<quint32> glyphs = run.glyphIndexes();
        for (const quint32 glyph : glyphs)
            lowestInk = std::max(lowestInk, font.boundingRect(glyph).bottom());
    }
    const QStringView shown = text.mid(line.textStart(), line.textLength());
    const bool marked = std::any_of(shown.begin(), shown.end(), [](QChar c) {
        return c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining;
    });
    if (marked)
        underline.depth = std::max(underline.depth, lowestInk + 1 + underline.thickness / 2);
    return underline;
}

// Lays the text out as a painter lays out text in a box: wrapped to the box's width when asked,
// the font's leading between lines, each line on a whole pixel, no line begun below the box.
// A link's lines get their underlines, and a line whose underline reaches below it keeps the
// next line a pixel clear of it. Returns the height of the lines.
qreal layOutLines(
    QTextLayout &layout, bool underlined, QList<Underline> &underlines, qreal width, bool wrap, qreal boxHeight)
{
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(layout.font()).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? std::max<qreal>(0, width) : qreal(0x01000000));
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        if (underlined) {
            const Underline underline = underlineOf(line, layout.text());
            underlines << underline;
            // Below the line, and a pixel clear of the next one.
            const qreal below = underline.depth + underline.thickness / 2 - line.descent();
            if (below > 0)
                height += std::ceil(below + 1);
        }
        if (height >= boxHeight)
            break;
    }
    layout.endLayout();
    return height;
}

// A link's font without its underline, which is drawn line by line.
QFont withoutUnderline(QFont font)
{
    font.setUnderline(false);
    return font;
}

} // namespace

void ClickableLabel::installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(linkFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

ClickableLabel::ClickableLabel(QWidget *parent) : QWidget(parent)
{
    installAccessibility();
    setCursor(Qt::PointingHandCursor);
    // Laid out as a label: its size is set by its window.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ClickableLabel::setText(const QString &text)
{
    m_text = text;
    holdText();
    update();
}

void ClickableLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void ClickableLabel::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    holdText();
    update();
}

QSize ClickableLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    QTextLayout layout(m_text, withoutUnderline(font()), this);
    QList<Underline> underlines;
    const qreal height = layOutLines(layout, font().underline(), underlines, 0, false, QWIDGETSIZE_MAX);
    return {metrics.horizontalAdvance(m_text) + 1, std::max(metrics.height(), int(std::ceil(height)))};
}

int ClickableLabel::heightForWidth(int width) const
{
    QTextLayout layout(m_text, withoutUnderline(font()), this);
    QList<Underline> underlines;
    return int(
        std::ceil(layOutLines(layout, font().underline(), underlines, width, m_wordWrap, QWIDGETSIZE_MAX)));
}

void ClickableLabel::holdText()
{
    const int needed = heightForWidth(contentsRect().width()) + height() - contentsRect().height();
    if (needed > height())
        resize(width(), needed);
}

void ClickableLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    holdText();
}

void ClickableLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        holdText();
}

void ClickableLabel::mousePressEvent(QMouseEvent *event) { m_pressed = event->button() == Qt::LeftButton; }

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool isClick =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (isClick)
        emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            emit clicked();
        event->accept(); // not passed on: a dialog's default button stays unpressed
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ClickableLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Laid out and drawn as a painter draws text in a box, the lines centred or aligned as
    // asked; and each line of a link underlined on its own.
    const QRectF box = contentsRect();
    const Qt::Alignment alignment = QStyle::visualAlignment(Qt::LeftToRight, m_alignment);
    QTextLayout layout(m_text, withoutUnderline(font()), this);
    QList<Underline> underlines;
    const qreal height =
        layOutLines(layout, font().underline(), underlines, box.width(), m_wordWrap, box.height());
    qreal top = 0;
    if (alignment & Qt::AlignBottom)
        top = box.height() - height;
    else if (alignment & Qt::AlignVCenter)
        top = (box.height() - height) / 2;
    QPen pen(palette().brush(foregroundRole()), painter.pen().widthF());
    painter.setPen(pen);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal advance = line.horizontalAdvance();
        qreal left = 0;
        if (alignment & Qt::AlignRight)
            left = box.width() - advance;
        else if (alignment & Qt::AlignHCenter)
            left = (box.width() - advance) / 2;
        const QPointF origin(box.x() + left, box.y() + top);
        line.draw(&painter, origin);
        if (i >= underlines.size())
            continue;
        const Underline &underline = underlines[i];
        const qreal y = origin.y() + line.y() + line.ascent() + underline.depth;
        QPen rule = pen;
        rule.setWidthF(underline.thickness);
        rule.setCapStyle(Qt::FlatCap);
        painter.setPen(rule);
        painter.drawLine(QLineF(std::floor(origin.x() + line.x()), y,
            std::floor(origin.x() + line.x() + line.naturalTextWidth()), y));
        painter.setPen(pen);
    }
    if (!hasFocus())
        return;
    // A dotted frame in the link's own colour, which shows on any background it is drawn on.
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace karunel
