/*
 * Builds the input window, fills its lists and panels, checks the entered name and date, and hands
 * a reading on. The constructor builds the controls and menus, then calls load, which fills the
 * day, month and year lists and the two advice panels and resets the choices. chosenDay,
 * chosenMonth and chosenYear turn list positions back into numbers. getReading validates the
 * input, writes the day, month name and sun sign into the shared reading state, composes the
 * report, shows the result window and closes this one with m_readingInProgress set, so closeEvent
 * can tell forms which kind of close it was. The open dialog, the open shortcut and a dropped
 * local file all end in forms::openReading.
 */
#include "frm_main.h"

#include "clickable_label.h"
#include "desktop.h"
#include "engine_text.h"
#include "forms.h"
#include "frm_karunel_result.h"
#include "labels.h"
#include "look.h"
#include "program_window.h"
#include "reading_state.h"
#include "report.h"
#include "sun_sign.h"
#include "twips.h"
#include "web_links.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>

namespace karunel {
namespace {

// The year list runs from kFirstYear to kLastYear inclusive, which is 151 entries. chosenYear maps
// index 0 back to kFirstYear, so load and chosenYear must use the same first year.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2050;

// An advice list as a panel shows it: its heading, then its points, one line each.
QString panelText(const AdviceList &list)
{
    QStringList lines;
    for (const std::string_view line : list)
        lines << shownText("BeadReport", line);
    // Lines are joined with \r\n. topPadding in labels.cpp cuts the first line at \n and drops the
    // \r, so keepClearOfTopEdge measures only the heading.
    return lines.join(QStringLiteral("\r\n"));
}

// Both offers get the same rectangle inside fraFullBrand, so they lie exactly on top of each
// other. labelCaption shows each "&&" in the caption as one "&".
ClickableLabel *promotion(QWidget *parent, const QString &name, const QString &caption)
{
    auto *l = new ClickableLabel(parent);
    l->setObjectName(name);
    l->setText(labelCaption(caption));
    l->setGeometry(twipsRect(120, 165, 8505, 615));
    l->setFont(verdana(8.25, true, true));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    setColours(l, colours::teal, colours::black); // opaque: only the upper label is seen
    return l;
}

// A drop-down list to pick from; nothing can be typed into it.
QComboBox *pickList(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(rect);
    box->setEditable(false);
    box->setFont(verdana(8.25));
    return box;
}

} // namespace

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setUpProgramWindow(this, QStringLiteral("frmMain"));
    setAcceptDrops(true); // a saved reading dropped on the window opens like the open command
    buildControls();
    buildMenus();
    // load comes last because it fills the lists and the lblLabel panels, which buildControls must
    // already have made.
    load();
}

void frmMain::buildControls()
{
    QWidget *client = addClientArea(this, 8730, 5550, colours::darkTeal);

    Label14 = new ClickableLabel(client);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setGeometry(twipsRect(1920, 30, 4890, 435));
    Label14->setText(tr("The most popular astrology discussion forum on the web! "
                        "Click here to visit %1 now")
                         .arg(mainSiteHost()));
    Label14->setFont(verdana(8.25, true, true));
    Label14->setWordWrap(true);
    Label14->setAlignment(Qt::AlignCenter);
    setTextColour(Label14, colours::teal);
    connect(Label14, &ClickableLabel::clicked, this, [] { OpenHomePage(); });
    Label14->setAccessibleDescription(tr("Opens the forum in your browser"));

    for (std::size_t i = 0; i < lblLabel.size(); ++i) {
        auto *panel = new QLabel(client);
        panel->setObjectName(QStringLiteral("lblLabel%1").arg(i));
        // Panel 0 takes the do's and panel 1 the don'ts (see load). The second starts at 2520
        // twips, just below the first, which ends at 720 + 1755 = 2475.
        panel->setGeometry(i == 0 ? twipsRect(60, 720, 4335, 1755) : twipsRect(60, 2520, 4335, 2055));
        panel->setWordWrap(true);
        panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColours(panel, colours::teal, colours::panel);
        lblLabel[i] = panel;
    }

    cmdOpen = new QPushButton(tr("&Open Previously Saved Reading"), client);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmdOpen->setGeometry(twipsRect(4440, 735, 4245, 945));
    cmdOpen->setFont(verdana(9.75, true));
    connect(cmdOpen, &QPushButton::clicked, this, &frmMain::open);

    Label4 = new QLabel(tr("Enter your name and date of birth to get your Karunel Reading!"), client);
    Label4->setObjectName(QStringLiteral("Label40"));
    Label4->setGeometry(twipsRect(4815, 1920, 3480, 675));
    Label4->setFont(verdana(8.25, true));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setWordWrap(true);

    // A bold caption; the controls inside are plain, with teal text, the lists and the name
    // box on dark grey.
    fraDetails = new QGroupBox(tr("Personal Details"), client);
    fraDetails->setObjectName(QStringLiteral("fraDetails"));
    fraDetails->setGeometry(twipsRect(4440, 2700, 4245, 1335));
    fraDetails->setFont(verdana(8.25, true));
    QPalette look = fraDetails->palette();
    look.setColor(QPalette::Window, colours::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        look.setColor(role, colours::darkTeal);
    for (const auto role : {QPalette::Base, QPalette::Button})
        look.setColor(role, colours::panel);
    fraDetails->setPalette(look);
    fraDetails->setAutoFillBackground(true);
    drawFrameClassically(fraDetails);
    fraDetails->setAccessibleName(fraDetails->title());

    Label1 = textLabel(
        fraDetails, QStringLiteral("Label1"), tr("Name"), verdana(8.25), QPoint(twips(480), twips(480)));
    Label2 = textLabel(
        fraDetails, QStringLiteral("Label2"), tr("Birth Day"), verdana(8.25), QPoint(twips(180), twips(930)));

    txtName = new QLineEdit(fraDetails);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setGeometry(twipsRect(1080, 390, 3000, 345));
    txtName->setFont(verdana(8.25));
    txtName->setAccessibleName(tr("Name"));

    cboDate = pickList(fraDetails, QStringLiteral("cboDate"), twipsRect(1080, 840, 615, 315));
    cboMonth = pickList(fraDetails, QStringLiteral("cboMonth"), twipsRect(1775, 840, 1400, 315));
    cboYear = pickList(fraDetails, QStringLiteral("cboYear"), twipsRect(3255, 840, 825, 315));
    cboDate->setAccessibleName(tr("Birth day"));
    cboMonth->setAccessibleName(tr("Birth month"));
    cboYear->setAccessibleName(tr("Birth year"));

    cmdProceed = new QPushButton(tr("&Get My Karunel Reading"), client);
    cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    cmdProceed->setGeometry(twipsRect(4440, 4200, 4245, 375));
    cmdProceed->setFont(verdana(8.25, true));
    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::getReading);

    fraFullBrand = new QGroupBox(client);
    fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    fraFullBrand->setGeometry(twipsRect(15, 4680, 8700, 855));
    fraFullBrand->setAccessibleName(tr("Offers"));
    drawFrameClassically(fraFullBrand);
    // In this caption "&&" is shown as a single "&" by labelCaption.
    lblCobrand = promotion(fraFullBrand, QStringLiteral("lblCobrand"),
        tr("Co-brand this software for your site.  Increase loyalty "
           "and traffic to your site. Put your site's name &&  link "
           "here. See \"Help\" for details. Click Here for more info "
           "on co-branding."));
    lblFullBrand = promotion(fraFullBrand, QStringLiteral("lblFullBrand"),
        tr("Home Business Opportunity. Start your own Internet "
           "business and make money online. Get this software "
           "fully branded for your website. Click here for more "
           "details."));
    lblFullBrand->raise(); // the layout's order: the fully-branded offer in front
    connect(lblCobrand, &ClickableLabel::clicked, this, [] { OpenCoBrandPage(); });
    connect(lblFullBrand, &ClickableLabel::clicked, this, [] { OpenFullBrandPage(); });
    for (ClickableLabel *offer : {lblCobrand, lblFullBrand})
        offer->setAccessibleDescription(tr("Opens the offer in your browser"));

    // Tab runs from the name to the day, month and year, then the reading button and the open
    // button. After that come the three links, which linksLastInTabOrder gives Tab-only focus.
    setTabOrder(txtName, cboDate);
    setTabOrder(cboDate, cboMonth);
    setTabOrder(cboMonth, cboYear);
    setTabOrder(cboYear, cmdProceed);
    setTabOrder(cmdProceed, cmdOpen);
    linksLastInTabOrder(cmdOpen, {Label14, lblCobrand, lblFullBrand});
    for (QPushButton *button : {cmdOpen, cmdProceed})
        button->setAutoDefault(false);
    // This runs only after both offers exist, so the offer raised at 176 is shown and the other is
    // hidden.
    showFrontPromotionOnly();
}

void frmMain::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // Exit goes through close, so closeEvent still reports to forms::mainClosed.
    QAction *exit = file->addAction(tr("E&xit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("mnuExit"));
    exit->setShortcut(QKeySequence::Quit);
    addHelpMenu(this);
    // The open command has a button and no menu item; its key works all the same.
    addShortcut(this, QKeySequence::Open, [this] { open(); });
}

// Runs every time the window is loaded: at start-up and after each Back.
void frmMain::load()
{
    QStringList days;
    // All 31 days are listed for every month; ValidateInput rejects dates that do not exist, such
    // as 30 February.
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    QStringList months;
    // The names are shown in the person's language; the reading takes the month's number.
    for (const std::string_view month : monthNames())
        months << shownText("Months", month);
    QStringList years;
    for (int year = kFirstYear; year <= kLastYear; ++year)
        years << QString::number(year);
    cboDate->addItems(days);
    cboMonth->addItems(months);
    cboYear->addItems(years);

    const AdviceLists &advice = LoadAdviceLists();
    lblLabel[0]->setText(panelText(advice.dos));
    lblLabel[1]->setText(panelText(advice.donts));
    // This runs after the texts are set, because the padding is measured from the first line of
    // each panel's text.
    for (QLabel *panel : lblLabel)
        keepClearOfTopEdge(panel);

    // Every load resets the choices to index 0, which is 1 January of kFirstYear, and empties the
    // name.
    cboDate->setCurrentIndex(0);
    cboMonth->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
    txtName->clear();
    txtName->setFocus();
}

void frmMain::bringToFront(PromotionInFront promotion)
{
    switch (promotion) {
    case PromotionInFront::FullBrand:
        lblFullBrand->raise();
        break;
    case PromotionInFront::CoBrand:
        lblCobrand->raise();
        break;
    // Unchanged raises neither offer, but showFrontPromotionOnly still runs and matches visibility
    // to the current stacking.
    case PromotionInFront::Unchanged:
        break;
    }
    showFrontPromotionOnly();
}

void frmMain::showFrontPromotionOnly()
{
    // The offers lie on top of each other and are opaque: only the one in front can be seen,
    // so the one behind is not drawn at all, and Tab, which passes over hidden widgets,
    // reaches only the one in front.
    const QObjectList &stacking = fraFullBrand->children();
    // raise moves a widget to the end of its parent's children, so the later index is the one on
    // top. For example, after lblFullBrand->raise() at 176 its index is the greater one,
    // coBrandInFront is false, and only the full-brand offer shows.
    const bool coBrandInFront = stacking.indexOf(lblCobrand) > stacking.indexOf(lblFullBrand);
    lblCobrand->setVisible(coBrandInFront);
    lblFullBrand->setVisible(!coBrandInFront);
}

// The list indexes start at 0, so index 11 is day 12. In the same way, month index 2 gives 3 and
// year index 150 gives 2050.
int frmMain::chosenDay() const { return cboDate->currentIndex() + 1; }

int frmMain::chosenMonth() const { return cboMonth->currentIndex() + 1; }

int frmMain::chosenYear() const { return kFirstYear + cboYear->currentIndex(); }

bool frmMain::ValidateInput()
{
    // The name is not trimmed: a name of blanks passes.
    if (txtName->text().isEmpty()) {
        desktop().showMessage(tr("Please Enter Your Name"), MessageIcon::Stop);
        txtName->setFocus();
        return false;
    }
    // Days run to 31, so a date that does not exist is either past the end of February (29
    // days in a Gregorian leap year, 28 otherwise) or the 31st of a month of 30 days.
    if (!QDate::isValid(chosenYear(), chosenMonth(), chosenDay())) {
        // The two messages differ only by the space before "!"; which one is shown depends on
        // whether the month is February.
        desktop().showMessage(chosenMonth() == 2 ? tr("Please Enter Correct Date Or Month!")
                                                 : tr("Please Enter Correct Date Or Month !"),
            MessageIcon::Information);
        return false;
    }
    return true;
}

void frmMain::getReading()
{
    if (!ValidateInput())
        return;
    // This is set before close at 299, so closeEvent passes true to forms::mainClosed. It is
    // cleared afterwards for any later close.
    m_readingInProgress = true;
    ReadingState &state = readingState();
    state.day = static_cast<std::int16_t>(chosenDay());
    // chosenMonth is 1 to 12, so subtracting 1 indexes monthNames. For example, March gives
    // chosenMonth 3 and monthNames()[2].
    state.monthName = fromEngine(monthNames()[static_cast<std::size_t>(chosenMonth() - 1)]);
    // If DetermineSunSign yields nothing, state.sign keeps the value it already had.
    if (const auto sign = DetermineSunSign(state.day, EngineText(state.monthName).view()))
        state.sign = fromEngine(*sign);
    ShowSunSign();
    ComposeReport();
    // The result window is shown before this window closes.
    forms::loadResult().show();
    close();
    m_readingInProgress = false;
}

void frmMain::open()
{
    const QString path =
        desktop().openFileName({tr("Select the source file"), tr("Karunel (*.bsr)"), QStringLiteral("bsr")});
    // An empty path, as from a dismissed dialog, opens nothing.
    if (path.isEmpty())
        return;
    forms::openReading(path);
}

void frmMain::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first URL counts, and only if it is a local file; otherwise the drag is not
    // accepted.
    if (!urls.isEmpty() && urls.constFirst().isLocalFile())
        event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent *event)
{
    // The data is checked again here, and any URLs after the first are ignored.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return;
    event->acceptProposedAction();
    forms::openReading(urls.constFirst().toLocalFile());
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The close is always accepted; forms::mainClosed learns whether it came from getReading.
    event->accept();
    forms::mainClosed(m_readingInProgress);
}

} // namespace karunel
