#include "result_window.h"

#include "clickable_label.h"
#include "clipboard_rule.h"
#include "desktop.h"
#include "engine_text.h"
#include "labels.h"
#include "look.h"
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
constexpr TwipsSize kTwoLinesSize{7100, 405};
constexpr int kParagraphCaptionTop = kFirstLineTop + static_cast<int>(kDetailLineCount) * kLineSpacing + 130;
constexpr int kParagraphTop = kParagraphCaptionTop + 310;
constexpr int kParagraphSpacing = 4620; // from one paragraph's left edge to the next one's
constexpr TwipsSize kParagraphSize{4400, 855};
constexpr int kPageHeight = kParagraphTop + kParagraphSize.height + 95;
// The window around the pages: the tabs, then the offer and the buttons below them.
constexpr int kTabsTop = 300;
constexpr int kTabsHeight = kPageHeight + 495;
constexpr int kOffersTop = kTabsTop + kTabsHeight + 105;
constexpr int kButtonsTop = kOffersTop + 227;
constexpr int kClientHeight = kOffersTop + 885;

// Where the other controls sit, in twips.
constexpr TwipsRect kForumLinkPlace{30, 0, 9495, 195};
constexpr TwipsRect kTabsPlace{30, kTabsTop, 9495, kTabsHeight};
constexpr TwipsRect kSignImagePlace{6140, 220, 3000, 3000}; // on the first page
constexpr TwipsRect kReportViewPlace{120, 120, 9050, kPageHeight - 285}; // on the second page
constexpr TwipsRect kOffersGroupPlace{27, kOffersTop, 7065, 855};
constexpr TwipsRect kOfferPlace{120, 165, 6705, 615}; // in the offers group
constexpr TwipsRect kBackButtonPlace{7200, kButtonsTop, 1100, 400};
constexpr TwipsRect kSaveButtonPlace{8400, kButtonsTop, 1100, 400};

// Each page of the tabs holds a sheet, the size the layout gives the pages, that holds its
// controls; the sheets lie where the layout puts them in the client area.
constexpr TwipsPoint kSheetOrigin{127, kTabsTop + 350};
constexpr TwipsSize kSheetSize{9300, kPageHeight};

// A page of the tabs, cyan text on black, and the sheet on it.
QWidget *addPage(QTabWidget *tabs, const QString &name, const QString &title)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    setColours(page, colours::kCyan, colours::kBlack);
    tabs->addTab(page, title);
    page->setAccessibleName(tabs->tabText(tabs->count() - 1));
    auto *sheet = new QWidget(page);
    sheet->setObjectName(name + QStringLiteral("Sheet"));
    sheet->resize(pixels(kSheetSize));
    sheet->setAccessibleName(page->accessibleName());
    return sheet;
}

} // namespace

ResultWindow::ResultWindow(Desktop &desktop, const Reading &reading, QWidget *parent)
    : QMainWindow(parent), m_desktop(desktop), m_reading(reading)
{
    setUpProgramWindow(this, QStringLiteral("ResultWindow"), Qt::WindowMinimizeButtonHint);
    m_clipboardRule = new ClipboardRule(m_desktop, this);
    buildControls();
    buildMenus();
    showSunSign();
    composeReport();
    // A new result window always opens on its first tab, with the focus on the tabs.
    tabs->setCurrentIndex(0);
    tabs->setFocus();
}

void ResultWindow::buildControls()
{
    QWidget *client = addClientArea(this, TwipsSize{9555, kClientHeight}, colours::kCyan);
    forumLink = forumBanner(client, m_desktop,
        tr("Join the busiest astrology discussion board on the web at %1").arg(mainSiteHost()),
        pixels(kForumLinkPlace), false, tr("Opens the discussion board in your browser"));
    buildTabs(client);

    offersGroup = placedControl<QGroupBox>(client, QStringLiteral("offersGroup"), pixels(kOffersGroupPlace));
    setColours(offersGroup, colours::kTeal, colours::kBlack);
    offersGroup->setAccessibleName(tr("Offers"));
    fullBrandOffer =
        promotionLabel(offersGroup, m_desktop, QStringLiteral("fullBrandOffer"), fullBrandOfferText(true),
            pixels(kOfferPlace), &openFullBrandPage, tr("Opens the offer in your browser"));

    backButton = silverButton(
        client, QStringLiteral("backButton"), tr("&Back"), pixels(kBackButtonPlace), boldBodyFont());
    saveButton = silverButton(
        client, QStringLiteral("saveButton"), tr("&Save"), pixels(kSaveButtonPlace), boldBodyFont());
    connect(backButton, &QPushButton::clicked, this, &ResultWindow::backRequested);
    connect(saveButton, &QPushButton::clicked, this, &ResultWindow::save);
    linksLastInTabOrder(saveButton, {forumLink, fullBrandOffer});
}

void ResultWindow::buildTabs(QWidget *client)
{
    tabs = new QTabWidget(client);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setAccessibleName(tr("Reading"));
    tabs->setGeometry(pixels(kTabsPlace));
    tabs->setFont(boldBodyFont());
    setColours(tabs, colours::kCyan, colours::kBlack); // dark tabs with cyan captions
    tabs->setAutoFillBackground(false);
    signSheet = addPage(tabs, QStringLiteral("signPage"), tr("Sun Sign Details"));
    reportSheet = addPage(tabs, QStringLiteral("reportPage"), tr("Karunel Results"));
    buildSignTab();
    buildReportTab();
}

void ResultWindow::buildSignTab()
{
    for (std::size_t n = 0; n < kSignDetails.size(); ++n)
        buildDetail(n);
    signImage = placedControl<QLabel>(signSheet, QStringLiteral("signImage"), pixels(kSignImagePlace));
    signImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    signImage->setAccessibleName(tr("Picture of the sign"));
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
        controls.caption = textLabel(signSheet, name + QStringLiteral("Caption"), tr(detail.caption),
            boldBodyFont(), pixels(TwipsPoint{left, kParagraphCaptionTop}));
        auto *box = new QTextEdit(signSheet);
        box->setObjectName(name);
        box->setGeometry(pixels(TwipsRect{left, kParagraphTop, kParagraphSize.width, kParagraphSize.height}));
        box->setReadOnly(true);
        box->setAcceptRichText(false);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setFont(bodyFont());
        setColours(box, colours::kCyan, colours::kBlack);
        silverScrollBars(box);
        box->setAccessibleName(controls.caption->text());
        controls.paragraph = box;
        return;
    }
    const int top = kFirstLineTop + static_cast<int>(n) * kLineSpacing;
    controls.caption = textLabel(signSheet, name + QStringLiteral("Caption"), tr(detail.caption),
        boldBodyFont(), pixels(TwipsPoint{kCaptionLeft, top}));
    auto *value = new QLabel(signSheet);
    value->setObjectName(name);
    value->setFont(bodyFont());
    value->move(pixels(TwipsPoint{kValueLeft, top}));
    if (detail.shape == DetailShape::TwoLines) {
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setGeometry(pixels(TwipsRect{kValueLeft, top, kTwoLinesSize.width, kTwoLinesSize.height}));
    }
    controls.line = value;
}

void ResultWindow::buildReportTab()
{
    reportView = placedControl<QTextEdit>(reportSheet, QStringLiteral("reportView"), pixels(kReportViewPlace));
    reportView->setReadOnly(true);
    reportView->setFont(bodyFont());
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
    file->addAction(tr("&Back"), this, &ResultWindow::backRequested)
        ->setObjectName(QStringLiteral("backAction"));
    QAction *saveAction = file->addAction(tr("&Save"), this, &ResultWindow::save);
    saveAction->setObjectName(QStringLiteral("saveAction"));
    saveAction->setShortcut(QKeySequence::Save);
    QAction *print = file->addAction(tr("&Print Reading..."), this, &ResultWindow::printReading);
    print->setObjectName(QStringLiteral("printAction"));
    print->setShortcut(QKeySequence::Print);
    file->addAction(tr("Export as P&DF..."), this, &ResultWindow::exportPdf)
        ->setObjectName(QStringLiteral("exportPdfAction"));
    file->addSeparator();
    QAction *exit = file->addAction(tr("E&xit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("exitAction"));
    exit->setShortcut(QKeySequence::Quit);
    connect(addHelpMenu(this, m_desktop), &QAction::triggered, this, &ResultWindow::aboutRequested);
}

void ResultWindow::showSunSign()
{
    const SunSignRecord &sign = m_reading.sign();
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
    for (const DetailControls &controls : details) {
        if (controls.paragraph)
            showWholeLines(controls.paragraph);
    }
    signImage->setAccessibleName(tr("Picture of %1").arg(shownText("SunSignTable", sign.name)));
}

void ResultWindow::showReading(const Reading &reading)
{
    m_reading = reading;
    showSunSign();
    composeReport();
}

void ResultWindow::composeReport() { renderReport(composeReportDocument(m_reading.sign().name), *reportView); }

void ResultWindow::save()
{
    const QString path =
        m_desktop.saveFileName({QStringLiteral("Karunel"), tr("Karunel (*.bsr)"), QStringLiteral("bsr")});
    if (path.isEmpty())
        return; // cancelled: nothing written, nothing said
    QString why;
    if (!writeSavedReading(path, m_reading.signName(), &why))
        m_desktop.showMessage(
            tr("The reading could not be saved to %1.\n%2").arg(path, why), MessageIcon::Stop);
}

void ResultWindow::printReading() { m_desktop.printDocument(*printableReading(m_reading)); }

void ResultWindow::exportPdf()
{
    const QString path =
        m_desktop.saveFileName({tr("Export as PDF"), tr("PDF document (*.pdf)"), QStringLiteral("pdf")});
    if (path.isEmpty())
        return;
    QString why;
    if (!writePdf(*printableReading(m_reading), path, &why))
        m_desktop.showMessage(
            tr("The reading could not be exported to %1.\n%2").arg(path, why), MessageIcon::Stop);
}

void ResultWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The style decides where the tabs' pages begin, which is known once they are laid out:
    // the sheets move by the difference, so that their controls keep their places.
    const QPoint page = tabs->currentWidget()->mapTo(tabs->parentWidget(), QPoint());
    for (QWidget *sheet : {signSheet, reportSheet})
        sheet->move(pixels(kSheetOrigin) - page);
}

void ResultWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}

} // namespace karunel
