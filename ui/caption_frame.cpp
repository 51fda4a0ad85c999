/*
 * Paints a thin two-tone border whose top edge drops to the middle of the caption's line, with the
 * caption drawn over a patch of window colour so the border breaks behind it; setCaption stores
 * text, font and colour and schedules a repaint.
 */
#include "caption_frame.h"

#include <QPainter>

namespace karunel {

CaptionFrame::CaptionFrame(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void CaptionFrame::setCaption(const QString &caption, const QFont &font, const QColor &colour)
{
    m_caption = caption;
    m_captionFont = font;
    m_captionColour = colour;
    update();
}

void CaptionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(m_captionFont);
    // The border runs through the middle of the caption's line.
    const int top = m_caption.isEmpty() ? 0 : metrics.height() / 2;
    // drawRect with a one-pixel pen covers one pixel past the rectangle's right and bottom, so -1
    // keeps both lines inside the widget.
    const QRect border = rect().adjusted(0, top, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(border);
    painter.setPen(palette().color(QPalette::Midlight));
    painter.drawRect(border.adjusted(1, 1, -1, -1));
    if (m_caption.isEmpty())
        return;
    const int width = metrics.horizontalAdvance(m_caption);
    const QRect text(8, 0, width + 4, metrics.height());
    painter.fillRect(text, palette().color(QPalette::Window));
    painter.setFont(m_captionFont);
    painter.setPen(m_captionColour);
    painter.drawText(text, Qt::AlignCenter, m_caption);
}

} // namespace karunel
