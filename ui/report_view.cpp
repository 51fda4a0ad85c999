#include "report_view.h"

#include "bead_catalogue.h"

#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

#include <array>

namespace karunel {

const QImage &beadPicture(int imageNumber)
{
    static std::array<QImage, kBeadCount> pictures;
    static const QImage none;
    if (imageNumber < 1 || imageNumber > static_cast<int>(kBeadCount))
        return none;
    QImage &picture = pictures[static_cast<std::size_t>(imageNumber - 1)];
    if (picture.isNull())
        picture.load(QStringLiteral(":/beads/%1.jpg").arg(imageNumber - 1));
    return picture;
}

void renderReport(const ReportDocument &document, QTextEdit &box)
{
    box.setReadOnly(false);
    box.clear();
    QTextDocument *text = box.document();
    QTextCursor cursor(text);
    cursor.beginEditBlock();
    for (const ReportItem &item : document) {
        if (const auto *run = std::get_if<TextRun>(&item)) {
            const Rgb rgb = kPalette[static_cast<std::size_t>(run->colour) % kPalette.size()];
            QTextCharFormat format;
            format.setForeground(QColor(rgb.red, rgb.green, rgb.blue));
            format.setFontWeight(run->bold ? QFont::Bold : QFont::Normal);
            // A CR LF is one line break; a lone CR or LF would be one each.
            QString chunk = QString::fromLatin1(run->text.data(), static_cast<qsizetype>(run->text.size()));
            chunk.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            cursor.insertText(chunk, format);
        } else {
            const int number = std::get<PictureItem>(item).imageNumber;
            const QUrl name(QStringLiteral("karunel-bead:%1").arg(number));
            text->addResource(QTextDocument::ImageResource, name, beadPicture(number));
            QTextImageFormat picture;
            picture.setName(name.toString());
            const BeadRecord &bead = beadCatalogue()[static_cast<std::size_t>(number - 1) % kBeadCount];
            picture.setToolTip(QString::fromLatin1(bead.name.data(), static_cast<qsizetype>(bead.name.size())));
            cursor.insertImage(picture);
        }
    }
    cursor.endEditBlock();
    box.moveCursor(QTextCursor::Start); // the reader starts at the top
    box.setReadOnly(true);
}

} // namespace karunel
