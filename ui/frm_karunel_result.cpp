/*
 * Builds the result window as a fixed layout measured in twips: a banner link, a two-tab strip, an
 * offer box, Back and Save buttons, and File and Help menus. The tab pages are empty. Two frames
 * of the same size cover the page area, and switching tabs only changes which frame is on top. A
 * sample record fills the first tab at construction, and showSign later replaces it with a record
 * from the sign table. m_shown points at the last record shown; printing and PDF export use that
 * record with the reading state's sign. The report and trait boxes are watched so that text this
 * program put on the clipboard is cleared.
 */
#include "frm_karunel_result.h"

#include "clickable_label.h"
#include "desktop.h"
#include "engine_text.h"
#include "forms.h"
#include "frm_main.h"
#include "labels.h"
#include "look.h"
#include "pictures.h"
#include "print_view.h"
#include "program_window.h"
#include "reading_state.h"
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
    // Left edge and top of the caption, and top of its value label, all in twips; valueTop is 0
    // for the two trait captions, which have no value label.
    int left;
    int top;
    int valueTop;
};

// The first ten entries are the sign fields, with their value labels in the kValueLeft column; the
// last two are the trait captions above the two trait boxes. For example, entry 2 has its caption
// at 855 and its value at 862.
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

// Gives each button its object name, geometry and bold Verdana font.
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
    // Every frame gets the same rectangle, so the frames overlap exactly and only the stacking
    // decides which one is seen.
    frame->setGeometry(twipsRect(127, 650, 9300, 5100));
    setColours(frame, colours::cyan, colours::black);
    return frame;
}

} // namespace

frmKarunelResult::frmKarunelResult(QWidget *parent) : QMainWindow(parent)
{
    setUpProgramWindow(this, QStringLiteral("frmKarunelResult"), Qt::WindowMinimizeButtonHint);
    buildControls();
    buildMenus();
    // A new result window always opens on its first tab, with the focus on the tabs.
    TS->setCurrentIndex(0);
    // The tab widget is already on index 0 after addTab, so setCurrentIndex(0) emits no
    // currentChanged; the frame has to be raised by hand here.
    raiseSelectedTabFrame();
    TS->setFocus();
}

void frmKarunelResult::buildControls()
{
    QWidget *client = addClientArea(this, 9555, 6885, colours::cyan);

    Label61 = new ClickableLabel(client);
    Label61->setObjectName(QStringLiteral("Label61"));
    Label61->setText(tr("Join the busiest astrology discussion board on the web at %1").arg(mainSiteHost()));
    Label61->setFont(verdana(8.25, true, true));
    Label61->setAlignment(Qt::AlignCenter);
    // The banner is 195 twips high but never shorter than the label's size hint, so larger fonts
    // do not clip the text.
    QRect bannerRect = twipsRect(30, 0, 9495, 195);
    bannerRect.setHeight(std::max(bannerRect.height(), Label61->sizeHint().height()));
    Label61->setGeometry(bannerRect);
    setTextColour(Label61, colours::teal);
    connect(Label61, &ClickableLabel::clicked, this, [] { OpenHomePage(); });
    Label61->setAccessibleDescription(tr("Opens the discussion board in your browser"));

    TS = new QTabWidget(client);
    TS->setObjectName(QStringLiteral("TS"));
    TS->setAccessibleName(tr("Reading"));
    TS->setGeometry(twipsRect(30, 300, 9495, 5595));
    TS->setFont(verdana(8.25, true));
    setColours(TS, colours::cyan, colours::black); // dark tabs with cyan captions
    TS->setAutoFillBackground(false);
    // These pages stay empty; the content lives in the frames laid over them.
    TS->addTab(new QWidget, tr("Sun Sign Details"));
    TS->addTab(new QWidget, tr("Karunel Results"));
    connect(TS, &QTabWidget::currentChanged, this, &frmKarunelResult::raiseSelectedTabFrame);

    // The two tab frames lie over the tab strip's page area; the selected one is in front.
    fraSunSign = tabFrame(client, QStringLiteral("fraSunSign"));
    // Each frame takes its accessible name from the translated tab text.
    fraSunSign->setAccessibleName(TS->tabText(0));
    fraAstroDesign = tabFrame(client, QStringLiteral("fraAstroDesign"));
    fraAstroDesign->setAccessibleName(TS->tabText(1));
    buildSignTab();
    buildReportTab();

    auto *brandFrame = new QGroupBox(client);
    brandFrame->setObjectName(QStringLiteral("fraFullBrand"));
    brandFrame->setGeometry(twipsRect(27, 6000, 7065, 855));
    setColours(brandFrame, colours::teal, colours::black);
    brandFrame->setAccessibleName(tr("Offers"));
    fraFullBrand = brandFrame;
    lblFullBrand = new ClickableLabel(fraFullBrand);
    lblFullBrand->setObjectName(QStringLiteral("lblFullBrand"));
    lblFullBrand->setText(tr("Home Business Opportunity. Start your own Internet business "
                             "and make money online. Get this software fully branded for "
                             "your website. Click here for more details."));
    lblFullBrand->setGeometry(twipsRect(120, 165, 6705, 615));
    lblFullBrand->setFont(verdana(8.25, true, true));
    lblFullBrand->setAlignment(Qt::AlignCenter);
    lblFullBrand->setWordWrap(true);
    setColours(lblFullBrand, colours::teal, colours::black);
    connect(lblFullBrand, &ClickableLabel::clicked, this, [] { OpenFullBrandPage(); });
    lblFullBrand->setAccessibleDescription(tr("Opens the offer in your browser"));

    cmdBack = silverButton(client, QStringLiteral("cmdBack"), tr("&Back"), twipsRect(7200, 6227, 1100, 400));
    cmdSave = silverButton(client, QStringLiteral("cmdSave"), tr("&Save"), twipsRect(8400, 6227, 1100, 400));
    connect(cmdBack, &QPushButton::clicked, this, &frmKarunelResult::back);
    connect(cmdSave, &QPushButton::clicked, this, &frmKarunelResult::save);
    // The two clickable links come after Save in the tab order.
    linksLastInTabOrder(cmdSave, {Label61, lblFullBrand});
}

void frmKarunelResult::buildSignTab()
{
    for (std::size_t n = 0; n < kCaptionPlaces.size(); ++n) {
        const CaptionPlace &place = kCaptionPlaces[n];
        // Indices below the size of kSignFields take the field captions; later indices take the
        // trait captions, counted from 0 again.
        const char *text =
            n < kSignFields.size() ? kSignFields[n].caption : kTraitCaptions[n - kSignFields.size()];
        lblCaption[n] = textLabel(fraSunSign, QStringLiteral("lblCaption%1").arg(n), tr(text),
            verdana(8.25, true), QPoint(twips(place.left), twips(place.top)));
        // Only captions with a slot in lblResult get a value label; the trait captions get none.
        if (n >= lblResult.size())
            continue;
        auto *value = new QLabel(fraSunSign);
        value->setObjectName(QStringLiteral("lblResult%1").arg(n));
        value->setFont(verdana(8.25));
        value->move(twips(kValueLeft), twips(place.valueTop));
        lblResult[n] = value;
    }
    // The famous people wrap over two lines of a fixed box.
    QLabel *people = lblResult[static_cast<std::size_t>(SignField::FamousPerson)];
    people->setWordWrap(true);
    people->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    people->setGeometry(twipsRect(kValueLeft, 3360, 7100, 405));

    for (std::size_t i = 0; i < txtTraits.size(); ++i) {
        auto *box = new QTextEdit(fraSunSign);
        box->setObjectName(QStringLiteral("txtTraits%1").arg(i));
        box->setGeometry(i == 0 ? twipsRect(120, 4150, 4400, 855) : twipsRect(4740, 4150, 4400, 855));
        box->setReadOnly(true);
        box->setAcceptRichText(false);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setFont(verdana(8.25));
        setColours(box, colours::cyan, colours::black);
        silverScrollBars(box);
        // The box takes the name of the trait caption above it.
        box->setAccessibleName(lblCaption[kSignFields.size() + i]->text());
        watchForClipboardRule(box);
        txtTraits[i] = box;
    }

    picSunSign = new QLabel(fraSunSign);
    picSunSign->setObjectName(QStringLiteral("picSunSign"));
    picSunSign->setGeometry(twipsRect(6140, 220, 3000, 3000));
    picSunSign->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picSunSign->setAccessibleName(tr("Picture of the sign"));
    // The picture is requested at the label's device pixel ratio, so it stays sharp on high-DPI
    // screens.
    picSunSign->setPixmap(signPicture(kSample.pictureKey, picSunSign->devicePixelRatioF()));

    // This also points m_shown at kSample, so Print and PDF have a record before any sign is
    // shown.
    showValues(kSample);
}

void frmKarunelResult::buildReportTab()
{
    RTB = new QTextEdit(fraAstroDesign);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setGeometry(twipsRect(120, 120, 9050, 4815));
    RTB->setReadOnly(true);
    RTB->setFont(verdana(8.25));
    // Black, so the report's white, yellow, cyan and green text can be read.
    setColours(RTB, colours::white, colours::black);
    silverScrollBars(RTB);
    RTB->setAccessibleName(tr("Karunel Results"));
    RTB->setAccessibleDescription(
        tr("General advice on Rudraksha beads, then the beads recommended for the sign"));
    watchForClipboardRule(RTB);
}

void frmKarunelResult::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(tr("&Back"), this, &frmKarunelResult::back)->setObjectName(QStringLiteral("mnuBack"));
    QAction *print = file->addAction(tr("&Print Reading..."), this, &frmKarunelResult::printReading);
    print->setObjectName(QStringLiteral("mnuPrint"));
    print->setShortcut(QKeySequence::Print);
    file->addAction(tr("Export as P&DF..."), this, &frmKarunelResult::exportPdf)
        ->setObjectName(QStringLiteral("mnuExportPdf"));
    file->addSeparator();
    QAction *exit = file->addAction(tr("E&xit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("mnuExit"));
    exit->setShortcut(QKeySequence::Quit);
    addHelpMenu(this);
    // The save command has a button and no menu item; its key works all the same.
    addShortcut(this, QKeySequence::Save, [this] { save(); });
}

void frmKarunelResult::showValues(const SunSignRecord &sign)
{
    // Only the address is kept, so the record must outlive the window; kSample and the table's
    // entries are used here.
    m_shown = &sign;
    for (const SignFieldRow &row : kSignFields) {
        const auto n = static_cast<std::size_t>(row.field);
        // Translated in the same "SunSignTable" context in which the record's strings are marked.
        const QString value = shownText("SunSignTable", sign.*row.value);
        QLabel *label = lblResult[n];
        label->setText(value);
        if (!label->wordWrap()) {
            // Labels that do not wrap are resized to their text; the famous-people box keeps its
            // fixed size.
            fitToText(label);
            // As tall as its caption, so that both sit on one line whatever the scripts.
            label->resize(label->width(), std::max(label->height(), lblCaption[n]->height()));
        }
        // A screen reader hears the caption with the value: "Element: Earth".
        label->setAccessibleName(lblCaption[n]->text() + QStringLiteral(": ") + value);
    }
}

void frmKarunelResult::showSign(const SunSignRecord &sign)
{
    // The field values come first; then the traits and picture, which showValues leaves alone.
    showValues(sign);
    txtTraits[0]->setPlainText(shownText("SunSignTable", sign.positiveTraits));
    txtTraits[1]->setPlainText(shownText("SunSignTable", sign.negativeTraits));
    for (QTextEdit *box : txtTraits)
        showWholeLines(box);
    picSunSign->setPixmap(signPicture(sign.pictureKey, picSunSign->devicePixelRatioF()));
    picSunSign->setAccessibleName(tr("Picture of %1").arg(shownText("SunSignTable", sign.name)));
}

void frmKarunelResult::showReport(const ReportDocument &report) { renderReport(report, *RTB); }

void frmKarunelResult::raiseSelectedTabFrame()
{
    // Only the stacking changes: nothing is hidden or shown.
    if (TS->currentIndex() == 0)
        fraSunSign->raise();
    else
        fraAstroDesign->raise();
}

void frmKarunelResult::back()
{
    // The main window is shown first. The close then brings up the closing screen through
    // resultClosed, and hideClosingScreen takes it away again.
    forms::loadMain().show();
    close();
    forms::hideClosingScreen();
}

void frmKarunelResult::save()
{
    // The save dialog adds the "bsr" suffix when the typed name has none.
    const QString path =
        desktop().saveFileName({QStringLiteral("Karunel"), tr("Karunel (*.bsr)"), QStringLiteral("bsr")});
    if (path.isEmpty())
        return; // cancelled: nothing written, nothing said
    QString why;
    // What is written is the reading state's sign, not the record shown on the first tab.
    if (!writeSavedReading(path, readingState().sign, &why))
        desktop().showMessage(
            tr("The reading could not be saved to %1.\r\n%2").arg(path, why), MessageIcon::Stop);
}

void frmKarunelResult::printReading()
{
    // If the print dialog is cancelled, printDocument returns false and nothing more happens.
    desktop().printDocument(*printableReading(*m_shown, readingState().sign));
}

void frmKarunelResult::exportPdf()
{
    const QString path =
        desktop().saveFileName({tr("Export as PDF"), tr("PDF document (*.pdf)"), QStringLiteral("pdf")});
    if (path.isEmpty())
        return;
    QString why;
    if (!writePdf(*printableReading(*m_shown, readingState().sign), path, &why))
        desktop().showMessage(
            tr("The reading could not be exported to %1.\r\n%2").arg(path, why), MessageIcon::Stop);
}

void frmKarunelResult::closeEvent(QCloseEvent *event)
{
    // Accepting lets the window close; resultClosed then brings up the closing screen and clears
    // this window's slot.
    event->accept();
    forms::resultClosed();
}

void frmKarunelResult::watchForClipboardRule(QTextEdit *box)
{
    // Mouse tracking makes the viewport receive MouseMove events even when no button is held.
    box->viewport()->setMouseTracking(true);
    box->viewport()->installEventFilter(this);
    // Any change to the box's text also clears this program's text from the clipboard.
    connect(box, &QTextEdit::textChanged, this, [] {
        if (desktop().clipboardIsOurs())
            desktop().clearClipboard();
    });
}

bool frmKarunelResult::eventFilter(QObject *watched, QEvent *event)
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
    // The filter never consumes an event, so the box still gets every mouse event.
    return QMainWindow::eventFilter(watched, event);
}

void ShowSunSign()
{
    // A sign that is not in the table returns early, before the result window is created.
    const auto index = findSunSign(EngineText(readingState().sign).view());
    if (!index)
        return;
    forms::loadResult().showSign(sunSignTable()[*index]);
}

void ComposeReport()
{
    // Loads the result window if needed, builds the report from the reading state's sign and
    // writes it into the second tab.
    forms::loadResult().showReport(ComposeReportDocument(EngineText(readingState().sign).view()));
}

} // namespace karunel
