#include "result_window.h"

#include "clickable_label.h"
#include "clipboard_rule.h"
#include "desktop.h"
#include "engine_text.h"
#include "forms.h"
#include "labels.h"
#include "look.h"
#include "main_window.h"
#include "pictures.h"
#include "print_view.h"
#include "program_window.h"
#include "report_view.h"
#include "saved_reading.h"
#include "sign_fields.h"
#include "twips.h"
#include "web_links.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace karunel {
namespace {

// The first tab, in twips: a line for each detail down the left, the sign's picture to the
// right, then the paragraphs side by side. The lines' number sets the height of the tabs'
// pages, and so of the window.
constexpr int kCaptionLeft = 120;
constexpr int kValueLeft = 2040;
constexpr int kFirstLineTop = 150;
constexpr int kLineSpacing = 356;
constexpr QSize kTwoLinesSize(7100, 405);
constexpr int kParagraphCaptionTop = kFirstLineTop + static_cast<int>(kDetailLineCount) * kLineSpacing + 130;
constexpr int kParagraphTop = kParagraphCaptionTop + 310;
constexpr int kParagraphSpacing = 4620; // from one paragraph's left edge to the next one's
constexpr QSize kParagraphSize(4400, 855);
constexpr int kPageHeight = kParagraphTop + kParagraphSize.height() + 95;
// The window around the pages: the tabs, then the offer and the buttons below them.
constexpr int kTabsTop = 300;
constexpr int kTabsHeight = kPageHeight + 495;
constexpr int kOffersTop = kTabsTop + kTabsHeight + 105;
constexpr int kButtonsTop = kOffersTop + 227;
constexpr int kClientHeight = kOffersTop + 885;

// What a new window shows until a sign from the table fills it.
constexpr SunSignRecord kSample{
    .name = QT_TRANSLATE_NOOP("SunSignTable", "Sagittarius"),
    .element = QT_TRANSLATE_NOOP("SunSignTable", "Earth"),
    .rulingPlanet = QT_TRANSLATE_NOOP("SunSignTable", "Neptune and Jupiter"),
    .luckyNumber = QT_TRANSLATE_NOOP("SunSignTable", "5, 7"),
    .luckyColor = QT_TRANSLATE_NOOP("SunSignTable", "Burgundy and Black"),
    .luckyDay = QT_TRANSLATE_NOOP("SunSignTable", "Wednesday"),
    .birthStone = QT_TRANSLATE_NOOP("SunSignTable", "Aquamarine"),
    .quality = QT_TRANSLATE_NOOP("SunSignTable", "Cardinal"),
    .compatibility = QT_TRANSLATE_NOOP("SunSignTable", "Aries, Sagittarius"),
    .famousPeople = QT_TRANSLATE_NOOP("SunSignTable",
        "Ludwig van Beethoven, Steven Spielberg, Taylor Swift, Jimi Hendrix, Brad Pitt, "
        "Kirk Douglas, Tina Turner"),
    .positiveTraits = "",
    .negativeTraits = "",
    .pictureKey = "placeholder.jpg",
};

QWidget *tabFrame(QWidget *parent, const QString &name)
{
    auto *frame = new QWidget(parent);
    frame->setObjectName(name);
    frame->setGeometry(twipsRect(127, kTabsTop + 350, 9300, kPageHeight));
    setColours(frame, colours::kCyan, colours::kBlack);
    return frame;
}

} // namespace

ResultWindow::ResultWindow(QWidget *parent) : QMainWindow(parent)
{
    setUpProgramWindow(this, QStringLiteral("ResultWindow"), Qt::WindowMinimizeButtonHint);
    m_clipboardRule = new ClipboardRule(this);
    buildControls();
    buildMenus();
    // A new result window always opens on its first tab, with the focus on the tabs.
    tabs->setCurrentIndex(0);
    raiseSelectedTabFrame();
    tabs->setFocus();
}

void ResultWindow::buildControls()
{
    QWidget *client = addClientArea(this, 9555, kClientHeight, colours::kCyan);
    forumLink = forumBanner(client,
        tr("Join the busiest astrology discussion board on the web at %1").arg(mainSiteHost()),
        twipsRect(30, 0, 9495, 195), false, tr("Opens the discussion board in your browser"));
    buildTabs(client);

    offersFrame = new QGroupBox(client);
    offersFrame->setObjectName(QStringLiteral("offersFrame"));
    offersFrame->setGeometry(twipsRect(27, kOffersTop, 7065, 855));
    setColours(offersFrame, colours::kTeal, colours::kBlack);
    offersFrame->setAccessibleName(tr("Offers"));
    fullBrandOffer = promotionLabel(offersFrame, QStringLiteral("fullBrandOffer"),
        tr("Home Business Opportunity. Start your own Internet business "
           "and make money online. Get this software fully branded for "
           "your website. Click here for more details."),
        twipsRect(120, 165, 6705, 615), &openFullBrandPage, tr("Opens the offer in your browser"));

    backButton = silverButton(client, QStringLiteral("backButton"), tr("&Back"),
        twipsRect(7200, kButtonsTop, 1100, 400), verdana(8.25, true));
    saveButton = silverButton(client, QStringLiteral("saveButton"), tr("&Save"),
        twipsRect(8400, kButtonsTop, 1100, 400), verdana(8.25, true));
    connect(backButton, &QPushButton::clicked, this, &ResultWindow::back);
    connect(saveButton, &QPushButton::clicked, this, &ResultWindow::save);
    linksLastInTabOrder(saveButton, {forumLink, fullBrandOffer});
}

void ResultWindow::buildTabs(QWidget *client)
{
    tabs = new QTabWidget(client);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setAccessibleName(tr("Reading"));
    tabs->setGeometry(twipsRect(30, kTabsTop, 9495, kTabsHeight));
    tabs->setFont(verdana(8.25, true));
    setColours(tabs, colours::kCyan, colours::kBlack); // dark tabs with cyan captions
    tabs->setAutoFillBackground(false);
    tabs->addTab(new QWidget, tr("Sun Sign Details"));
    tabs->addTab(new QWidget, tr("Karunel Results"));
    connect(tabs, &QTabWidget::currentChanged, this, &ResultWindow::raiseSelectedTabFrame);

    // The two tab frames lie over the tab strip's page area; the selected one is in front.
    signPage = tabFrame(client, QStringLiteral("signPage"));
    signPage->setAccessibleName(tabs->tabText(0));
    reportPage = tabFrame(client, QStringLiteral("reportPage"));
    reportPage->setAccessibleName(tabs->tabText(1));
    buildSignTab();
    buildReportTab();
}

void ResultWindow::buildSignTab()
{
    for (std::size_t n = 0; n < kSignDetails.size(); ++n)
        buildDetail(n);
    signImage = new QLabel(signPage);
    signImage->setObjectName(QStringLiteral("signImage"));
    signImage->setGeometry(twipsRect(6140, 220, 3000, 3000));
    signImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    signImage->setAccessibleName(tr("Picture of the sign"));
    showDetails(kSample);
    for (const DetailControls &controls : details) {
        if (controls.paragraph)
            m_clipboardRule->watch(controls.paragraph);
    }
}

void ResultWindow::buildDetail(std::size_t n)
{
    const SignDetail &detail = kSignDetails[n];
    const QString name = QLatin1String(detail.name);
    DetailControls &controls = details[n];
    if (isParagraph(detail)) {
        const int left = kCaptionLeft + static_cast<int>(n - kDetailLineCount) * kParagraphSpacing;
        controls.caption = textLabel(signPage, name + QStringLiteral("Caption"), tr(detail.caption),
            verdana(8.25, true), QPoint(twips(left), twips(kParagraphCaptionTop)));
        auto *box = new QTextEdit(signPage);
        box->setObjectName(name);
        box->setGeometry(twipsRect(left, kParagraphTop, kParagraphSize.width(), kParagraphSize.height()));
        box->setReadOnly(true);
        box->setAcceptRichText(false);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setFont(verdana(8.25));
        setColours(box, colours::kCyan, colours::kBlack);
        silverScrollBars(box);
        box->setAccessibleName(controls.caption->text());
        controls.paragraph = box;
        return;
    }
    const int top = kFirstLineTop + static_cast<int>(n) * kLineSpacing;
    controls.caption = textLabel(signPage, name + QStringLiteral("Caption"), tr(detail.caption),
        verdana(8.25, true), QPoint(twips(kCaptionLeft), twips(top)));
    auto *value = new QLabel(signPage);
    value->setObjectName(name);
    value->setFont(verdana(8.25));
    value->move(twips(kValueLeft), twips(top));
    if (detail.shape == DetailShape::TwoLines) {
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setGeometry(twipsRect(kValueLeft, top, kTwoLinesSize.width(), kTwoLinesSize.height()));
    }
    controls.line = value;
}

void ResultWindow::buildReportTab()
{
    reportView = new QTextEdit(reportPage);
    reportView->setObjectName(QStringLiteral("reportView"));
    reportView->setGeometry(twipsRect(120, 120, 9050, kPageHeight - 285));
    reportView->setReadOnly(true);
    reportView->setFont(verdana(8.25));
    // Black, so the report's white, yellow, cyan and green text can be read.
    setColours(reportView, colours::kWhite, colours::kBlack);
    silverScrollBars(reportView);
    reportView->setAccessibleName(tr("Karunel Results"));
    reportView->setAccessibleDescription(
        tr("General advice on Rudraksha beads, then the beads recommended for the sign"));
    m_clipboardRule->watch(reportView);
}

void ResultWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(tr("&Back"), this, &ResultWindow::back)->setObjectName(QStringLiteral("backAction"));
    QAction *print = file->addAction(tr("&Print Reading..."), this, &ResultWindow::printReading);
    print->setObjectName(QStringLiteral("printAction"));
    print->setShortcut(QKeySequence::Print);
    file->addAction(tr("Export as P&DF..."), this, &ResultWindow::exportPdf)
        ->setObjectName(QStringLiteral("exportPdfAction"));
    file->addSeparator();
    QAction *exit = file->addAction(tr("E&xit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("exitAction"));
    exit->setShortcut(QKeySequence::Quit);
    addHelpMenu(this);
    // The save command has a button and no menu item; its key works all the same.
    addShortcut(this, QKeySequence::Save, [this] { save(); });
}

void ResultWindow::showDetails(const SunSignRecord &sign)
{
    m_shown = &sign;
    for (std::size_t n = 0; n < kSignDetails.size(); ++n) {
        const DetailControls &controls = details[n];
        const QString value = shownText("SunSignTable", sign.*kSignDetails[n].value);
        if (controls.paragraph) {
            controls.paragraph->setPlainText(value);
            continue;
        }
        controls.line->setText(value);
        if (!controls.line->wordWrap()) {
            fitToText(controls.line);
            // As tall as its caption, so that both sit on one line whatever the scripts.
            controls.line->resize(
                controls.line->width(), std::max(controls.line->height(), controls.caption->height()));
        }
        // A screen reader hears the caption with the value: "Element: Earth".
        controls.line->setAccessibleName(controls.caption->text() + QStringLiteral(": ") + value);
    }
    signImage->setPixmap(signPicture(sign.pictureKey, signImage->devicePixelRatioF()));
}

void ResultWindow::showReading(const QString &sign)
{
    m_sign = sign;
    showSunSign();
    composeReport();
}

void ResultWindow::showSunSign()
{
    const auto index = findSunSign(EngineText(m_sign).view());
    if (!index)
        return;
    const SunSignRecord &sign = sunSignTable()[*index];
    showDetails(sign);
    for (const DetailControls &controls : details) {
        if (controls.paragraph)
            showWholeLines(controls.paragraph);
    }
    signImage->setAccessibleName(tr("Picture of %1").arg(shownText("SunSignTable", sign.name)));
}

void ResultWindow::composeReport()
{
    renderReport(composeReportDocument(EngineText(m_sign).view()), *reportView);
}

void ResultWindow::raiseSelectedTabFrame()
{
    // Only the stacking changes: nothing is hidden or shown.
    if (tabs->currentIndex() == 0)
        signPage->raise();
    else
        reportPage->raise();
}

void ResultWindow::back()
{
    forms::loadMain().show();
    close();
    forms::hideClosingScreen();
}

void ResultWindow::save()
{
    const QString path =
        desktop().saveFileName({QStringLiteral("Karunel"), tr("Karunel (*.bsr)"), QStringLiteral("bsr")});
    if (path.isEmpty())
        return; // cancelled: nothing written, nothing said
    QString why;
    if (!writeSavedReading(path, m_sign, &why))
        desktop().showMessage(
            tr("The reading could not be saved to %1.\r\n%2").arg(path, why), MessageIcon::Stop);
}

void ResultWindow::printReading() { desktop().printDocument(*printableReading(*m_shown, m_sign)); }

void ResultWindow::exportPdf()
{
    const QString path =
        desktop().saveFileName({tr("Export as PDF"), tr("PDF document (*.pdf)"), QStringLiteral("pdf")});
    if (path.isEmpty())
        return;
    QString why;
    if (!writePdf(*printableReading(*m_shown, m_sign), path, &why))
        desktop().showMessage(
            tr("The reading could not be exported to %1.\r\n%2").arg(path, why), MessageIcon::Stop);
}

void ResultWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    forms::resultClosed();
}

} // namespace karunel
