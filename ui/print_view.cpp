#include "print_view.h"

#include "atomic_write.h"
#include "engine_text.h"
#include "look.h"
#include "pdf_text.h"
#include "pictures.h"
#include "program_info.h"
#include "reading.h"
#include "report_view.h"
#include "sign_fields.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

// The resolution Qt lays out a document at when it has no device of its own: the one that
// QTextDocument::print measures a page's margins in.
Q_GUI_EXPORT int qt_defaultDpiX(); // NOLINT(readability-identifier-naming)
Q_GUI_EXPORT int qt_defaultDpiY(); // NOLINT(readability-identifier-naming)

namespace karunel {
namespace {

QTextCharFormat heading()
{
    QTextCharFormat format;
    format.setFontPointSize(14);
    format.setFontWeight(QFont::Bold);
    format.setForeground(QColor(0, 90, 90));
    return format;
}

QTextCharFormat plain(bool bold = false)
{
    QTextCharFormat format;
    format.setFontPointSize(10);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setForeground(Qt::black);
    return format;
}

// A caption as the result window shows it.
QString captionText(const char *caption)
{
    return QCoreApplication::translate("karunel::ResultWindow", caption);
}

void writeSignDetails(QTextCursor &cursor, const SunSignRecord &sign)
{
    cursor.insertText(captionText("Sun Sign Details"), heading());
    cursor.insertBlock();

    QTextTableFormat grid;
    grid.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    grid.setCellPadding(2);
    // The details on lines make the table's rows; the paragraphs follow it.
    const int rows = static_cast<int>(kDetailLineCount);
    QTextTable *table = cursor.insertTable(rows, 3, grid);
    for (int row = 0; row < rows; ++row) {
        const SignDetail &detail = kSignDetails[static_cast<std::size_t>(row)];
        table->cellAt(row, 0).firstCursorPosition().insertText(captionText(detail.caption), plain(true));
        table->cellAt(row, 1).firstCursorPosition().insertText(
            shownText("SunSignTable", sign.*detail.value), plain());
    }
    // The sign's picture beside its details, as on the first tab, drawn from its full-size
    // source: paper has many dots to the inch.
    table->mergeCells(0, 2, rows, 1);
    const QUrl name(QStringLiteral("karunel-sign:picture"));
    cursor.document()->addResource(
        QTextDocument::ImageResource, name, signPicture(sign.pictureKey, 2.0).toImage());
    QTextImageFormat picture;
    picture.setName(name.toString());
    picture.setWidth(160);
    picture.setHeight(160);
    picture.setProperty(QTextFormat::ImageAltText, shownText("SunSignTable", sign.name));
    table->cellAt(0, 2).firstCursorPosition().insertImage(picture);
    cursor.movePosition(QTextCursor::End);

    QTextBlockFormat spaced;
    spaced.setTopMargin(10);
    for (std::size_t n = kDetailLineCount; n < kSignDetails.size(); ++n) {
        cursor.insertBlock(spaced);
        cursor.insertText(captionText(kSignDetails[n].caption), plain(true));
        cursor.insertBlock(QTextBlockFormat());
        cursor.insertText(shownText("SunSignTable", sign.*kSignDetails[n].value), plain());
    }
}

// A caption or a heading: a line of bold text alone, outside the table of details.
bool isHeading(const QTextBlock &block)
{
    if (block.text().trimmed().isEmpty() || QTextCursor(block).currentTable())
        return false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (format.isImageFormat() || format.fontWeight() < QFont::Bold)
            return false;
    }
    return true;
}

// The page the block's first line is on, in a laid-out document with pages.
int pageOf(const QTextBlock &block)
{
    const QTextDocument &document = *block.document();
    const QRectF box = document.documentLayout()->blockBoundingRect(block); // lays it out first
    const QTextLayout &layout = *block.layout();
    const qreal top = layout.lineCount() > 0 ? layout.position().y() + layout.lineAt(0).y() : box.top();
    return static_cast<int>(top / document.pageSize().height());
}

// A heading never ends a page: one whose first line of content (past empty lines and any
// headings right below it) falls on the next page starts that page itself.
void keepHeadingsWithTheirText(QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!isHeading(block))
            continue;
        QTextBlock content = block.next();
        while (content.isValid() && (isHeading(content) || content.text().trimmed().isEmpty()))
            content = content.next();
        if (!content.isValid())
            return;
        if (pageOf(block) < pageOf(content)) {
            QTextBlockFormat newPage;
            newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).mergeBlockFormat(newPage);
        }
        block = content;
    }
}

// The document laid out on the device's pages as QTextDocument::print lays out a document
// without pages of its own (2 cm margins inside the page's own, its number at the foot of
// each page), with every heading on the page of its text.
struct PagedDocument {
    std::unique_ptr<QTextDocument> document;
    QRectF body;
    QPointF pageNumberAt;
};

PagedDocument pagedFor(const QTextDocument &source, QPaintDevice &device)
{
    PagedDocument paged{std::unique_ptr<QTextDocument>(source.clone()), {}, {}};
    QTextDocument &document = *paged.document;
    document.documentLayout()->setPaintDevice(&device);
    const int sourceDpiX = qt_defaultDpiX();
    const int sourceDpiY = qt_defaultDpiY();
    const int horizontalMargin = static_cast<int>((2 / 2.54) * sourceDpiX);
    const int verticalMargin = static_cast<int>((2 / 2.54) * sourceDpiY);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setLeftMargin(horizontalMargin);
    frame.setTopMargin(verticalMargin);
    frame.setRightMargin(horizontalMargin);
    frame.setBottomMargin(verticalMargin);
    document.rootFrame()->setFrameFormat(frame);
    paged.body = QRectF(0, 0, device.width(), device.height());
    const qreal dpiScaleX = qreal(device.logicalDpiX()) / sourceDpiX;
    const qreal dpiScaleY = qreal(device.logicalDpiY()) / sourceDpiY;
    paged.pageNumberAt = QPointF(paged.body.width() - horizontalMargin * dpiScaleX,
        paged.body.height() - verticalMargin * dpiScaleY
            + QFontMetrics(document.defaultFont(), &device).ascent() + 5 * device.logicalDpiY() / 72.0);
    document.setPageSize(paged.body.size());
    keepHeadingsWithTheirText(document);
    return paged;
}

void paintPage(QPainter &painter, const PagedDocument &paged, int page)
{
    painter.save();
    const QRectF &body = paged.body;
    painter.translate(body.left(), body.top() - (page - 1) * body.height());
    const QRectF view(0, (page - 1) * body.height(), body.width(), body.height());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    // Text without a colour of its own is black on paper, whatever the desktop's palette.
    context.palette.setColor(QPalette::Text, Qt::black);
    paged.document->documentLayout()->draw(&painter, context);

    painter.setClipping(false);
    painter.setFont(QFont(paged.document->defaultFont()));
    const QString number = QString::number(page);
    painter.drawText(qRound(paged.pageNumberAt.x() - painter.fontMetrics().horizontalAdvance(number)),
        qRound(paged.pageNumberAt.y() + view.top()), number);
    painter.restore();
}

// Paints the document's pages on the PDF; gives the text of each run of glyphs painted, page by
// page, in the order the PDF holds them.
QList<QStringList> paintPages(const QTextDocument &source, QPdfWriter &pdf)
{
    const PagedDocument paged = pagedFor(source, pdf);
    RunTextRecorder recorder(pdf);
    QList<QStringList> runs;
    QPainter painter(&pdf);
    if (!painter.isActive())
        return {};
    for (int page = 1; page <= paged.document->pageCount(); ++page) {
        if (page > 1)
            pdf.newPage();
        paintPage(painter, paged, page);
        QPainter notes(&recorder);
        paintPage(notes, paged, page);
        runs.append(recorder.takeRuns());
    }
    return runs;
}

} // namespace

std::unique_ptr<QTextDocument> printableReading(const Reading &reading)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(verdana(10));
    QTextCursor cursor(document.get());
    writeSignDetails(cursor, reading.sign());

    QTextBlockFormat newPage;
    newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(newPage);
    cursor.insertText(captionText("Karunel Results"), heading());
    cursor.insertBlock(QTextBlockFormat());
    // The pictures are drawn from their full-size sources: paper has many dots to the inch.
    writeReport(composeReportDocument(reading.sign().name), cursor, ReportColours::Paper, 2.0);
    return document;
}

QPageSize paperForLocale()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

bool writePdf(const QTextDocument &document, const QString &path, QString *error)
{
    QByteArray written;
    QList<QStringList> runs;
    {
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(paperForLocale());
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setTitle(QCoreApplication::translate("karunel::PrintView", "Karunel reading"));
        pdf.setCreator(programTitleWithVersion());
        runs = paintPages(document, pdf);
    }
    const QByteArray searchable = withRunTexts(written, runs);
    return writeAtomically(
        path, [&searchable](QIODevice &file) { return file.write(searchable) == searchable.size(); }, error);
}

} // namespace karunel
