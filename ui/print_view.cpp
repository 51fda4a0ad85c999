#include "print_view.h"

#include "atomic_write.h"
#include "engine_text.h"
#include "look.h"
#include "pictures.h"
#include "program_info.h"
#include "report_view.h"
#include "sign_fields.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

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

} // namespace

std::unique_ptr<QTextDocument> printableReading(const SunSignRecord &shown, const QString &sign)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(verdana(10));
    QTextCursor cursor(document.get());
    writeSignDetails(cursor, shown);

    QTextBlockFormat newPage;
    newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(newPage);
    cursor.insertText(captionText("Karunel Results"), heading());
    cursor.insertBlock(QTextBlockFormat());
    // The pictures are drawn from their full-size sources: paper has many dots to the inch.
    writeReport(composeReportDocument(EngineText(sign).view()), cursor, ReportColours::Paper, 2.0);
    return document;
}

QPageSize paperForLocale()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

bool writePdf(const QTextDocument &document, const QString &path, QString *error)
{
    return writeAtomically(
        path,
        [&document](QIODevice &file) {
            QPdfWriter pdf(&file);
            pdf.setPageSize(paperForLocale());
            pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            pdf.setTitle(QCoreApplication::translate("karunel::PrintView", "Karunel reading"));
            pdf.setCreator(programTitleWithVersion());
            document.print(&pdf);
            return true; // a failed write shows in the file's state, which the commit checks
        },
        error);
}

} // namespace karunel
