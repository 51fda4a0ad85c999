#include "about_window.h"

#include "clickable_label.h"
#include "labels.h"
#include "look.h"
#include "pictures.h"
#include "program_info.h"
#include "twips.h"
#include "web_links.h"

#include <QLabel>
#include <QPushButton>

namespace karunel {

AboutWindow::AboutWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(programTitleWithVersion());
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twips(5610), twips(3600));
    setFont(verdana(8.25));
    setColours(this, colours::kDarkTeal, colours::kBlack);

    picIcon = iconPicture(this, QStringLiteral("picIcon"), twipsRect(90, 120, 480, 480));
    Label2 = textLabel(this, QStringLiteral("Label2"), programTitleWithVersion(), verdana(12, true),
        QPoint(twips(750), twips(120)));
    setTextColour(Label2, colours::kTeal);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(750, 390, 4785, 1215));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setText(
        tr("Karunel gives you the benefits of using Rudraksh beads based on astrology and zodiac signs. "
           "These beads are said to have many medicinal and spiritual properties that can help you "
           "overcome many problems in life. All rights to this software are reserved by its publisher."));

    lblHomePage = linkLabel(this, QStringLiteral("lblHomePage"),
        tr("Click here to visit %1").arg(mainSiteHost()), verdana(8.25), QPoint(twips(1485), twips(1605)));
    connect(lblHomePage, &ClickableLabel::clicked, this, [] { openHomePage(); });
    lblHomePage->setAccessibleDescription(tr("Opens the publisher's home page in your browser"));

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(twipsRect(90, 2040, 5445, 675));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setFont(verdana(8.25, true));
    setTextColour(Label3, colours::kWhite);
    Label3->setText(tr("Home Business Opportunity. Start your own Internet business and make "
                       "money online. Get this software fully branded for your website."));

    lblCoBrand = linkLabel(this, QStringLiteral("lblCoBrand"), tr("Click here for more details"), verdana(8.25),
        QPoint(twips(3240), twips(2715)));
    connect(lblCoBrand, &ClickableLabel::clicked, this, [] { openFullBrandPage(); });
    lblCoBrand->setAccessibleDescription(tr("Opens the offer in your browser"));

    // A rule across the whole window, 2 pixels wide.
    Line2 = new QWidget(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setGeometry(twips(-60), twips(3150) - 1, twips(7200) - twips(-60), 2);
    setColours(Line2, colours::kRule, colours::kRule);
    Line2->setAccessibleName(tr("Rule"));

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(4275, 3240, 1260, 345));
    cmdOK->setFont(verdana(8.25, true));
    setColours(cmdOK, colours::kBlack, colours::kSilver);
    // The default and the cancel button: Enter and Esc press it.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    cmdOK->setFocus();
    linksLastInTabOrder(cmdOK, {lblHomePage, lblCoBrand});
}

} // namespace karunel
