/*
 * Builds the fixed-size about dialog: an icon, the title with version, a wrapped description, two
 * links that open web pages through the Desktop, the offer text, a rule and an OK button that
 * accepts the dialog. Each control is placed by a twips constant from the table below. The
 * constructor calls buildOffer partway through, and must do so before it sets the tab order, since
 * that reads the two link pointers buildOffer fills. The dialog keeps a reference to the Desktop
 * for the links' handlers, so the Desktop has to outlive it.
 */
#include "about_window.h"

#include "clickable_label.h"
#include "labels.h"
#include "look.h"
#include "pictures.h"
#include "program_info.h"
#include "program_window.h"
#include "twips.h"
#include "web_links.h"

#include <QLabel>
#include <QPushButton>

namespace karunel {

namespace {

constexpr TwipsSize kWindowSize{5610, 3600};
// Where each control sits, in twips.
constexpr TwipsRect kIconPlace{90, 120, 480, 480};
constexpr TwipsPoint kTitleSpot{750, 120};
constexpr TwipsRect kDescriptionPlace{750, 390, 4785, 1215};
constexpr TwipsPoint kHomePageLinkSpot{1485, 1605};
constexpr TwipsRect kOfferPlace{90, 2040, 5445, 675};
constexpr TwipsPoint kOfferLinkSpot{3240, 2715};
constexpr TwipsRect kOkButtonPlace{4275, 3240, 1260, 345};

} // namespace

AboutWindow::AboutWindow(Desktop &desktop, QWidget *parent) : QDialog(parent), m_desktop(desktop)
{
    setUpProgramDialog(this, QStringLiteral("AboutWindow"));
    setFixedSize(pixels(kWindowSize));
    setFont(bodyFont());
    setColours(this, colours::kDarkTeal, colours::kBlack);

    iconLabel = iconPicture(this, QStringLiteral("iconLabel"), pixels(kIconPlace));
    titleLabel = textLabel(
        this, QStringLiteral("titleLabel"), programTitleWithVersion(), verdana(12, true), pixels(kTitleSpot));
    setTextColour(titleLabel, colours::kTeal);

    descriptionLabel =
        placedControl<QLabel>(this, QStringLiteral("descriptionLabel"), pixels(kDescriptionPlace));
    descriptionLabel->setWordWrap(true);
    descriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    descriptionLabel->setText(
        tr("Karunel gives you the benefits of using Rudraksh beads based on astrology and zodiac signs. "
           "These beads are said to have many medicinal and spiritual properties that can help you "
           "overcome many problems in life. All rights to this software are reserved by its publisher."));
    // Fills homePageLink and offerLink, which stay null until this runs; linksLastInTabOrder at
    // the end of the constructor needs both.
    buildOffer();

    // A rule across the whole window, 2 pixels wide.
    rule = placedControl<QWidget>(
        this, QStringLiteral("rule"), QRect(twips(-60), twips(3150) - 1, twips(7200) - twips(-60), 2));
    setColours(rule, colours::kRule, colours::kRule);
    rule->setAccessibleName(tr("Rule"));

    okButton = placedControl<QPushButton>(this, QStringLiteral("okButton"), pixels(kOkButtonPlace), tr("OK"));
    okButton->setFont(boldBodyFont());
    setColours(okButton, colours::kBlack, colours::kSilver);
    // The default and the cancel button: Enter and Esc press it.
    okButton->setDefault(true);
    // Pressing OK ends a modal exec with QDialog::Accepted.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    okButton->setFocus();
    linksLastInTabOrder(okButton, {homePageLink, offerLink});
}

// The links to the publisher's home page and to the offer, and the offer itself.
void AboutWindow::buildOffer()
{
    homePageLink = linkLabel(this, QStringLiteral("homePageLink"),
        tr("Click here to visit %1").arg(mainSiteHost()), bodyFont(), pixels(kHomePageLinkSpot));
    // The lambda reads m_desktop when the link is clicked, so the Desktop passed to the
    // constructor must still exist then.
    connect(homePageLink, &ClickableLabel::clicked, this, [this] { openHomePage(m_desktop); });
    homePageLink->setAccessibleDescription(tr("Opens the publisher's home page in your browser"));

    offerLabel = placedControl<QLabel>(this, QStringLiteral("offerLabel"), pixels(kOfferPlace));
    offerLabel->setWordWrap(true);
    offerLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    offerLabel->setFont(boldBodyFont());
    setTextColour(offerLabel, colours::kWhite);
    offerLabel->setText(fullBrandOfferText(false));

    offerLink = linkLabel(this, QStringLiteral("offerLink"), tr("Click here for more details"), bodyFont(),
        pixels(kOfferLinkSpot));
    // A longer caption (Hindi) ends where the offer's text does, clear of the window's edge.
    const int offerRight = offerLabel->geometry().right();
    // QRect::right() is x + width - 1, so the move makes the link's right edge equal the offer's:
    // with offerRight 400 and a 150-pixel link, x becomes 251 and right() is 400 again. A link
    // that already fits stays where kOfferLinkSpot put it.
    if (offerLink->geometry().right() > offerRight)
        offerLink->move(offerRight + 1 - offerLink->width(), offerLink->y());
    connect(offerLink, &ClickableLabel::clicked, this, [this] { openFullBrandPage(m_desktop); });
    offerLink->setAccessibleDescription(tr("Opens the offer in your browser"));
}

} // namespace karunel
