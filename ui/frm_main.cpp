#include "frm_main.h"

#include "caption_frame.h"
#include "clickable_label.h"
#include "engine_text.h"
#include "forms.h"
#include "frm_karunel_result.h"
#include "look.h"
#include "platform.h"
#include "program_window.h"
#include "reading_state.h"
#include "report.h"
#include "saved_reading.h"
#include "sun_sign.h"
#include "web_links.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>

namespace karunel {
namespace {

constexpr QLatin1String kMonths[] = {
    QLatin1String("January"),
    QLatin1String("February"),
    QLatin1String("March"),
    QLatin1String("April"),
    QLatin1String("May"),
    QLatin1String("June"),
    QLatin1String("July"),
    QLatin1String("August"),
    QLatin1String("September"),
    QLatin1String("October"),
    QLatin1String("November"),
    QLatin1String("December"),
};

QString joinLines(const AdviceList &list)
{
    QStringList lines;
    for (const std::string_view line : list)
        lines << fromEngine(line);
    return lines.join(QStringLiteral("\r\n"));
}

ClickableLabel *promotion(QWidget *parent, const QString &name, const QString &caption)
{
    auto *l = new ClickableLabel(parent);
    l->setObjectName(name);
    l->setText(labelCaption(caption));
    l->setGeometry(twipsRect(120, 165, 8505, 615));
    l->setFont(verdana(8.25, true, true));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    paint(l, colours::teal, colours::black); // opaque: only the upper label is seen
    return l;
}

// A drop-down list to pick from; nothing can be typed into it.
QComboBox *pickList(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(rect);
    box->setEditable(false);
    return box;
}

} // namespace

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setUpProgramWindow(this, QStringLiteral("frmMain"));
    setAcceptDrops(true); // a saved reading dropped on the window opens like the open command
    buildControls();
    buildMenus();
    load();
}

void frmMain::buildControls()
{
    QWidget *client = addClientArea(this, 8730, 5550, colours::darkTeal);

    auto *banner = new ClickableLabel(client);
    banner->setObjectName(QStringLiteral("Label14"));
    banner->setGeometry(twipsRect(1920, 30, 4890, 435));
    banner->setText(QStringLiteral("The most popular astrology discussion forum on the web! "
                                   "Click here to visit %1 now")
                        .arg(WebEndpoints::mainSiteHost()));
    banner->setFont(verdana(8.25, true, true));
    banner->setWordWrap(true);
    banner->setAlignment(Qt::AlignCenter);
    QPalette bannerPalette = banner->palette();
    bannerPalette.setColor(QPalette::WindowText, colours::teal);
    banner->setPalette(bannerPalette);
    connect(banner, &ClickableLabel::clicked, this, [] { OpenHomePage(); });
    banner->setAccessibleDescription(QStringLiteral("Opens the forum in your browser"));
    Label14 = banner;

    for (int i = 0; i < 2; ++i) {
        auto *panel = new QLabel(client);
        panel->setObjectName(QStringLiteral("lblLabel%1").arg(i));
        panel->setGeometry(i == 0 ? twipsRect(60, 720, 4335, 1755) : twipsRect(60, 2520, 4335, 2055));
        panel->setWordWrap(true);
        panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        paint(panel, colours::teal, colours::panel);
        lblLabel[static_cast<std::size_t>(i)] = panel;
    }

    cmdOpen = new QPushButton(QStringLiteral("&Open Previously Saved Reading"), client);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmdOpen->setGeometry(twipsRect(4440, 735, 4245, 945));
    cmdOpen->setFont(verdana(9.75, true));
    connect(cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);

    Label4 =
        new QLabel(QStringLiteral("Enter your name and date of birth to get your Karunel Reading!"), client);
    Label4->setObjectName(QStringLiteral("Label40"));
    Label4->setGeometry(twipsRect(4815, 1920, 3480, 675));
    Label4->setFont(verdana(8.25, true));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setWordWrap(true);

    auto *details = new CaptionFrame(client);
    details->setObjectName(QStringLiteral("fraDetails"));
    details->setGeometry(twipsRect(4440, 2700, 4245, 1335));
    details->setCaption(QStringLiteral("Personal Details"), verdana(8.25, true), colours::darkTeal);
    // The controls inside take their look from the frame as they are created: teal text,
    // the lists and the name box on dark grey.
    QPalette look = details->palette();
    look.setColor(QPalette::Window, colours::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        look.setColor(role, colours::darkTeal);
    for (const auto role : {QPalette::Base, QPalette::Button})
        look.setColor(role, colours::panel);
    details->setPalette(look);
    fraDetails = details;

    Label1 = new QLabel(QStringLiteral("Name"), fraDetails);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(twips(480), twips(480));
    fitToText(Label1);
    Label2 = new QLabel(QStringLiteral("Birth Day"), fraDetails);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(twips(180), twips(930));
    fitToText(Label2);

    txtName = new QLineEdit(fraDetails);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setGeometry(twipsRect(1080, 390, 3000, 345));
    txtName->setAccessibleName(QStringLiteral("Name"));

    cboDate = pickList(fraDetails, QStringLiteral("cboDate"), twipsRect(1080, 840, 615, 315));
    cboMonth = pickList(fraDetails, QStringLiteral("cboMonth"), twipsRect(1775, 840, 1400, 315));
    cboYear = pickList(fraDetails, QStringLiteral("cboYear"), twipsRect(3255, 840, 825, 315));
    cboDate->setAccessibleName(QStringLiteral("Birth day"));
    cboMonth->setAccessibleName(QStringLiteral("Birth month"));
    cboYear->setAccessibleName(QStringLiteral("Birth year"));
    fraDetails->setAccessibleName(QStringLiteral("Personal Details"));

    cmdProceed = new QPushButton(QStringLiteral("&Get My Karunel Reading"), client);
    cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    cmdProceed->setGeometry(twipsRect(4440, 4200, 4245, 375));
    cmdProceed->setFont(verdana(8.25, true));
    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);

    fraFullBrand = new CaptionFrame(client);
    fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    fraFullBrand->setGeometry(twipsRect(15, 4680, 8700, 855));
    fraFullBrand->setAccessibleName(QStringLiteral("Offers"));
    lblCobrand = promotion(fraFullBrand, QStringLiteral("lblCobrand"),
        QStringLiteral("Co-brand this software for your site.  Increase loyalty "
                       "and traffic to your site. Put your site's name &&  link "
                       "here. See \"Help\" for details. Click Here for more info "
                       "on co-branding."));
    lblFullBrand = promotion(fraFullBrand, QStringLiteral("lblFullBrand"),
        QStringLiteral("Home Business Opportunity. Start your own Internet "
                       "business and make money online. Get this software "
                       "fully branded for your website. Click here for more "
                       "details."));
    lblFullBrand->raise(); // the layout's order: the fully-branded offer in front
    connect(lblCobrand, &ClickableLabel::clicked, this, [] { OpenCoBrandPage(); });
    connect(lblFullBrand, &ClickableLabel::clicked, this, [] { OpenFullBrandPage(); });
    for (ClickableLabel *offer : {lblCobrand, lblFullBrand})
        offer->setAccessibleDescription(QStringLiteral("Opens the offer in your browser"));

    setTabOrder(txtName, cboDate);
    setTabOrder(cboDate, cboMonth);
    setTabOrder(cboMonth, cboYear);
    setTabOrder(cboYear, cmdProceed);
    setTabOrder(cmdProceed, cmdOpen);
    for (QPushButton *button : {cmdOpen, cmdProceed})
        button->setAutoDefault(false);
}

void frmMain::buildMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    const HelpMenu help = addHelpMenu(this);
    mnuHelp = help.menu;
    mnuOnline = help.online;
    mnuVisit = help.visit;
    mnuUpdate = help.update;
    mnuAbout = help.about;
}

// Runs every time the window is loaded: at start-up and after each Back.
void frmMain::load()
{
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    QStringList years;
    for (int year = 1900; year <= 2050; ++year)
        years << QString::number(year);
    cboDate->addItems(days);
    QStringList months;
    for (const QLatin1String month : kMonths)
        months << month;
    cboMonth->addItems(months);
    cboYear->addItems(years);

    const AdviceLists &advice = LoadAdviceLists();
    lblLabel[0]->setText(joinLines(advice.dos));
    lblLabel[1]->setText(joinLines(advice.donts));

    cboDate->setCurrentIndex(0);
    cboMonth->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
    txtName->clear();
    txtName->setFocus();
}

bool frmMain::ValidateInput()
{
    const int m = cboMonth->currentIndex();
    const int d = cboDate->currentIndex();
    const int y = cboYear->currentText().toInt();

    // The name is not trimmed: a name of blanks passes.
    if (txtName->text().isEmpty()) {
        platform().showMessage(QStringLiteral("Please Enter Your Name"), MessageIcon::Stop);
        txtName->setFocus();
        return false;
    }
    // February has 29 days in a leap year, 28 otherwise. A leap year is divisible by 4,
    // except a century year, which must be divisible by 400.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (m == 1 && d >= (leap ? 29 : 28)) {
        platform().showMessage(QStringLiteral("Please Enter Correct Date Or Month!"), MessageIcon::Information);
        return false;
    }
    // April, June, September and November have 30 days.
    if ((m == 3 || m == 5 || m == 8 || m == 10) && d == 30) {
        platform().showMessage(
            QStringLiteral("Please Enter Correct Date Or Month !"), MessageIcon::Information);
        return false;
    }
    return true;
}

void frmMain::cmdProceed_Click()
{
    if (!ValidateInput())
        return;
    m_readingInProgress = true;
    ReadingState &state = readingState();
    state.day = static_cast<std::int16_t>(cboDate->currentText().toInt());
    state.monthName = cboMonth->currentText();
    if (const auto sign = DetermineSunSign(state.day, EngineText(state.monthName).view()))
        state.sign = fromEngine(*sign);
    ShowSunSign();
    ComposeReport();
    forms::loadResult().show();
    close();
    m_readingInProgress = false;
}

void frmMain::cmdOpen_Click()
{
    const QString path = platform().openFileName(
        {QStringLiteral("Select the source file"), QStringLiteral("Karunel (*.bsr)"), QStringLiteral("bsr")});
    if (path.isEmpty())
        return;
    openReading(path);
}

void frmMain::openReading(const QString &path)
{
    // A file that cannot be read or holds no sign changes nothing.
    const std::optional<QString> sign = hasReadingSuffix(path) ? readSavedReading(path) : std::nullopt;
    if (!sign) {
        platform().showMessage(QStringLiteral("Please Check The File."), MessageIcon::Stop);
        return;
    }
    readingState().sign = *sign;
    ShowSunSign();
    ComposeReport();
    forms::loadResult().show();
    close();
    forms::hideClosing();
}

void frmMain::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.constFirst().isLocalFile())
        event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return;
    event->acceptProposedAction();
    openReading(urls.constFirst().toLocalFile());
}

void frmMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!m_readingInProgress)
        forms::mainOrResultClosed();
    forms::unloaded(this);
}

} // namespace karunel
