#include "frm_main.h"

#include "clickable_label.h"
#include "forms.h"
#include "frm_karunel_result.h"
#include "look.h"
#include "platform.h"
#include "reading_state.h"
#include "report.h"
#include "saved_reading.h"
#include "sun_sign.h"
#include "web_links.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace karunel {
namespace {

const QString kMonths[] = {
    QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
    QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
    QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
    QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December"),
};

QString joinLines(const AdviceList &list)
{
    QStringList lines;
    for (const std::string_view line : list)
        lines << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    return lines.join(QStringLiteral("\r\n"));
}

QLabel *label(QWidget *parent, const QString &name, const QRect &rect, const QString &caption,
              const QFont &font, const QColor &colour)
{
    auto *l = new QLabel(labelCaption(caption), parent);
    l->setObjectName(name);
    l->setGeometry(rect);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    l->setPalette(palette);
    return l;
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

QComboBox *pickList(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(rect);
    box->setEditable(false);
    paint(box, colours::darkTeal, colours::panel);
    return box;
}

} // namespace

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Karunel v1.0"));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    buildControls();
    buildMenus();
    load();
}

void frmMain::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twips(8730), twips(5550));
    client->setFont(verdana(8.25));
    paint(client, colours::darkTeal, colours::black);
    setCentralWidget(client);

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
    paint(cmdOpen, colours::black, colours::silver);
    connect(cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);

    Label4 = label(client, QStringLiteral("Label40"), twipsRect(4815, 1920, 3480, 675),
                   QStringLiteral("Enter your name and date of birth to get your Karunel Reading!"),
                   verdana(8.25, true), colours::darkTeal);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setWordWrap(true);

    fraDetails = new QGroupBox(QStringLiteral("Personal Details"), client);
    fraDetails->setObjectName(QStringLiteral("fraDetails"));
    fraDetails->setGeometry(twipsRect(4440, 2700, 4245, 1335));
    fraDetails->setFont(verdana(8.25, true));
    paint(fraDetails, colours::darkTeal, colours::black);

    Label1 = label(fraDetails, QStringLiteral("Label1"), twipsRect(480, 480, 495, 195),
                   QStringLiteral("Name"), verdana(8.25), colours::darkTeal);
    Label1->adjustSize();
    Label2 = label(fraDetails, QStringLiteral("Label2"), twipsRect(180, 930, 810, 195),
                   QStringLiteral("Birth Day"), verdana(8.25), colours::darkTeal);
    Label2->adjustSize();

    txtName = new QLineEdit(fraDetails);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setGeometry(twipsRect(1080, 390, 3000, 345));
    txtName->setFont(verdana(8.25));
    paint(txtName, colours::darkTeal, colours::panel);

    cboDate = pickList(fraDetails, QStringLiteral("cboDate"), twipsRect(1080, 840, 615, 315));
    cboMonth = pickList(fraDetails, QStringLiteral("cboMonth"), twipsRect(1775, 840, 1400, 315));
    cboYear = pickList(fraDetails, QStringLiteral("cboYear"), twipsRect(3255, 840, 825, 315));
    for (QComboBox *box : {cboDate, cboMonth, cboYear})
        box->setFont(verdana(8.25));

    cmdProceed = new QPushButton(QStringLiteral("&Get My Karunel Reading"), client);
    cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    cmdProceed->setGeometry(twipsRect(4440, 4200, 4245, 375));
    cmdProceed->setFont(verdana(8.25, true));
    paint(cmdProceed, colours::black, colours::silver);
    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);

    fraFullBrand = new QFrame(client);
    fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    fraFullBrand->setGeometry(twipsRect(15, 4680, 8700, 855));
    paint(fraFullBrand, colours::teal, colours::black);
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

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = mnuHelp->addAction(QStringLiteral("&Online Help"), this, [] { OpenOnlineHelp(); });
    mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
    mnuVisit = mnuHelp->addAction(QStringLiteral("&Visit Us Online"), this, [] { OpenHomePage(); });
    mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    mnuUpdate = mnuHelp->addAction(QStringLiteral("Check for Software &Update"), this,
                                   [] { OpenDownloadPage(); });
    mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuSep3"));
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About Software"), this, [] { forms::showAbout(); });
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
}

// Runs every time the window is loaded: at start-up and after each Back.
void frmMain::load()
{
    for (int day = 1; day <= 31; ++day)
        cboDate->addItem(QString::number(day));
    for (const QString &month : kMonths)
        cboMonth->addItem(month);
    for (int year = 1900; year <= 2050; ++year)
        cboYear->addItem(QString::number(year));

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
        platform().showMessage(QStringLiteral("Please Enter Correct Date Or Month!"),
                               MessageIcon::Information);
        return false;
    }
    // April, June, September and November have 30 days.
    if ((m == 3 || m == 5 || m == 8 || m == 10) && d == 30) {
        platform().showMessage(QStringLiteral("Please Enter Correct Date Or Month !"),
                               MessageIcon::Information);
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
    const QByteArray month = state.monthName.toLatin1();
    if (const auto sign = DetermineSunSign(state.day, std::string_view(month.constData(), month.size())))
        state.sign = QString::fromLatin1(sign->data(), static_cast<qsizetype>(sign->size()));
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

void frmMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!m_readingInProgress)
        forms::mainOrResultClosed();
    forms::unloaded(this);
}

} // namespace karunel
