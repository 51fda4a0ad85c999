#include "closing_screen.h"

#include "clickable_label.h"
#include "desktop.h"
#include "forms.h"
#include "labels.h"
#include "look.h"
#include "pictures.h"
#include "program_info.h"
#include "program_window.h"
#include "referral.h"
#include "shutdown.h"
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

QGroupBox *navyFrame(QWidget *parent, const QString &name, const QString &caption, const QRect &rect)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(rect);
    frame->setFont(verdana(9.75, true));
    setColours(frame, colours::kWhite, colours::kNavy);
    return frame;
}

QLineEdit *formBox(QWidget *parent, const QString &name, FormField field, const QRect &rect)
{
    auto *box = new QLineEdit(placeholder(field), parent);
    box->setObjectName(name);
    box->setGeometry(rect);
    setColours(box, colours::kBlack, colours::kWhite);
    box->setAutoFillBackground(false);
    return box;
}

} // namespace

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

ClosingScreen::ClosingScreen(QWidget *parent) : QWidget(parent)
{
    setUpProgramWindow(this, QStringLiteral("ClosingScreen"), Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(twips(11115), twips(4725));
    setFont(msSansSerif(8));
    setColours(this, colours::kBlack, colours::kWhite);

    Picture1 = iconPicture(this, QStringLiteral("Picture1"), twipsRect(360, 217, 480, 480));
    Label1 = textLabel(this, QStringLiteral("Label1"), programTitleWithVersion(), msSansSerif(18),
        QPoint(twips(1080), twips(240)));

    // The appeal is drawn when the screen loads and stays for the rest of the run.
    desktop().seedRandom();
    const auto drawn = static_cast<std::size_t>(desktop().randomFraction() * 4);
    Label2 = new QLabel(appeals()[std::min<std::size_t>(drawn, 3)], this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twipsRect(120, 840, 6975, 1095));
    Label2->setFont(verdana(9.75, true));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Check1 = new QPushButton(tr("Click here to visit %1 now!").arg(mainSiteHost()), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setCheckable(true);
    Check1->setGeometry(twipsRect(30, 2040, 7185, 555));
    Check1->setFont(verdana(14.25));
    Check1->setCursor(Qt::PointingHandCursor);
    QPalette checkPalette = Check1->palette();
    checkPalette.setColor(QPalette::ButtonText, colours::kBlue);
    Check1->setPalette(checkPalette);
    connect(Check1, &QPushButton::clicked, this, &ClosingScreen::untickAndVisitHomePage);
    Check1->setAccessibleDescription(tr("Opens the forum in your browser"));

    cmdClose = new QPushButton(tr("E&xit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(twipsRect(6000, 2760, 1245, 375));
    connect(cmdClose, &QPushButton::clicked, this, [] { quitAll(); });
    addShortcut(this, QKeySequence::Quit, [this] { cmdClose->click(); });

    Frame2 = navyFrame(this, QStringLiteral("Frame2"), tr("Refer A Friend"), twipsRect(120, 3240, 7065, 1455));
    const QFont boxFont = msSansSerif(8);
    txtName = formBox(Frame2, QStringLiteral("txtName"), FormField::Name, twipsRect(85, 360, 3375, 285));
    txtEmail = formBox(Frame2, QStringLiteral("txtEmail"), FormField::Email, twipsRect(3600, 360, 3375, 285));
    txtFriendName =
        formBox(Frame2, QStringLiteral("txtFriendName"), FormField::FriendName, twipsRect(85, 720, 3375, 285));
    txtFriendEmail = formBox(
        Frame2, QStringLiteral("txtFriendEmail"), FormField::FriendEmail, twipsRect(3600, 720, 3375, 285));
    for (QLineEdit *box : {txtName, txtEmail, txtFriendName, txtFriendEmail}) {
        box->setFont(boxFont);
        box->setAccessibleName(box->text()); // the placeholder says what goes in
    }

    cmdSubmit = new QPushButton(tr("Refer A Friend &Now"), Frame2);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    cmdSubmit->setGeometry(twipsRect(1920, 1080, 3375, 285));
    cmdSubmit->setFont(verdana(8.25, true));
    setColours(cmdSubmit, colours::kBlack, colours::kSilver);
    connect(cmdSubmit, &QPushButton::clicked, this, &ClosingScreen::referFriend);

    // Below the frame's lower edge, so never seen; only the Tab key reaches it.
    txtMessage = new QPlainTextEdit(placeholder(FormField::Message) + QStringLiteral("\r\n"), Frame2);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setGeometry(twipsRect(4800, 3600, 1815, 495));
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage->setTabChangesFocus(true);
    txtMessage->setAccessibleName(placeholder(FormField::Message));

    for (QWidget *box :
        std::initializer_list<QWidget *>{txtName, txtEmail, txtFriendName, txtFriendEmail, txtMessage})
        box->installEventFilter(this);

    Frame6 = navyFrame(
        this, QStringLiteral("Frame6"), tr("Download More Programs"), twipsRect(7320, 120, 3735, 4575));
    Label3 = new QLabel(Frame6);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(twipsRect(120, 360, 3495, 3855));
    Label3->setFont(verdana(9));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setText(
        tr("If you have enjoyed Karunel, you will enjoy our other programs too. What began as a single "
           "program has grown into a large collection covering astrology, psychic subjects, tarot, "
           "numerology and the occult. Every one of them is simple to use, fun and informative. Try them "
           "for yourself, and share the experience with your friends and family."));

    lblGoToHome = linkLabel(Frame6, QStringLiteral("lblGoToHome"), tr("Visit our programs page now"),
        verdana(9, true), QPoint(twips(75), twips(4250)));
    connect(lblGoToHome, &ClickableLabel::clicked, this, [] { openCataloguePage(); });
    lblGoToHome->setAccessibleDescription(tr("Opens the list of programs in your browser"));
    Frame2->setAccessibleName(Frame2->title());
    Frame6->setAccessibleName(Frame6->title());

    setTabOrder(cmdClose, Check1);
    setTabOrder(Check1, txtName);
    setTabOrder(txtName, cmdSubmit);
    setTabOrder(cmdSubmit, txtEmail);
    setTabOrder(txtEmail, txtFriendEmail);
    setTabOrder(txtFriendEmail, txtFriendName);
    setTabOrder(txtFriendName, txtMessage);
    linksLastInTabOrder(txtMessage, {lblGoToHome});
    cmdClose->setFocus();
}

void ClosingScreen::showOnTop()
{
    // Shown without activation; the stay-on-top hint keeps it above every other window.
    show();
}

void ClosingScreen::untickAndVisitHomePage()
{
    if (!Check1->isChecked())
        return;
    Check1->setChecked(false);
    openHomePage();
}

void ClosingScreen::referFriend()
{
    submitReferralForm(
        {txtName->text(), txtEmail->text(), textOf(txtMessage), txtFriendName->text(), txtFriendEmail->text()});
}

void ClosingScreen::closeEvent(QCloseEvent *event)
{
    event->accept();
    forms::closingScreenClosed();
}

QString ClosingScreen::placeholderOf(const QObject *box) const
{
    if (box == txtName)
        return placeholder(FormField::Name);
    if (box == txtEmail)
        return placeholder(FormField::Email);
    if (box == txtFriendName)
        return placeholder(FormField::FriendName);
    if (box == txtFriendEmail)
        return placeholder(FormField::FriendEmail);
    return placeholder(FormField::Message);
}

QString ClosingScreen::textOf(const QObject *box) const
{
    // A multi-line box writes its line breaks CR LF.
    if (box == txtMessage)
        return txtMessage->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return static_cast<const QLineEdit *>(box)->text();
}

void ClosingScreen::setTextOf(QObject *box, const QString &text)
{
    if (box == txtMessage)
        txtMessage->setPlainText(text);
    else
        static_cast<QLineEdit *>(box)->setText(text);
}

bool ClosingScreen::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (trimSpaces(textOf(watched)) == placeholderOf(watched))
            setTextOf(watched, QString());
        break;
    case QEvent::FocusOut:
        if (trimSpaces(textOf(watched)).isEmpty())
            setTextOf(watched, placeholderOf(watched));
        break;
    case QEvent::KeyPress:
        if ((watched == txtEmail || watched == txtFriendEmail)
            && static_cast<QKeyEvent *>(event)->text() == QLatin1String(" ")) {
            desktop().showMessage(tr("Email Address Cannot Contain Space"), MessageIcon::Stop);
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
