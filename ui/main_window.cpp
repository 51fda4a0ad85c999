#include "main_window.h"

#include "clickable_label.h"
#include "desktop.h"
#include "engine_text.h"
#include "forms.h"
#include "labels.h"
#include "look.h"
#include "program_window.h"
#include "report.h"
#include "result_window.h"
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

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2050;

// An advice list as a panel shows it: its heading, then its points, one line each.
QString panelText(const AdviceList &list)
{
    QStringList lines;
    for (const std::string_view line : list)
        lines << shownText("BeadReport", line);
    return lines.join(QStringLiteral("\r\n"));
}

// A panel for an advice list: teal text on dark grey, from its top left corner.
QLabel *advicePanel(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setGeometry(rect);
    panel->setWordWrap(true);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColours(panel, colours::kTeal, colours::kPanel);
    return panel;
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

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setUpProgramWindow(this, QStringLiteral("MainWindow"));
    setAcceptDrops(true); // a saved reading dropped on the window opens like the open command
    buildControls();
    buildMenus();
    load();
}

void MainWindow::buildControls()
{
    QWidget *client = addClientArea(this, 8730, 5550, colours::kDarkTeal);
    forumLink = forumBanner(client,
        tr("The most popular astrology discussion forum on the web! "
           "Click here to visit %1 now")
            .arg(mainSiteHost()),
        twipsRect(1920, 30, 4890, 435), true, tr("Opens the forum in your browser"));
    dosPanel = advicePanel(client, QStringLiteral("dosPanel"), twipsRect(60, 720, 4335, 1755));
    dontsPanel = advicePanel(client, QStringLiteral("dontsPanel"), twipsRect(60, 2520, 4335, 2055));

    openButton = silverButton(client, QStringLiteral("openButton"), tr("&Open Previously Saved Reading"),
        twipsRect(4440, 735, 4245, 945), verdana(9.75, true));
    connect(openButton, &QPushButton::clicked, this, &MainWindow::open);

    instructionLabel = new QLabel(tr("Enter your name and date of birth to get your Karunel Reading!"), client);
    instructionLabel->setObjectName(QStringLiteral("instructionLabel"));
    instructionLabel->setGeometry(twipsRect(4815, 1920, 3480, 675));
    instructionLabel->setFont(verdana(8.25, true));
    instructionLabel->setAlignment(Qt::AlignCenter);
    instructionLabel->setWordWrap(true);

    buildDetailsFrame(client);
    getReadingButton = silverButton(client, QStringLiteral("getReadingButton"), tr("&Get My Karunel Reading"),
        twipsRect(4440, 4200, 4245, 375), verdana(8.25, true));
    connect(getReadingButton, &QPushButton::clicked, this, &MainWindow::getReading);
    buildOffers(client);

    setTabOrder(nameEdit, dayList);
    setTabOrder(dayList, monthList);
    setTabOrder(monthList, yearList);
    setTabOrder(yearList, getReadingButton);
    setTabOrder(getReadingButton, openButton);
    linksLastInTabOrder(openButton, {forumLink, coBrandOffer, fullBrandOffer});
    showFrontPromotionOnly();
}

void MainWindow::buildDetailsFrame(QWidget *client)
{
    // A bold caption; the controls inside are plain, with teal text, the lists and the name
    // box on dark grey.
    detailsFrame = new QGroupBox(tr("Personal Details"), client);
    detailsFrame->setObjectName(QStringLiteral("detailsFrame"));
    detailsFrame->setGeometry(twipsRect(4440, 2700, 4245, 1335));
    detailsFrame->setFont(verdana(8.25, true));
    QPalette look = detailsFrame->palette();
    look.setColor(QPalette::Window, colours::kBlack);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        look.setColor(role, colours::kDarkTeal);
    for (const auto role : {QPalette::Base, QPalette::Button})
        look.setColor(role, colours::kPanel);
    detailsFrame->setPalette(look);
    detailsFrame->setAutoFillBackground(true);
    drawFrameClassically(detailsFrame);
    detailsFrame->setAccessibleName(detailsFrame->title());

    nameLabel = textLabel(
        detailsFrame, QStringLiteral("nameLabel"), tr("Name"), verdana(8.25), QPoint(twips(480), twips(480)));
    birthDayLabel = textLabel(detailsFrame, QStringLiteral("birthDayLabel"), tr("Birth Day"), verdana(8.25),
        QPoint(twips(180), twips(930)));

    nameEdit = new QLineEdit(detailsFrame);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setGeometry(twipsRect(1080, 390, 3000, 345));
    nameEdit->setFont(verdana(8.25));
    nameEdit->setAccessibleName(tr("Name"));

    dayList = pickList(detailsFrame, QStringLiteral("dayList"), twipsRect(1080, 840, 615, 315));
    monthList = pickList(detailsFrame, QStringLiteral("monthList"), twipsRect(1775, 840, 1400, 315));
    yearList = pickList(detailsFrame, QStringLiteral("yearList"), twipsRect(3255, 840, 825, 315));
    dayList->setAccessibleName(tr("Birth day"));
    monthList->setAccessibleName(tr("Birth month"));
    yearList->setAccessibleName(tr("Birth year"));
}

void MainWindow::buildOffers(QWidget *client)
{
    offersFrame = new QGroupBox(client);
    offersFrame->setObjectName(QStringLiteral("offersFrame"));
    offersFrame->setGeometry(twipsRect(15, 4680, 8700, 855));
    offersFrame->setAccessibleName(tr("Offers"));
    drawFrameClassically(offersFrame);
    // Opaque, on top of each other: only the one in front is seen.
    const auto offer = [this](const QString &name, const QString &text, void (*openPage)()) {
        return promotionLabel(offersFrame, name, labelCaption(text), twipsRect(120, 165, 8505, 615), openPage,
            tr("Opens the offer in your browser"));
    };
    coBrandOffer = offer(QStringLiteral("coBrandOffer"),
        tr("Co-brand this software for your site.  Increase loyalty "
           "and traffic to your site. Put your site's name &&  link "
           "here. See \"Help\" for details. Click Here for more info "
           "on co-branding."),
        &openCoBrandPage);
    fullBrandOffer = offer(QStringLiteral("fullBrandOffer"),
        tr("Home Business Opportunity. Start your own Internet "
           "business and make money online. Get this software "
           "fully branded for your website. Click here for more "
           "details."),
        &openFullBrandPage);
    fullBrandOffer->raise(); // the layout's order: the fully-branded offer in front
}

void MainWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    QAction *exit = file->addAction(tr("E&xit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("exitAction"));
    exit->setShortcut(QKeySequence::Quit);
    addHelpMenu(this);
    // The open command has a button and no menu item; its key works all the same.
    addShortcut(this, QKeySequence::Open, [this] { open(); });
}

// Runs every time the window is loaded: at start-up and after each Back.
void MainWindow::load()
{
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    QStringList months;
    // The names are shown in the person's language; the reading takes the month's number.
    for (const std::string_view month : monthNames())
        months << shownText("Months", month);
    QStringList years;
    for (int year = kFirstYear; year <= kLastYear; ++year)
        years << QString::number(year);
    dayList->addItems(days);
    monthList->addItems(months);
    yearList->addItems(years);

    const AdviceLists &advice = loadAdviceLists();
    dosPanel->setText(panelText(advice.dos));
    dontsPanel->setText(panelText(advice.donts));
    for (QLabel *panel : {dosPanel, dontsPanel})
        keepClearOfTopEdge(panel);

    dayList->setCurrentIndex(0);
    monthList->setCurrentIndex(0);
    yearList->setCurrentIndex(0);
    nameEdit->clear();
    nameEdit->setFocus();
}

void MainWindow::bringToFront(PromotionInFront promotion)
{
    switch (promotion) {
    case PromotionInFront::FullBrand:
        fullBrandOffer->raise();
        break;
    case PromotionInFront::CoBrand:
        coBrandOffer->raise();
        break;
    case PromotionInFront::Unchanged:
        break;
    }
    showFrontPromotionOnly();
}

void MainWindow::showFrontPromotionOnly()
{
    // The offers lie on top of each other and are opaque: only the one in front can be seen,
    // so the one behind is not drawn at all, and Tab, which passes over hidden widgets,
    // reaches only the one in front.
    const QObjectList &stacking = offersFrame->children();
    const bool coBrandInFront = stacking.indexOf(coBrandOffer) > stacking.indexOf(fullBrandOffer);
    coBrandOffer->setVisible(coBrandInFront);
    fullBrandOffer->setVisible(!coBrandInFront);
}

int MainWindow::chosenDay() const { return dayList->currentIndex() + 1; }

int MainWindow::chosenMonth() const { return monthList->currentIndex() + 1; }

int MainWindow::chosenYear() const { return kFirstYear + yearList->currentIndex(); }

bool MainWindow::validateInput()
{
    // The name is not trimmed: a name of blanks passes.
    if (nameEdit->text().isEmpty()) {
        desktop().showMessage(tr("Please Enter Your Name"), MessageIcon::Stop);
        nameEdit->setFocus();
        return false;
    }
    // Days run to 31, so a date that does not exist is either past the end of February (29
    // days in a Gregorian leap year, 28 otherwise) or the 31st of a month of 30 days.
    if (!QDate::isValid(chosenYear(), chosenMonth(), chosenDay())) {
        desktop().showMessage(chosenMonth() == 2 ? tr("Please Enter Correct Date Or Month!")
                                                 : tr("Please Enter Correct Date Or Month !"),
            MessageIcon::Information);
        return false;
    }
    return true;
}

void MainWindow::getReading()
{
    if (!validateInput())
        return;
    m_readingInProgress = true;
    // The month is one of the table's names, so there is always a sign.
    const std::string_view month = monthNames()[static_cast<std::size_t>(chosenMonth() - 1)];
    const std::string_view sign = determineSunSign(static_cast<std::int16_t>(chosenDay()), month).value_or("");
    forms::showReading(fromEngine(sign)).show();
    close();
    m_readingInProgress = false;
}

void MainWindow::open()
{
    const QString path =
        desktop().openFileName({tr("Select the source file"), tr("Karunel (*.bsr)"), QStringLiteral("bsr")});
    if (path.isEmpty())
        return;
    forms::openReading(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.constFirst().isLocalFile())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return;
    event->acceptProposedAction();
    forms::openReading(urls.constFirst().toLocalFile());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    forms::mainClosed(m_readingInProgress);
}

} // namespace karunel
