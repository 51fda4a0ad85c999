#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <utility>

class QFont;
class QLabel;
class QWidget;

namespace karunel {

class ClickableLabel;
class Desktop;

// A link's page: one of the link operations of web_links.h.
using OpenPage = void (*)(Desktop &);

// A new control on its parent, named (its object name, by which tests and assistive
// technology find it) and placed; what comes before the parent goes to its constructor.
template <typename Control, typename... Arguments>
Control *placedControl(QWidget *parent, const QString &name, const QRect &rect, Arguments &&...arguments)
{
    auto *control = new Control(std::forward<Arguments>(arguments)..., parent);
    control->setObjectName(name);
    control->setGeometry(rect);
    return control;
}

// Sizes a one-line label to its text, as a label that sizes itself would be: as tall as the
// line its text takes, which in another script can be taller than the font's own.
void fitToText(QLabel *label);

// Pads a label's top so that the first line of its text keeps a pixel clear of the top edge,
// as a line of Latin letters does by itself: Hindi's head line and the signs above it reach
// higher.
void keepClearOfTopEdge(QLabel *label);

// A caption as a label shows it: "&&" is one "&", and a single "&" marks a mnemonic,
// which a label does not draw.
QString labelCaption(const QString &caption);

// A label with its name, font and text, at its place and sized to its text.
QLabel *textLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font, QPoint topLeft);

// The program's icon, 32 by 32, in a box of its own at the given place.
QLabel *iconPicture(QWidget *parent, const QString &name, const QRect &rect);

// A label drawn as a web link: yellow, underlined, a hand-shaped pointer, sized to its text.
ClickableLabel *linkLabel(
    QWidget *parent, const QString &name, const QString &caption, const QFont &font, QPoint topLeft);

// The link to the forum across the top of the main and result windows: bold, underlined
// teal text, centred, at least one line tall; a click, Enter or Space opens the forum.
ClickableLabel *forumBanner(QWidget *parent, Desktop &desktop, const QString &text, const QRect &rect,
    bool wrap, const QString &description);

// An offer as the main and result windows show it: bold, underlined teal text, centred and
// wrapped, on opaque black; a click, Enter or Space opens its page.
ClickableLabel *promotionLabel(QWidget *parent, Desktop &desktop, const QString &name, const QString &text,
    const QRect &rect, OpenPage openPage, const QString &description);

// The offer to brand this program fully, worded alike in every window; where the offer
// itself is the link, it ends by inviting a click.
QString fullBrandOfferText(bool invitingAClick);

// The window's links take the focus after its other controls, in the order given: Tab from
// the last control reaches them, and the chain before that control stays as it was. Called
// once the links' texts are set.
void linksLastInTabOrder(QWidget *lastControl, std::initializer_list<QWidget *> links);

} // namespace karunel
