/*
 * Builds the always-on-top closing window: a title, an appeal picked at random, a forum button, an
 * Exit button, a refer-a-friend form and a group advertising more programs with a link. The
 * constructor builds the three parts first and then sets the tab order, which needs every control
 * in place. The form's boxes carry their placeholder as real text: eventFilter empties a box that
 * still shows it on focus in, puts it back when the box is left blank, and keeps spaces out of the
 * email boxes. referFriend sends the boxes' texts through textOf; closing the window emits closed,
 * while Exit emits exitRequested.
 */
#include "closing_screen.h"

#include "clickable_label.h"
#include "desktop.h"
#include "labels.h"
#include "look.h"
#include "pictures.h"
#include "program_info.h"
#include "program_window.h"
#include "referral.h"
#include "twips.h"
#include "web_links.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace karunel {
namespace {

constexpr TwipsSize kWindowSize{11115, 4725};
// Where each control sits, in twips.
constexpr TwipsRect kIconPlace{360, 217, 480, 480};
constexpr TwipsPoint kTitleSpot{1080, 240};
constexpr TwipsRect kAppealPlace{120, 840, 6975, 1095};
constexpr TwipsRect kVisitForumButtonPlace{30, 2040, 7185, 555};
constexpr TwipsRect kExitButtonPlace{6000, 2760, 1245, 375};
constexpr TwipsRect kReferralGroupPlace{120, 3240, 7065, 1455};
// In the refer-a-friend group. The message box lies below the group's lower edge, so it is
// never seen; only the Tab key reaches it.
constexpr TwipsRect kNameEditPlace{85, 360, 3375, 285};
constexpr TwipsRect kEmailEditPlace{3600, 360, 3375, 285};
constexpr TwipsRect kFriendNameEditPlace{85, 720, 3375, 285};
constexpr TwipsRect kFriendEmailEditPlace{3600, 720, 3375, 285};
constexpr TwipsRect kReferButtonPlace{1920, 1080, 3375, 285};
constexpr TwipsRect kMessageEditPlace{4800, 3600, 1815, 495};
constexpr TwipsRect kProgramsGroupPlace{7320, 120, 3735, 4575};
// In the programs group.
constexpr TwipsRect kProgramsLabelPlace{120, 360, 3495, 3855};
constexpr TwipsPoint kVisitProgramsLinkSpot{75, 4250};

// A group box with a bold caption; the same setting serves both groups on this screen.
QGroupBox *navyGroup(QWidget *parent, const QString &name, const QString &caption, const QRect &rect)
{
    auto *frame = placedControl<QGroupBox>(parent, name, rect, caption);
    frame->setFont(verdana(9.75, true));
    setColours(frame, colours::kWhite, colours::kNavy);
    return frame;
}

QLineEdit *formBox(QWidget *parent, const QString &name, FormField field, const QRect &rect)
{
    // The placeholder goes in as the box's real text, not as a Qt placeholder, which is why
    // eventFilter compares and swaps text.
    auto *box = placedControl<QLineEdit>(parent, name, rect, placeholder(field));
    setColours(box, colours::kBlack, colours::kWhite);
    box->setAutoFillBackground(false);
    return box;
}

} // namespace

// The texts are built once, on the first call; the host read on later calls is not used. The count
// of four must match the draw in buildAppeal.
const std::array<QString, 4> &ClosingScreen::appeals()
{
    const QString forum = mainSiteHost();
    static const std::array<QString, 4> texts{
        tr("Programs like this one can only be created and maintained with your support. "
           "The best way to support us is to visit %1 regularly and take part in its "
           "discussions and activities.")
            .arg(forum),
        tr("Please visit %1 regularly and support it by joining its discussions and "
           "activities. Without such visits we cannot support and maintain programs like "
           "this one.")
            .arg(forum),
        tr("%1 is a free online discussion forum on astrology, tarot and other esoteric "
           "subjects. To help us develop and maintain this software, please visit it "
           "regularly.")
            .arg(forum),
        tr("%1 needs your help! Visiting it regularly and taking part in its discussions "
           "and activities helps us maintain this software and develop many more programs.")
            .arg(forum),
    };
    return texts;
}

ClosingScreen::ClosingScreen(Desktop &desktop, QWidget *parent) : QWidget(parent), m_desktop(desktop)
{
    setUpProgramWindow(this, QStringLiteral("ClosingScreen"), Qt::WindowStaysOnTopHint);
    // Wayland lets no client keep a window on top or show one without the focus: there the
    // screen takes the focus as it comes up, which brings it to the front.
    if (!onWayland())
        setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(pixels(kWindowSize));
    setFont(msSansSerif(8));
    setColours(this, colours::kBlack, colours::kWhite);

    buildAppeal();
    buildReferralForm();
    buildProgramsGroup();

    // Tab runs Exit, the forum button, the name box, the refer button, the email box, the friend's
    // email, the friend's name, then the hidden message box and finally the programs link; it does
    // not follow the boxes' places on screen.
    setTabOrder(exitButton, visitForumButton);
    setTabOrder(visitForumButton, nameEdit);
    setTabOrder(nameEdit, referButton);
    setTabOrder(referButton, emailEdit);
    setTabOrder(emailEdit, friendEmailEdit);
    setTabOrder(friendEmailEdit, friendNameEdit);
    setTabOrder(friendNameEdit, messageEdit);
    linksLastInTabOrder(messageEdit, {visitProgramsLink});
    exitButton->setFocus();
}

void ClosingScreen::buildAppeal()
{
    iconLabel = iconPicture(this, QStringLiteral("iconLabel"), pixels(kIconPlace));
    titleLabel = textLabel(
        this, QStringLiteral("titleLabel"), programTitleWithVersion(), msSansSerif(18), pixels(kTitleSpot));

    // The appeal is drawn when the screen loads and stays for the rest of the run.
    m_desktop.seedRandom();
    // The fraction is scaled by 4 and truncated: 0.62 gives 2.48, so the third appeal; should
    // randomFraction return 1, the min below turns index 4 into 3 instead of reading past the
    // array.
    const auto drawn = static_cast<std::size_t>(m_desktop.randomFraction() * 4);
    appealLabel = placedControl<QLabel>(
        this, QStringLiteral("appealLabel"), pixels(kAppealPlace), appeals()[std::min<std::size_t>(drawn, 3)]);
    appealLabel->setFont(verdana(9.75, true));
    appealLabel->setWordWrap(true);
    appealLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    visitForumButton = new QPushButton(tr("Click here to visit %1 now!").arg(mainSiteHost()), this);
    visitForumButton->setObjectName(QStringLiteral("visitForumButton"));
    // Checkable, so a click first ticks the button and then emits clicked; untickAndVisitHomePage
    // relies on seeing it ticked.
    visitForumButton->setCheckable(true);
    visitForumButton->setGeometry(pixels(kVisitForumButtonPlace));
    visitForumButton->setFont(verdana(14.25));
    visitForumButton->setCursor(Qt::PointingHandCursor);
    QPalette checkPalette = visitForumButton->palette();
    checkPalette.setColor(QPalette::ButtonText, colours::kBlue);
    visitForumButton->setPalette(checkPalette);
    connect(visitForumButton, &QPushButton::clicked, this, &ClosingScreen::untickAndVisitHomePage);
    visitForumButton->setAccessibleDescription(tr("Opens the forum in your browser"));

    exitButton =
        placedControl<QPushButton>(this, QStringLiteral("exitButton"), pixels(kExitButtonPlace), tr("E&xit"));
    connect(exitButton, &QPushButton::clicked, this, &ClosingScreen::exitRequested);
    // The Quit key sequence goes through the button's click, so it emits exitRequested exactly as
    // a mouse click does.
    addShortcut(this, QKeySequence::Quit, [this] { exitButton->click(); });
}

void ClosingScreen::buildReferralForm()
{
    referralGroup =
        navyGroup(this, QStringLiteral("referralGroup"), tr("Refer A Friend"), pixels(kReferralGroupPlace));
    const QFont boxFont = msSansSerif(8);
    nameEdit = formBox(referralGroup, QStringLiteral("nameEdit"), FormField::Name, pixels(kNameEditPlace));
    emailEdit = formBox(referralGroup, QStringLiteral("emailEdit"), FormField::Email, pixels(kEmailEditPlace));
    friendNameEdit = formBox(
        referralGroup, QStringLiteral("friendNameEdit"), FormField::FriendName, pixels(kFriendNameEditPlace));
    friendEmailEdit = formBox(referralGroup, QStringLiteral("friendEmailEdit"), FormField::FriendEmail,
        pixels(kFriendEmailEditPlace));
    for (QLineEdit *box : {nameEdit, emailEdit, friendNameEdit, friendEmailEdit}) {
        box->setFont(boxFont);
        box->setAccessibleName(box->text()); // the placeholder says what goes in
    }

    referButton = placedControl<QPushButton>(
        referralGroup, QStringLiteral("referButton"), pixels(kReferButtonPlace), tr("Refer A Friend &Now"));
    referButton->setFont(boldBodyFont());
    setColours(referButton, colours::kBlack, colours::kSilver);
    connect(referButton, &QPushButton::clicked, this, &ClosingScreen::referFriend);

    // Below the frame's lower edge, so never seen; only the Tab key reaches it.
    messageEdit = placedControl<QPlainTextEdit>(referralGroup, QStringLiteral("messageEdit"),
        pixels(kMessageEditPlace), placeholder(FormField::Message) + QStringLiteral("\r\n"));
    messageEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box instead of inserting a tab character; the box is reached only by Tab, so
    // without this Tab would keep the focus in it.
    messageEdit->setTabChangesFocus(true);
    messageEdit->setAccessibleName(placeholder(FormField::Message));

    // The filter's helpers treat messageEdit as the multi-line box and every other watched object
    // as a QLineEdit, so only these five may be filtered.
    for (QWidget *box :
        std::initializer_list<QWidget *>{nameEdit, emailEdit, friendNameEdit, friendEmailEdit, messageEdit})
        box->installEventFilter(this);
    // Screen readers announce each group by its caption.
    referralGroup->setAccessibleName(referralGroup->title());
}

void ClosingScreen::buildProgramsGroup()
{
    programsGroup = navyGroup(
        this, QStringLiteral("programsGroup"), tr("Download More Programs"), pixels(kProgramsGroupPlace));
    programsLabel =
        placedControl<QLabel>(programsGroup, QStringLiteral("programsLabel"), pixels(kProgramsLabelPlace));
    programsLabel->setFont(verdana(9));
    programsLabel->setWordWrap(true);
    programsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    programsLabel->setText(
        tr("If you have enjoyed Karunel, you will enjoy our other programs too. What began as a single "
           "program has grown into a large collection covering astrology, psychic subjects, tarot, "
           "numerology and the occult. Every one of them is simple to use, fun and informative. Try them "
           "for yourself, and share the experience with your friends and family."));

    visitProgramsLink = linkLabel(programsGroup, QStringLiteral("visitProgramsLink"),
        tr("Visit our programs page now"), verdana(9, true), pixels(kVisitProgramsLinkSpot));
    connect(visitProgramsLink, &ClickableLabel::clicked, this, [this] { openCataloguePage(m_desktop); });
    visitProgramsLink->setAccessibleDescription(tr("Opens the list of programs in your browser"));
    programsGroup->setAccessibleName(programsGroup->title());
}

void ClosingScreen::untickAndVisitHomePage()
{
    // A click that leaves the button unticked opens nothing; otherwise the tick is cleared first,
    // so the next click ticks it again and opens the page again.
    if (!visitForumButton->isChecked())
        return;
    visitForumButton->setChecked(false);
    openHomePage(m_desktop);
}

void ClosingScreen::referFriend()
{
    // Each box's current text is sent as it stands, so a box the user never filled sends its
    // placeholder text.
    submitReferralForm(m_desktop,
        {nameEdit->text(), emailEdit->text(), textOf(messageEdit), friendNameEdit->text(),
            friendEmailEdit->text()});
}

void ClosingScreen::closeEvent(QCloseEvent *event)
{
    // The close always goes ahead; whatever should follow is left to the receiver of closed.
    event->accept();
    emit closed();
}

// Anything other than the four line edits gets the message placeholder.
QString ClosingScreen::placeholderOf(const QObject *box) const
{
    if (box == nameEdit)
        return placeholder(FormField::Name);
    if (box == emailEdit)
        return placeholder(FormField::Email);
    if (box == friendNameEdit)
        return placeholder(FormField::FriendName);
    if (box == friendEmailEdit)
        return placeholder(FormField::FriendEmail);
    return placeholder(FormField::Message);
}

QString ClosingScreen::textOf(const QObject *box) const
{
    // A multi-line box writes its line breaks CR LF.
    if (box == messageEdit)
        return messageEdit->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    // Any box other than messageEdit is taken to be a QLineEdit without a check.
    return static_cast<const QLineEdit *>(box)->text();
}

void ClosingScreen::setTextOf(QObject *box, const QString &text)
{
    if (box == messageEdit)
        messageEdit->setPlainText(text);
    else
        static_cast<QLineEdit *>(box)->setText(text);
}

bool ClosingScreen::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // A box that, after trimSpaces, still holds its placeholder is emptied as the user enters
        // it; typed text is left alone.
        if (trimSpaces(textOf(watched)) == placeholderOf(watched))
            setTextOf(watched, QString());
        break;
    case QEvent::FocusOut:
        // Leaving a box empty after trimSpaces puts its placeholder back, so the form never shows
        // a blank box.
        if (trimSpaces(textOf(watched)).isEmpty())
            setTextOf(watched, placeholderOf(watched));
        break;
    case QEvent::KeyPress:
        // Only a key whose text is exactly one space is caught, and only in the two email boxes;
        // returning true swallows it so nothing is typed, after the warning is shown.
        if ((watched == emailEdit || watched == friendEmailEdit)
            && static_cast<QKeyEvent *>(event)->text() == QLatin1String(" ")) {
            m_desktop.showMessage(tr("Email Address Cannot Contain Space"), MessageIcon::Stop);
            static_cast<QWidget *>(watched)->setFocus();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace karunel
