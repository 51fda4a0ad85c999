#include "frm_karunel_result.h"

#include "clickable_label.h"
#include "engine_text.h"
#include "forms.h"
#include "frm_main.h"
#include "look.h"
#include "platform.h"
#include "print_view.h"
#include "program_window.h"
#include "reading_state.h"
#include "report_view.h"
#include "saved_reading.h"
#include "sun_sign.h"
#include "web_links.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>

namespace karunel {
namespace {

struct CaptionRow {
    const char *caption;
    int captionLeft;
    int captionTop;
    int valueTop;
    const char *initialValue;
};

// Caption n sits at the left of its line, value n to its right on the same line.
constexpr std::array<CaptionRow, 12> kRows{{
    {"Sign", 120, 150, 150, "Sagittarius"},
    {"Element", 120, 506, 506, "Earth"},
    {"Ruling Planet", 120, 855, 862, "Neptune and Jupiter"},
    {"Lucky Number", 120, 1218, 1218, "5, 7"},
    {"Lucky Color", 120, 1574, 1574, "Burgundy and Black"},
    {"Lucky Day", 120, 1930, 1930, "Wednesday"},
    {"Birth Stone", 120, 2286, 2286, "Aquamarine"},
    {"Quality", 120, 2642, 2642, "Cardinal"},
    {"Compatibility", 120, 2998, 2998, "Aries, Sagittarius"},
    {"Famous Person", 120, 3360, 3360,
        "Ludwig van Beethoven, Steven Spielberg, Taylor Swift, Jimi Hendrix, Brad Pitt, "
        "Kirk Douglas, Tina Turner"},
    {"Positive Traits", 120, 3840, 0, nullptr},
    {"Negative Traits", 4740, 3840, 0, nullptr},
}};
constexpr int kValueLeft = 2040;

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
    paint(frame, colours::cyan, colours::black);
    return frame;
}

} // namespace

frmKarunelResult::frmKarunelResult(QWidget *parent) : QMainWindow(parent)
{
    setUpProgramWindow(this, QStringLiteral("frmKarunelResult"), Qt::WindowMinimizeButtonHint);
    buildControls();
    buildMenus();
    // A new result window always opens on its first tab.
    TS->setCurrentIndex(0);
    TS_Click();
}

void frmKarunelResult::buildControls()
{
    QWidget *client = addClientArea(this, 9555, 6885, colours::cyan);

    auto *banner = new ClickableLabel(client);
    banner->setObjectName(QStringLiteral("Label61"));
    banner->setText(QStringLiteral("Join the busiest astrology discussion board on the web at %1")
                        .arg(WebEndpoints::mainSiteHost()));
    banner->setFont(verdana(8.25, true, true));
    banner->setAlignment(Qt::AlignCenter);
    QRect bannerRect = twipsRect(30, 0, 9495, 195);
    bannerRect.setHeight(std::max(bannerRect.height(), banner->sizeHint().height()));
    banner->setGeometry(bannerRect);
    QPalette bannerPalette = banner->palette();
    bannerPalette.setColor(QPalette::WindowText, colours::teal);
    banner->setPalette(bannerPalette);
    connect(banner, &ClickableLabel::clicked, this, [] { OpenHomePage(); });
    banner->setAccessibleDescription(QStringLiteral("Opens the discussion board in your browser"));
    Label61 = banner;

    TS = new QTabWidget(client);
    TS->setObjectName(QStringLiteral("TS"));
    TS->setAccessibleName(QStringLiteral("Reading"));
    TS->setGeometry(twipsRect(30, 300, 9495, 5595));
    TS->setFont(verdana(8.25, true));
    paint(TS, colours::cyan, colours::black); // dark tabs with cyan captions
    TS->setAutoFillBackground(false);
    TS->addTab(new QWidget, QStringLiteral("Sun Sign Details"));
    TS->addTab(new QWidget, QStringLiteral("Karunel Results"));
    connect(TS, &QTabWidget::currentChanged, this, &frmKarunelResult::TS_Click);

    // The two tab frames lie over the tab strip's page area; the selected one is in front.
    fraSunSign = tabFrame(client, QStringLiteral("fraSunSign"));
    fraSunSign->setAccessibleName(TS->tabText(0));
    fraAstroDesign = tabFrame(client, QStringLiteral("fraAstroDesign"));
    fraAstroDesign->setAccessibleName(TS->tabText(1));
    buildSignTab();
    buildReportTab();

    auto *brandFrame = new QGroupBox(client);
    brandFrame->setObjectName(QStringLiteral("fraFullBrand"));
    brandFrame->setGeometry(twipsRect(27, 6000, 7065, 855));
    paint(brandFrame, colours::teal, colours::black);
    fraFullBrand = brandFrame;
    fraFullBrand->setAccessibleName(QStringLiteral("Offers"));
    lblFullBrand = new ClickableLabel(fraFullBrand);
    lblFullBrand->setObjectName(QStringLiteral("lblFullBrand"));
    lblFullBrand->setText(QStringLiteral("Home Business Opportunity. Start your own Internet business "
                                         "and make money online. Get this software fully branded for "
                                         "your website. Click here for more details."));
    lblFullBrand->setGeometry(twipsRect(120, 165, 6705, 615));
    lblFullBrand->setFont(verdana(8.25, true, true));
    lblFullBrand->setAlignment(Qt::AlignCenter);
    lblFullBrand->setWordWrap(true);
    paint(lblFullBrand, colours::teal, colours::black);
    connect(lblFullBrand, &ClickableLabel::clicked, this, [] { OpenFullBrandPage(); });
    lblFullBrand->setAccessibleDescription(QStringLiteral("Opens the offer in your browser"));

    cmdBack = silverButton(
        client, QStringLiteral("cmdBack"), QStringLiteral("&Back"), twipsRect(7200, 6227, 1100, 400));
    cmdSave = silverButton(
        client, QStringLiteral("cmdSave"), QStringLiteral("&Save"), twipsRect(8400, 6227, 1100, 400));
    connect(cmdBack, &QPushButton::clicked, this, &frmKarunelResult::cmdBack_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmKarunelResult::cmdSave_Click);
}

void frmKarunelResult::buildSignTab()
{
    for (std::size_t n = 0; n < kRows.size(); ++n) {
        const CaptionRow &row = kRows[n];
        auto *caption = new QLabel(QString::fromLatin1(row.caption), fraSunSign);
        caption->setObjectName(QStringLiteral("lblCaption%1").arg(n));
        caption->setFont(verdana(8.25, true));
        caption->move(twips(row.captionLeft), twips(row.captionTop));
        fitToText(caption);
        lblCaption[n] = caption;
        if (!row.initialValue)
            continue;
        auto *value = new QLabel(fraSunSign);
        value->setObjectName(QStringLiteral("lblResult%1").arg(n));
        value->setFont(verdana(8.25));
        value->move(twips(kValueLeft), twips(row.valueTop));
        lblResult[n] = value;
        setValue(n, QString::fromLatin1(row.initialValue));
    }
    // The famous people wrap over two lines of a fixed box.
    QLabel *people = lblResult[9];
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
        paint(box, colours::cyan, colours::black);
        paintScrollBars(box);
        box->setAccessibleName(lblCaption[10 + i]->text());
        watchForClipboardRule(box);
        txtTraits[i] = box;
    }

    picSunSign = new QLabel(fraSunSign);
    picSunSign->setObjectName(QStringLiteral("picSunSign"));
    picSunSign->setGeometry(twipsRect(6140, 220, 3000, 3000));
    picSunSign->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picSunSign->setAccessibleName(QStringLiteral("Picture of the sign"));
    picSunSign->setPixmap(scaledPicture(
        QStringLiteral(":/signs/placeholder.jpg"), QSize(200, 200), picSunSign->devicePixelRatioF()));
}

void frmKarunelResult::buildReportTab()
{
    RTB = new QTextEdit(fraAstroDesign);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setGeometry(twipsRect(120, 120, 9050, 4815));
    RTB->setReadOnly(true);
    RTB->setFont(verdana(8.25));
    // Black, so the report's white, yellow, cyan and green text can be read.
    paint(RTB, colours::white, colours::black);
    paintScrollBars(RTB);
    RTB->setAccessibleName(QStringLiteral("Karunel Results"));
    RTB->setAccessibleDescription(
        QStringLiteral("General advice on Rudraksha beads, then the beads recommended for the sign"));
    watchForClipboardRule(RTB);
}

void frmKarunelResult::buildMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuBack = mnuFile->addAction(QStringLiteral("&Back"), this, &frmKarunelResult::cmdBack_Click);
    mnuBack->setObjectName(QStringLiteral("mnuBack"));
    mnuPrint = mnuFile->addAction(QStringLiteral("&Print Reading..."), this, &frmKarunelResult::mnuPrint_Click);
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuExportPdf =
        mnuFile->addAction(QStringLiteral("Export as P&DF..."), this, &frmKarunelResult::mnuExportPdf_Click);
    mnuExportPdf->setObjectName(QStringLiteral("mnuExportPdf"));
    mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    const HelpMenu help = addHelpMenu(this);
    mnuHelp = help.menu;
    mnuOnline = help.online;
    mnuVisit = help.visit;
    mnuUpdate = help.update;
    mnuAbout = help.about;
}

void frmKarunelResult::setValue(std::size_t n, const QString &value)
{
    QLabel *label = lblResult[n];
    label->setText(value);
    if (!label->wordWrap())
        fitToText(label);
    label->setAccessibleName(lblCaption[n]->text() + QStringLiteral(": ") + value);
}

void frmKarunelResult::TS_Click()
{
    // Only the stacking changes: nothing is hidden or shown.
    if (TS->currentIndex() == 0)
        fraSunSign->raise();
    else
        fraAstroDesign->raise();
}

void frmKarunelResult::cmdBack_Click()
{
    forms::loadMain().show();
    close();
    forms::hideClosing();
}

void frmKarunelResult::cmdSave_Click()
{
    const QString path = platform().saveFileName(
        {QStringLiteral("Karunel"), QStringLiteral("Karunel (*.bsr)"), QStringLiteral("bsr")});
    if (path.isEmpty())
        return; // cancelled: nothing written, nothing said
    QString why;
    if (!writeSavedReading(path, readingState().sign, &why))
        platform().showMessage(
            QStringLiteral("The reading could not be saved to %1.\r\n%2").arg(path, why), MessageIcon::Stop);
}

void frmKarunelResult::mnuPrint_Click()
{
    platform().printDocument(*printableReading(*this, readingState().sign));
}

void frmKarunelResult::mnuExportPdf_Click()
{
    const QString path = platform().saveFileName(
        {QStringLiteral("Export as PDF"), QStringLiteral("PDF document (*.pdf)"), QStringLiteral("pdf")});
    if (path.isEmpty())
        return;
    QString why;
    if (!writePdf(*printableReading(*this, readingState().sign), path, &why))
        platform().showMessage(
            QStringLiteral("The reading could not be exported to %1.\r\n%2").arg(path, why), MessageIcon::Stop);
}

void frmKarunelResult::closeEvent(QCloseEvent *event)
{
    event->accept();
    forms::mainOrResultClosed();
    forms::unloaded(this);
}

void frmKarunelResult::watchForClipboardRule(QTextEdit *box)
{
    box->viewport()->setMouseTracking(true);
    box->viewport()->installEventFilter(this);
    connect(box, &QTextEdit::textChanged, this, [] {
        if (platform().clipboardIsOurs())
            platform().clearClipboard();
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
        if (platform().clipboardIsOurs())
            platform().clearClipboard();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void ShowSunSign()
{
    const auto index = findSunSign(EngineText(readingState().sign).view());
    if (!index)
        return;
    const SunSignRecord &sign = sunSignTable()[*index];
    frmKarunelResult &window = forms::loadResult();
    const std::string_view values[] = {
        sign.name,
        sign.element,
        sign.rulingPlanet,
        sign.luckyNumber,
        sign.luckyColor,
        sign.luckyDay,
        sign.birthStone,
        sign.quality,
        sign.compatibility,
    };
    for (std::size_t n = 0; n < std::size(values); ++n)
        window.setValue(n, fromEngine(values[n]));
    window.setValue(9, fromEngine(sign.famousPeople));
    window.txtTraits[0]->setPlainText(fromEngine(sign.positiveTraits));
    window.txtTraits[1]->setPlainText(fromEngine(sign.negativeTraits));
    window.picSunSign->setPixmap(scaledPicture(QStringLiteral(":/signs/") + fromEngine(sign.pictureKey),
        QSize(200, 200), window.picSunSign->devicePixelRatioF()));
    window.picSunSign->setAccessibleName(QStringLiteral("Picture of ") + fromEngine(sign.name));
}

void ComposeReport()
{
    const ReportDocument document = ComposeReportDocument(EngineText(readingState().sign).view());
    renderReport(document, *forms::loadResult().RTB);
}

} // namespace karunel
