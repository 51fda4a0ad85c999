#include "labels.h"

#include "clickable_label.h"
#include "look.h"
#include "pictures.h"
#include "web_links.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace karunel {
namespace {

// Text in the Latin script, which the program's own fonts draw with their own lines; text in
// another script comes from a font whose lines may be taller.
bool isLatin(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Latin || script == QChar::Script_Common
            || script == QChar::Script_Inherited;
    });
}

// The padding that keeps the first line of a label's text a pixel clear of its top edge, as
// the tallest Latin letters are by themselves.
int topPadding(const QLabel &label)
{
    const QString firstLine = label.text().section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r'));
    if (isLatin(firstLine))
        return 0;
    QTextLayout layout(firstLine, label.font(), &label);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(label.width());
    layout.endLayout();
    qreal top = 0;
    const QList<QGlyphRun> runs = line.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QList<quint32> glyphs = run.glyphIndexes();
        for (const quint32 glyph : glyphs)
            top = std::min(top, run.rawFont().boundingRect(glyph).top());
    }
    constexpr qreal kClearance = 1;
    return std::max(0, int(std::ceil(kClearance - (line.ascent() + top))));
}

} // namespace

void fitToText(QLabel *label)
{
    // Cheaper than adjustSize(), which polishes the label ahead of its window.
    const QFontMetrics metrics = label->fontMetrics();
    const int margin = 2 * label->margin();
    const QString text = label->text();
    const int height =
        isLatin(text) ? metrics.height() : std::max(metrics.height(), metrics.size(0, text).height());
    label->resize(metrics.horizontalAdvance(text) + margin + 1, height + margin);
}

void keepClearOfTopEdge(QLabel *label)
{
    QMargins margins = label->contentsMargins();
    margins.setTop(topPadding(*label));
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
    setTextColour(link, colours::kYellow);
    link->move(topLeft);
    link->resize(link->sizeHint());
    return link;
}

ClickableLabel *forumBanner(QWidget *parent, Desktop &desktop, const QString &text, const QRect &rect,
    bool wrap, const QString &description)
{
    auto *link = new ClickableLabel(parent);
    link->setObjectName(QStringLiteral("forumLink"));
    link->setText(text);
    link->setFont(verdana(8.25, true, true));
    link->setWordWrap(wrap);
    link->setAlignment(Qt::AlignCenter);
    link->setGeometry(rect.adjusted(0, 0, 0, std::max(0, link->sizeHint().height() - rect.height())));
    setTextColour(link, colours::kTeal);
    QObject::connect(link, &ClickableLabel::clicked, link, [&desktop] { openHomePage(desktop); });
    link->setAccessibleDescription(description);
    return link;
}

ClickableLabel *promotionLabel(QWidget *parent, Desktop &desktop, const QString &name, const QString &text,
    const QRect &rect, OpenPage openPage, const QString &description)
{
    auto *offer = new ClickableLabel(parent);
    offer->setObjectName(name);
    offer->setText(text);
    offer->setGeometry(rect);
    offer->setFont(verdana(8.25, true, true));
    offer->setAlignment(Qt::AlignCenter);
    offer->setWordWrap(true);
    setColours(offer, colours::kTeal, colours::kBlack);
    QObject::connect(offer, &ClickableLabel::clicked, offer, [&desktop, openPage] { openPage(desktop); });
    offer->setAccessibleDescription(description);
    return offer;
}

QString fullBrandOfferText(bool invitingAClick)
{
    QString text = QCoreApplication::translate("karunel::Offers",
        "Home Business Opportunity. Start your own Internet business and make money online. Get this "
        "software fully branded for your website.");
    if (invitingAClick)
        text +=
            QLatin1Char(' ') + QCoreApplication::translate("karunel::Offers", "Click here for more details.");
    return text;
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
