#include "result_window.h"

#include "clickable_label.h"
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

// Where caption n and value n sit on the first tab; the value is to the right of its caption.
struct CaptionPlace {
    int left;
    int top;
    int valueTop;
};

constexpr std::array<CaptionPlace, 12> kCaptionPlaces{{
    {120, 150, 150}, {120, 506, 506}, {120, 855, 862}, {120, 1218, 1218}, {120, 1574, 1574}, {120, 1930, 1930},
    {120, 2286, 2286}, {120, 2642, 2642}, {120, 2998, 2998}, {120, 3360, 3360},
    {120, 3840, 0}, // positive traits
    {4740, 3840, 0}, // negative traits
}};
constexpr int kValueLeft = 2040;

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

QPushButton *silverButton(QWidget *parent, const QString &name, const QString &caption, const QRect &rect)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    button->setFont(verdana(8.25, true));
    button->setAutoDefault(false); // its silver face comes from the client area
    return button;
}

QWidget *tabFrame(QWidget *parent, const QString &name)
{
    auto *frame = new QWidget(parent);
    frame->setObjectName(name);
    frame->setGeometry(twipsRect(127, 650, 9300, 5100));
    setColours(frame, colours::kCyan, colours::kBlack);
    return frame;
}

} // namespace

ResultWindow::ResultWindow(QWidget *parent) : QMainWindow(parent)
{
    setUpProgramWindow(this, QStringLiteral("ResultWindow"), Qt::WindowMinimizeButtonHint);
    buildControls();
    buildMenus();
    // A new result window always opens on its first tab, with the focus on the tabs.
    tabs->setCurrentIndex(0);
    raiseSelectedTabFrame();
    tabs->setFocus();
}

void ResultWindow::buildControls()
{
    QWidget *client = addClientArea(this, 9555, 6885, colours::kCyan);

    forumLink = new ClickableLabel(client);
    forumLink->setObjectName(QStringLiteral("forumLink"));
    forumLink->setText(tr("Join the busiest astrology discussion board on the web at %1").arg(mainSiteHost()));
    forumLink->setFont(verdana(8.25, true, true));
    forumLink->setAlignment(Qt::AlignCenter);
    QRect bannerRect = twipsRect(30, 0, 9495, 195);
    bannerRect.setHeight(std::max(bannerRect.height(), forumLink->sizeHint().height()));
    forumLink->setGeometry(bannerRect);
    setTextColour(forumLink, colours::kTeal);
    connect(forumLink, &ClickableLabel::clicked, this, [] { openHomePage(); });
    forumLink->setAccessibleDescription(tr("Opens the discussion board in your browser"));

    tabs = new QTabWidget(client);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setAccessibleName(tr("Reading"));
    tabs->setGeometry(twipsRect(30, 300, 9495, 5595));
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

    auto *brandFrame = new QGroupBox(client);
    brandFrame->setObjectName(QStringLiteral("offersFrame"));
    brandFrame->setGeometry(twipsRect(27, 6000, 7065, 855));
    setColours(brandFrame, colours::kTeal, colours::kBlack);
    brandFrame->setAccessibleName(tr("Offers"));
    offersFrame = brandFrame;
    fullBrandOffer = new ClickableLabel(offersFrame);
    fullBrandOffer->setObjectName(QStringLiteral("fullBrandOffer"));
    fullBrandOffer->setText(tr("Home Business Opportunity. Start your own Internet business "
                               "and make money online. Get this software fully branded for "
                               "your website. Click here for more details."));
    fullBrandOffer->setGeometry(twipsRect(120, 165, 6705, 615));
    fullBrandOffer->setFont(verdana(8.25, true, true));
    fullBrandOffer->setAlignment(Qt::AlignCenter);
    fullBrandOffer->setWordWrap(true);
    setColours(fullBrandOffer, colours::kTeal, colours::kBlack);
    connect(fullBrandOffer, &ClickableLabel::clicked, this, [] { openFullBrandPage(); });
    fullBrandOffer->setAccessibleDescription(tr("Opens the offer in your browser"));

    backButton =
        silverButton(client, QStringLiteral("backButton"), tr("&Back"), twipsRect(7200, 6227, 1100, 400));
    saveButton =
        silverButton(client, QStringLiteral("saveButton"), tr("&Save"), twipsRect(8400, 6227, 1100, 400));
    connect(backButton, &QPushButton::clicked, this, &ResultWindow::back);
    connect(saveButton, &QPushButton::clicked, this, &ResultWindow::save);
    linksLastInTabOrder(saveButton, {forumLink, fullBrandOffer});
}

void ResultWindow::buildSignTab()
{
    for (std::size_t n = 0; n < kCaptionPlaces.size(); ++n) {
        const CaptionPlace &place = kCaptionPlaces[n];
        const char *text =
            n < kSignFields.size() ? kSignFields[n].caption : kTraitCaptions[n - kSignFields.size()];
        detailCaptions[n] = textLabel(signPage, QStringLiteral("detailCaption%1").arg(n), tr(text),
            verdana(8.25, true), QPoint(twips(place.left), twips(place.top)));
        if (n >= detailValues.size())
            continue;
        auto *value = new QLabel(signPage);
        value->setObjectName(QStringLiteral("detailValue%1").arg(n));
        value->setFont(verdana(8.25));
        value->move(twips(kValueLeft), twips(place.valueTop));
        detailValues[n] = value;
    }
    // The famous people wrap over two lines of a fixed box.
    QLabel *people = detailValues[static_cast<std::size_t>(SignField::FamousPerson)];
    people->setWordWrap(true);
    people->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    people->setGeometry(twipsRect(kValueLeft, 3360, 7100, 405));

    for (std::size_t i = 0; i < traitBoxes.size(); ++i) {
        auto *box = new QTextEdit(signPage);
        box->setObjectName(QStringLiteral("traitBox%1").arg(i));
        box->setGeometry(i == 0 ? twipsRect(120, 4150, 4400, 855) : twipsRect(4740, 4150, 4400, 855));
        box->setReadOnly(true);
        box->setAcceptRichText(false);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setFont(verdana(8.25));
        setColours(box, colours::kCyan, colours::kBlack);
        silverScrollBars(box);
        box->setAccessibleName(detailCaptions[kSignFields.size() + i]->text());
        watchForClipboardRule(box);
        traitBoxes[i] = box;
    }

    signImage = new QLabel(signPage);
    signImage->setObjectName(QStringLiteral("signImage"));
    signImage->setGeometry(twipsRect(6140, 220, 3000, 3000));
    signImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    signImage->setAccessibleName(tr("Picture of the sign"));
    signImage->setPixmap(signPicture(kSample.pictureKey, signImage->devicePixelRatioF()));

    showValues(kSample);
}

void ResultWindow::buildReportTab()
{
    reportView = new QTextEdit(reportPage);
    reportView->setObjectName(QStringLiteral("reportView"));
    reportView->setGeometry(twipsRect(120, 120, 9050, 4815));
    reportView->setReadOnly(true);
    reportView->setFont(verdana(8.25));
    // Black, so the report's white, yellow, cyan and green text can be read.
    setColours(reportView, colours::kWhite, colours::kBlack);
    silverScrollBars(reportView);
    reportView->setAccessibleName(tr("Karunel Results"));
    reportView->setAccessibleDescription(
        tr("General advice on Rudraksha beads, then the beads recommended for the sign"));
    watchForClipboardRule(reportView);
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

void ResultWindow::showValues(const SunSignRecord &sign)
{
    m_shown = &sign;
    for (const SignFieldRow &row : kSignFields) {
        const auto n = static_cast<std::size_t>(row.field);
        const QString value = shownText("SunSignTable", sign.*row.value);
        QLabel *label = detailValues[n];
        label->setText(value);
        if (!label->wordWrap())
            fitToText(label);
        // A screen reader hears the caption with the value: "Element: Earth".
        label->setAccessibleName(detailCaptions[n]->text() + QStringLiteral(": ") + value);
    }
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
    showValues(sign);
    traitBoxes[0]->setPlainText(shownText("SunSignTable", sign.positiveTraits));
    traitBoxes[1]->setPlainText(shownText("SunSignTable", sign.negativeTraits));
    signImage->setPixmap(signPicture(sign.pictureKey, signImage->devicePixelRatioF()));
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

void ResultWindow::watchForClipboardRule(QTextEdit *box)
{
    box->viewport()->setMouseTracking(true);
    box->viewport()->installEventFilter(this);
    connect(box, &QTextEdit::textChanged, this, [] {
        if (desktop().clipboardIsOurs())
            desktop().clearClipboard();
    });
}

bool ResultWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // Text this program put on the clipboard goes as soon as the mouse touches the
        // report or a trait box; what other programs put there is never touched.
        if (desktop().clipboardIsOurs())
            desktop().clearClipboard();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace karunel
