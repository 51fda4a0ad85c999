#include "main_window.h"

#include "clickable_label.h"
#include "desktop.h"
#include "engine_text.h"
#include "labels.h"
#include "look.h"
#include "program_window.h"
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

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2050;

// Where each control sits, in twips, in the client area or in its group.
constexpr TwipsRect kForumLinkPlace{1920, 30, 4890, 435};
constexpr TwipsRect kDosPanelPlace{60, 720, 4335, 1755};
constexpr TwipsRect kDontsPanelPlace{60, 2520, 4335, 2055};
constexpr TwipsRect kOpenButtonPlace{4440, 735, 4245, 945};
constexpr TwipsRect kInstructionPlace{4815, 1920, 3480, 675};
constexpr TwipsRect kDetailsGroupPlace{4440, 2700, 4245, 1335};
constexpr TwipsPoint kNameLabelSpot{480, 480}; // in the details group, as are the next five
constexpr TwipsPoint kBirthDayLabelSpot{180, 930};
constexpr TwipsRect kNameEditPlace{1080, 390, 3000, 345};
constexpr TwipsRect kDayBoxPlace{1080, 840, 615, 315};
constexpr TwipsRect kMonthBoxPlace{1775, 840, 1400, 315};
constexpr TwipsRect kYearBoxPlace{3255, 840, 825, 315};
constexpr TwipsRect kGetReadingButtonPlace{4440, 4200, 4245, 375};
constexpr TwipsRect kOffersGroupPlace{15, 4680, 8700, 855};
constexpr TwipsRect kOfferPlace{120, 165, 8505, 615}; // each offer, in the offers group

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
    auto *panel = placedControl<QLabel>(parent, name, rect);
    panel->setWordWrap(true);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColours(panel, colours::kTeal, colours::kPanel);
    return panel;
}

// A drop-down list to pick from; nothing can be typed into it.
QComboBox *pickList(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *box = placedControl<QComboBox>(parent, name, rect);
    box->setEditable(false);
    box->setFont(bodyFont());
    return box;
}

} // namespace

MainWindow::MainWindow(Desktop &desktop, QWidget *parent) : QMainWindow(parent), m_desktop(desktop)
{
    setUpProgramWindow(this, QStringLiteral("MainWindow"));
    setAcceptDrops(true); // a saved reading dropped on the window opens like the open command
    buildControls();
    buildMenus();
    fillControls();
}

void MainWindow::buildControls()
{
    QWidget *client = addClientArea(this, TwipsSize{8730, 5550}, colours::kDarkTeal);
    forumLink = forumBanner(client, m_desktop,
        tr("The most popular astrology discussion forum on the web! "
           "Click here to visit %1 now")
            .arg(mainSiteHost()),
        pixels(kForumLinkPlace), true, tr("Opens the forum in your browser"));
    dosPanel = advicePanel(client, QStringLiteral("dosPanel"), pixels(kDosPanelPlace));
    dontsPanel = advicePanel(client, QStringLiteral("dontsPanel"), pixels(kDontsPanelPlace));

    openButton = silverButton(client, QStringLiteral("openButton"), tr("&Open Previously Saved Reading"),
        pixels(kOpenButtonPlace), verdana(9.75, true));
    connect(openButton, &QPushButton::clicked, this, &MainWindow::open);

    instructionLabel = placedControl<QLabel>(client, QStringLiteral("instructionLabel"),
        pixels(kInstructionPlace), tr("Enter your name and date of birth to get your Karunel Reading!"));
    instructionLabel->setFont(boldBodyFont());
    instructionLabel->setAlignment(Qt::AlignCenter);
    instructionLabel->setWordWrap(true);

    buildDetailsGroup(client);
    getReadingButton = silverButton(client, QStringLiteral("getReadingButton"), tr("&Get My Karunel Reading"),
        pixels(kGetReadingButtonPlace), boldBodyFont());
    connect(getReadingButton, &QPushButton::clicked, this, &MainWindow::getReading);
    buildOffers(client);

    setTabOrder(nameEdit, dayBox);
    setTabOrder(dayBox, monthBox);
    setTabOrder(monthBox, yearBox);
    setTabOrder(yearBox, getReadingButton);
    setTabOrder(getReadingButton, openButton);
    linksLastInTabOrder(openButton, {forumLink, coBrandOffer, fullBrandOffer});
    showFrontOffer();
}

void MainWindow::buildDetailsGroup(QWidget *client)
{
    // A bold caption; the controls inside are plain, with teal text, the lists and the name
    // box on dark grey.
    detailsGroup = placedControl<QGroupBox>(
        client, QStringLiteral("detailsGroup"), pixels(kDetailsGroupPlace), tr("Personal Details"));
    detailsGroup->setFont(boldBodyFont());
    QPalette look = detailsGroup->palette();
    look.setColor(QPalette::Window, colours::kBlack);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        look.setColor(role, colours::kDarkTeal);
    for (const auto role : {QPalette::Base, QPalette::Button})
        look.setColor(role, colours::kPanel);
    detailsGroup->setPalette(look);
    detailsGroup->setAutoFillBackground(true);
    drawFrameClassically(detailsGroup);
    detailsGroup->setAccessibleName(detailsGroup->title());

    nameLabel =
        textLabel(detailsGroup, QStringLiteral("nameLabel"), tr("Name"), bodyFont(), pixels(kNameLabelSpot));
    birthDayLabel = textLabel(
        detailsGroup, QStringLiteral("birthDayLabel"), tr("Birth Day"), bodyFont(), pixels(kBirthDayLabelSpot));

    nameEdit = placedControl<QLineEdit>(detailsGroup, QStringLiteral("nameEdit"), pixels(kNameEditPlace));
    nameEdit->setFont(bodyFont());
    nameEdit->setAccessibleName(tr("Name"));

    dayBox = pickList(detailsGroup, QStringLiteral("dayBox"), pixels(kDayBoxPlace));
    monthBox = pickList(detailsGroup, QStringLiteral("monthBox"), pixels(kMonthBoxPlace));
    yearBox = pickList(detailsGroup, QStringLiteral("yearBox"), pixels(kYearBoxPlace));
    dayBox->setAccessibleName(tr("Birth day"));
    monthBox->setAccessibleName(tr("Birth month"));
    yearBox->setAccessibleName(tr("Birth year"));
}

void MainWindow::buildOffers(QWidget *client)
{
    offersGroup = placedControl<QGroupBox>(client, QStringLiteral("offersGroup"), pixels(kOffersGroupPlace));
    offersGroup->setAccessibleName(tr("Offers"));
    drawFrameClassically(offersGroup);
    // Opaque, on top of each other: only the one in front is seen.
    const auto offer = [this](const QString &name, const QString &text, OpenPage openPage) {
        return promotionLabel(offersGroup, m_desktop, name, labelCaption(text), pixels(kOfferPlace), openPage,
            tr("Opens the offer in your browser"));
    };
    coBrandOffer = offer(QStringLiteral("coBrandOffer"),
        tr("Co-brand this software for your site.  Increase loyalty "
           "and traffic to your site. Put your site's name &&  link "
           "here. See \"Help\" for details. Click Here for more info "
           "on co-branding."),
        &openCoBrandPage);
    fullBrandOffer = offer(QStringLiteral("fullBrandOffer"), fullBrandOfferText(true), &openFullBrandPage);
}

void MainWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    QAction *exit = file->addAction(tr("E&xit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("exitAction"));
    exit->setShortcut(QKeySequence::Quit);
    connect(addHelpMenu(this, m_desktop), &QAction::triggered, this, &MainWindow::aboutRequested);
    // The open command has a button and no menu item; its key works all the same.
    addShortcut(this, QKeySequence::Open, [this] { open(); });
}

// A new main window is made at start-up and after each Back.
void MainWindow::fillControls()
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
    dayBox->addItems(days);
    monthBox->addItems(months);
    yearBox->addItems(years);

    const AdviceLists &advice = adviceLists();
    dosPanel->setText(panelText(advice.dos));
    dontsPanel->setText(panelText(advice.donts));
    for (QLabel *panel : {dosPanel, dontsPanel})
        keepClearOfTopEdge(panel);

    dayBox->setCurrentIndex(0);
    monthBox->setCurrentIndex(0);
    yearBox->setCurrentIndex(0);
    nameEdit->clear();
    nameEdit->setFocus();
}

void MainWindow::bringToFront(PromotionInFront promotion)
{
    if (promotion != PromotionInFront::Unchanged)
        m_coBrandInFront = promotion == PromotionInFront::CoBrand;
    showFrontOffer();
}

void MainWindow::showFrontOffer()
{
    // The offers share one place and are opaque: only the one in front can be seen, so the
    // one behind is not drawn at all, and Tab, which passes over hidden widgets, reaches only
    // the one in front. A new window shows the fully-branded offer.
    ClickableLabel *front = m_coBrandInFront ? coBrandOffer : fullBrandOffer;
    ClickableLabel *behind = m_coBrandInFront ? fullBrandOffer : coBrandOffer;
    front->raise();
    front->show();
    behind->hide();
}

int MainWindow::chosenDay() const { return dayBox->currentIndex() + 1; }

int MainWindow::chosenMonth() const { return monthBox->currentIndex() + 1; }

int MainWindow::chosenYear() const { return kFirstYear + yearBox->currentIndex(); }

bool MainWindow::validateInput()
{
    // The name is not trimmed: a name of blanks passes.
    if (nameEdit->text().isEmpty()) {
        m_desktop.showMessage(tr("Please Enter Your Name"), MessageIcon::Stop);
        nameEdit->setFocus();
        return false;
    }
    // Days run to 31, so a date that does not exist is either past the end of February (29
    // days in a Gregorian leap year, 28 otherwise) or the 31st of a month of 30 days.
    if (!QDate::isValid(chosenYear(), chosenMonth(), chosenDay())) {
        m_desktop.showMessage(chosenMonth() == 2 ? tr("Please Enter Correct Date Or Month!")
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
    emit readingRequested(Reading::ofBirthday(chosenDay(), chosenMonth()));
    m_readingInProgress = true;
    close();
    m_readingInProgress = false;
}

void MainWindow::open()
{
    const QString path =
        m_desktop.openFileName({tr("Select the source file"), tr("Karunel (*.bsr)"), QStringLiteral("bsr")});
    if (!path.isEmpty())
        emit openRequested(path);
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
    emit openRequested(urls.constFirst().toLocalFile());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed(m_readingInProgress);
}

} // namespace karunel
