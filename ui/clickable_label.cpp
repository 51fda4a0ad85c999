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
    const QStringView shown = text.mid(line.textStart(), line.textLength());
    const bool marked = std::any_of(shown.begin(), shown.end(), [](QChar c) {
        return c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining;
    });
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
        if (!marked)
            continue;
        const QList<quint32> glyphs = run.glyphIndexes();
        for (const quint32 glyph : glyphs)
            lowestInk = std::max(lowestInk, font.boundingRect(glyph).bottom());
    }
    if (marked)
        underline.depth = std::max(underline.depth, lowestInk + 1 + underline.thickness / 2);
    return underline;
}

} // namespace

// The label's text laid out as a painter lays out text in a box: wrapped to the box's width
// when asked, the font's leading between lines, each line on a whole pixel. A link's lines
// get their underlines, and a line whose underline reaches below it keeps the next line a
// pixel clear of it.
struct ClickableLabel::Lines {
    Lines(const ClickableLabel &label, int width, bool wrap);

    QTextLayout layout;
    QList<Underline> underlines;
    qreal height = 0;
    int width;
    bool wrap;
};

ClickableLabel::Lines::Lines(const ClickableLabel &label, int width, bool wrap)
    : layout(label.m_text, label.font(), &label), width(width), wrap(wrap)
{
    const bool underlined = layout.font().underline();
    QFont plain = layout.font();
    plain.setUnderline(false); // the underlines are drawn line by line
    layout.setFont(plain);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(plain, &label).leading();
    height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? std::max(0, width) : qreal(0x01000000));
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        if (!underlined)
            continue;
        const Underline underline = underlineOf(line, layout.text());
        underlines << underline;
        const qreal below = underline.depth + underline.thickness / 2 - line.descent();
        if (below > 0)
            height += std::ceil(below + 1);
    }
    layout.endLayout();
}

const ClickableLabel::Lines &ClickableLabel::lines(int width) const
{
    if (!m_lines || m_lines->width != width || m_lines->wrap != m_wordWrap)
        m_lines = std::make_unique<Lines>(*this, width, m_wordWrap);
    return *m_lines;
}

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

ClickableLabel::~ClickableLabel() = default;

void ClickableLabel::setText(const QString &text)
{
    m_text = text;
    m_lines.reset();
    if (isVisible())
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
    m_lines.reset();
    if (isVisible())
        holdText();
    update();
}

QSize ClickableLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int height = int(std::ceil(Lines(*this, 0, false).height));
    return {metrics.horizontalAdvance(m_text) + 1, std::max(metrics.height(), height)};
}

int ClickableLabel::heightForWidth(int width) const { return int(std::ceil(lines(width).height)); }

void ClickableLabel::holdText()
{
    const int needed = heightForWidth(contentsRect().width()) + height() - contentsRect().height();
    if (needed > height())
        resize(width(), needed);
}

void ClickableLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        holdText();
}

void ClickableLabel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    holdText();
}

void ClickableLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    m_lines.reset();
    if (isVisible())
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
    const Lines &laidOut = lines(int(box.width()));
    qreal top = 0;
    if (alignment & Qt::AlignBottom)
        top = box.height() - laidOut.height;
    else if (alignment & Qt::AlignVCenter)
        top = (box.height() - laidOut.height) / 2;
    QPen pen(palette().brush(foregroundRole()), painter.pen().widthF());
    painter.setPen(pen);
    for (int i = 0; i < laidOut.layout.lineCount(); ++i) {
        const QTextLine line = laidOut.layout.lineAt(i);
        const qreal advance = line.horizontalAdvance();
        qreal left = 0;
        if (alignment & Qt::AlignRight)
            left = box.width() - advance;
        else if (alignment & Qt::AlignHCenter)
            left = (box.width() - advance) / 2;
        const QPointF origin(box.x() + left, box.y() + top);
        line.draw(&painter, origin);
        if (i >= laidOut.underlines.size())
            continue;
        const Underline &underline = laidOut.underlines[i];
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
