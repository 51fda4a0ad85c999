#include "report_view.h"

#include "bead_catalogue.h"
#include "engine_text.h"
#include "pictures.h"

#include <QImage>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

#include <algorithm>

namespace karunel {

namespace {

// A run as people read it: its text between the line breaks around it translated, and a
// line break for every CR LF (a lone CR or LF would be one each).
QString shownRun(std::string_view run)
{
    constexpr std::string_view lineBreak = "\r\n";
    std::size_t begin = 0;
    std::size_t end = run.size();
    int before = 0;
    int after = 0;
    for (; run.substr(begin, 2) == lineBreak; begin += 2)
        ++before;
    for (; end >= begin + 2 && run.substr(end - 2, 2) == lineBreak; end -= 2)
        ++after;
    return QString(before, QLatin1Char('\n')) + shownText("BeadReport", run.substr(begin, end - begin))
        + QString(after, QLatin1Char('\n'));
}

// Devanagari's conjuncts and vowel signs above and below its letters need a larger size than
// Latin text to be read on screen at the same distance: the report in Hindi is shown at this
// many times the box's size (Latin text keeps the box's size).
constexpr qreal kDevanagariScale = 1.3;

bool isDevanagari(const QString &text)
{
    return std::any_of(
        text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0900 && c.unicode() <= 0x097f; });
}

} // namespace

QColor reportColour(int number, ReportColours scheme)
{
    switch (scheme) {
    case ReportColours::Screen:
        // On the black box every colour must read at 4.5:1 or better: cyan and light blue
        // are shown just light enough for that, with their hues unchanged.
        switch (number) {
        case palette::Cyan:
            return QColor(0, 130, 130);
        case palette::LightBlue:
            return QColor(94, 94, 255);
        default:
            break;
        }
        break;
    case ReportColours::Paper:
        switch (number) {
        case palette::Cyan:
            return QColor(0, 100, 100);
        case palette::LightBlue:
            return QColor(0, 0, 190);
        case palette::LightGreen:
            return QColor(0, 110, 0);
        case palette::LightCyan:
            return QColor(0, 95, 130);
        case palette::LightYellow:
            return QColor(110, 75, 0);
        case palette::BrightWhite:
            return QColor(0, 0, 0);
        default:
            break;
        }
        break;
    }
    const Rgb rgb = kPalette[static_cast<std::size_t>(number) % kPalette.size()];
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void writeReport(const ReportDocument &document, QTextCursor &cursor, ReportColours colours, qreal pixelRatio)
{
    QTextDocument *text = cursor.document();
    for (const ReportItem &item : document) {
        if (const auto *run = std::get_if<TextRun>(&item)) {
            QTextCharFormat format;
            format.setForeground(reportColour(run->colour, colours));
            format.setFontWeight(run->bold ? QFont::Bold : QFont::Normal);
            cursor.insertText(shownRun(run->text), format);
        } else {
            const int number = std::get<PictureItem>(item).imageNumber;
            const QUrl name(QStringLiteral("karunel-bead:%1").arg(number));
            text->addResource(QTextDocument::ImageResource, name, beadPicture(number, pixelRatio));
            QTextImageFormat picture;
            picture.setName(name.toString());
            picture.setWidth(100);
            picture.setHeight(100);
            const BeadRecord &bead = beadCatalogue()[static_cast<std::size_t>(number - 1) % kBeadCount];
            const QString beadName = shownText("BeadReport", bead.name);
            picture.setToolTip(beadName);
            picture.setProperty(QTextFormat::ImageAltText, beadName);
            cursor.insertImage(picture);
        }
    }
}

void renderReport(const ReportDocument &document, QTextEdit &box)
{
    box.setReadOnly(false);
    box.clear();
    QTextCursor cursor(box.document());
    cursor.beginEditBlock();
    writeReport(document, cursor, ReportColours::Screen, box.devicePixelRatioF());
    if (isDevanagari(box.document()->toPlainText())) {
        cursor.select(QTextCursor::Document);
        QTextCharFormat larger;
        larger.setFontPointSize(box.font().pointSizeF() * kDevanagariScale);
        cursor.mergeCharFormat(larger);
    }
    cursor.endEditBlock();
    box.moveCursor(QTextCursor::Start); // the reader starts at the top
    box.setReadOnly(true);
}

} // namespace karunel
