#include "clickable_label.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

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
    update();
}

QSize ClickableLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(m_text) + 1, metrics.height()};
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
    const int flags = int(QStyle::visualAlignment(layoutDirection(), m_alignment))
        | (m_wordWrap ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), m_text, foregroundRole());
    if (!hasFocus())
        return;
    // A dotted frame in the link's own colour, which shows on any background it is drawn on.
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace karunel
