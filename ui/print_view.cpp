#include "print_view.h"

#include "engine_text.h"
#include "frm_karunel_result.h"
#include "look.h"
#include "program_info.h"
#include "report_view.h"

#include <QLabel>
#include <QLocale>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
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

void writeSignDetails(QTextCursor &cursor, const frmKarunelResult &window)
{
    cursor.insertText(QStringLiteral("Sun Sign Details"), heading());
    cursor.insertBlock();

    QTextTableFormat grid;
    grid.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    grid.setCellPadding(2);
    const int rows = static_cast<int>(window.lblResult.size());
    QTextTable *table = cursor.insertTable(rows, 3, grid);
    for (int row = 0; row < rows; ++row) {
        const auto n = static_cast<std::size_t>(row);
        table->cellAt(row, 0).firstCursorPosition().insertText(window.lblCaption[n]->text(), plain(true));
        table->cellAt(row, 1).firstCursorPosition().insertText(window.lblResult[n]->text(), plain());
    }
    // The sign's picture beside its details, as on the first tab.
    table->mergeCells(0, 2, rows, 1);
    const QUrl name(QStringLiteral("karunel-sign:picture"));
    cursor.document()->addResource(QTextDocument::ImageResource, name, window.picSunSign->pixmap().toImage());
    QTextImageFormat picture;
    picture.setName(name.toString());
    picture.setWidth(160);
    picture.setHeight(160);
    picture.setProperty(QTextFormat::ImageAltText, window.lblResult[0]->text());
    table->cellAt(0, 2).firstCursorPosition().insertImage(picture);
    cursor.movePosition(QTextCursor::End);

    QTextBlockFormat spaced;
    spaced.setTopMargin(10);
    for (std::size_t i = 0; i < window.txtTraits.size(); ++i) {
        cursor.insertBlock(spaced);
        cursor.insertText(window.lblCaption[10 + i]->text(), plain(true));
        cursor.insertBlock(QTextBlockFormat());
        cursor.insertText(window.txtTraits[i]->toPlainText(), plain());
    }
}

} // namespace

std::unique_ptr<QTextDocument> printableReading(const frmKarunelResult &window, const QString &sign)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(verdana(10));
    QTextCursor cursor(document.get());
    writeSignDetails(cursor, window);

    QTextBlockFormat newPage;
    newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(newPage);
    cursor.insertText(QStringLiteral("Karunel Results"), heading());
    cursor.insertBlock(QTextBlockFormat());
    // The pictures are drawn from their full-size sources: paper has many dots to the inch.
    writeReport(ComposeReportDocument(EngineText(sign).view()), cursor, ReportColours::Paper, 2.0);
    return document;
}

QPageSize paperForLocale()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

bool writePdf(const QTextDocument &document, const QString &path, QString *error)
{
    QSaveFile file(path);
    // Unbuffered, so a failed write is seen and the earlier file stays.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setPageSize(paperForLocale());
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setTitle(QStringLiteral("Karunel reading"));
        pdf.setCreator(programTitleWithVersion());
        document.print(&pdf);
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace karunel
