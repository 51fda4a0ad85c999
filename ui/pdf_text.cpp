/*
 * Adds ActualText marks to a PDF written by Qt, in two steps. First, RunTextRecorder is painted
 * the same pages as the PDF writer; its Engine keeps only the text of each glyph run, and takeRuns
 * hands the runs over one page at a time. Then withRunTexts splits the finished file into its
 * objects, follows the catalogue to each page's content stream, wraps each text object whose run
 * needs it, and writes the file again with a new cross-reference table. Runs are matched to text
 * objects only by their position, so each page's runs must be painted in the order the writer drew
 * them.
 */
#include "pdf_text.h"

#include <QMap>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <optional>
#include <utility>

namespace karunel {

// Every drawing call does nothing except drawTextItem. begin and end return true, so a QPainter
// opens and closes on it without error.
class RunTextRecorder::Engine final : public QPaintEngine {
public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) { }

    bool begin(QPaintDevice * /*device*/) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState & /*state*/) override { }
    void drawPixmap(const QRectF & /*r*/, const QPixmap & /*pm*/, const QRectF & /*sr*/) override { }
    void drawImage(const QRectF & /*r*/, const QImage & /*pm*/, const QRectF & /*sr*/,
        Qt::ImageConversionFlags /*flags*/) override
    { }
    void drawPath(const QPainterPath & /*path*/) override { }
    void drawPolygon(const QPointF * /*points*/, int /*pointCount*/, PolygonDrawMode /*mode*/) override { }
    void drawTextItem(const QPointF & /*p*/, const QTextItem &textItem) override
    {
        // One entry per text item, in the order it was painted. spanned relies on this order to
        // pair the k-th run with the k-th text object.
        runs.append(textItem.text());
    }
    Type type() const override { return QPaintEngine::User; }

    QStringList runs;
};

RunTextRecorder::RunTextRecorder(const QPaintDevice &like) : m_like(like), m_engine(std::make_unique<Engine>())
{ }

// Defined here, where Engine is a complete type, so the unique_ptr can delete it.
RunTextRecorder::~RunTextRecorder() = default;

QPaintEngine *RunTextRecorder::paintEngine() const { return m_engine.get(); }

// Returns the collected runs and leaves the list empty, so a call after each page gives that
// page's runs alone.
QStringList RunTextRecorder::takeRuns() { return std::exchange(m_engine->runs, {}); }

// Reports the metrics of the imitated device, so fonts and layout resolve as they would on it.
int RunTextRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_like.width();
    case PdmHeight:
        return m_like.height();
    case PdmWidthMM:
        return m_like.widthMM();
    case PdmHeightMM:
        return m_like.heightMM();
    case PdmNumColors:
        return m_like.colorCount();
    case PdmDepth:
        return m_like.depth();
    case PdmDpiX:
        return m_like.logicalDpiX();
    case PdmDpiY:
        return m_like.logicalDpiY();
    case PdmPhysicalDpiX:
        return m_like.physicalDpiX();
    case PdmPhysicalDpiY:
        return m_like.physicalDpiY();
    case PdmDevicePixelRatio:
        return qRound(m_like.devicePixelRatio());
    case PdmDevicePixelRatioScaled:
        return qRound(m_like.devicePixelRatio() * devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

bool needsActualText(const QString &run)
{
    // Tests UTF-16 code units. For example, 'é' (0xE9) passes, while 'क' (0x0915) or either half
    // of a surrogate pair makes the run need ActualText.
    return std::any_of(run.begin(), run.end(), [](QChar c) { return c.unicode() > 0xff; });
}

namespace {

// A PDF as Qt writes it: a header, numbered objects, one cross-reference table, a trailer.
struct PdfFile {
    QByteArray header;
    QMap<int, QByteArray> objects; // by number; each is written in the order of its offset
    // Object numbers sorted by their offset in the input. written lays the objects out again in
    // this sequence.
    QList<int> order;
    int count = 0; // the numbers the cross-reference table covers
    QByteArray trailer; // from "trailer" to just before "startxref"

    QByteArray object(int number) const { return objects.value(number); }
};

std::optional<int> numberAfter(const QByteArray &text, const char *pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(QLatin1String(pattern)).match(QLatin1String(text));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

std::optional<PdfFile> parsed(const QByteArray &pdf)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0)
        return std::nullopt;
    bool ok = false;
    // Skips the 9 letters of "startxref" and reads the first line after them as the table's
    // offset.
    const qsizetype xref = pdf.mid(startxref + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || xref <= 0 || xref >= startxref || !pdf.mid(xref).startsWith("xref"))
        return std::nullopt;
    // "xref", "0 count", then one entry of 20 bytes per object: offset, generation, n or f.
    const qsizetype countLine = pdf.indexOf('\n', xref) + 1;
    const qsizetype entries = pdf.indexOf('\n', countLine) + 1;
    const QList<QByteArray> range = pdf.mid(countLine, entries - countLine).trimmed().split(' ');
    const int count = range.value(1).toInt(&ok);
    // Only a single subsection that starts at object 0 is accepted. A zero countLine or entries
    // means a newline was missing, because indexOf returned -1.
    if (countLine <= 0 || entries <= 0 || range.value(0) != "0" || !ok || count <= 0)
        return std::nullopt;
    QList<std::pair<qsizetype, int>> offsets;
    for (int n = 0; n < count; ++n) {
        // Entries are a fixed 20 bytes, so entry n starts at entries + 20*n. For example, a count
        // of 12 ends the table 240 bytes after entries.
        const QByteArray entry = pdf.mid(entries + 20 * qsizetype(n), 20);
        if (entry.size() != 20)
            return std::nullopt;
        // Byte 17 is the in-use flag, which follows the 10-digit offset, a space, the 5-digit
        // generation and a space. Free entries are dropped.
        if (entry.at(17) == 'n')
            offsets.append({entry.left(10).toLongLong(), n});
    }
    // Sorting by offset lets each object be cut from its start to the next object's start.
    std::sort(offsets.begin(), offsets.end());
    PdfFile file;
    file.count = count;
    file.trailer = pdf.mid(entries + 20 * qsizetype(count), startxref - entries - 20 * qsizetype(count));
    if (offsets.isEmpty() || !file.trailer.trimmed().startsWith("trailer"))
        return std::nullopt;
    file.header = pdf.left(offsets.constFirst().first);
    for (qsizetype i = 0; i < offsets.size(); ++i) {
        // The last object runs up to the table, so any bytes between objects stay with the object
        // before them.
        const qsizetype end = i + 1 < offsets.size() ? offsets[i + 1].first : xref;
        file.objects.insert(offsets[i].second, pdf.mid(offsets[i].first, end - offsets[i].first));
        file.order.append(offsets[i].second);
    }
    return file;
}

QByteArray written(const PdfFile &file)
{
    QByteArray pdf = file.header;
    QMap<int, qsizetype> offsets;
    for (const int number : file.order) {
        // Offsets are taken as the objects are appended, so an object that grew moves every later
        // entry.
        offsets.insert(number, pdf.size());
        pdf += file.objects.value(number);
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(file.count) + '\n';
    for (int n = 0; n < file.count; ++n) {
        if (offsets.contains(n))
            pdf += QByteArray::number(offsets.value(n)).rightJustified(10, '0') + " 00000 n \n";
        else
            pdf += "0000000000 65535 f \n";
    }
    pdf += file.trailer + "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// The page objects' numbers, in the order of the pages.
QList<int> pagesOf(const PdfFile &file)
{
    // Follows /Root in the trailer to the catalogue and its /Pages to the page tree. Only that
    // node's /Kids array is read.
    const auto root = numberAfter(file.trailer, R"(/Root (\d+) 0 R)");
    const auto pages = root ? numberAfter(file.object(*root), R"(/Pages (\d+) 0 R)") : std::nullopt;
    if (!pages)
        return {};
    const QByteArray tree = file.object(*pages);
    const qsizetype kids = tree.indexOf("/Kids");
    const qsizetype open = tree.indexOf('[', kids);
    const qsizetype close = tree.indexOf(']', open);
    if (kids < 0 || open < 0 || close < 0)
        return {};
    static const QRegularExpression reference(QStringLiteral(R"((\d+) 0 R)"));
    QList<int> numbers;
    const QString list = QString::fromLatin1(tree.mid(open + 1, close - open - 1));
    for (const QRegularExpressionMatch &kid : reference.globalMatch(list))
        numbers.append(kid.captured(1).toInt());
    return numbers;
}

// A string the PDF reads as text: UTF-16 with its byte order mark, in hexadecimal.
QByteArray pdfText(const QString &text)
{
    // Each QChar is written as four upper-case hex digits. For example, "कि" becomes
    // <FEFF0915093F>.
    QByteArray hex = "<FEFF";
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// The page's content with each text object whose run needs it inside a span that reads as the
// run; nullopt when its text objects and the runs do not pair up.
std::optional<QByteArray> spanned(const QByteArray &content, const QStringList &runs)
{
    QByteArray result;
    qsizetype from = 0;
    qsizetype run = 0;
    // Each "BT\n" opens a text object. Because begin is set to end below, the next search starts
    // past the object just handled.
    for (qsizetype begin = content.indexOf("BT\n"); begin >= 0; begin = content.indexOf("BT\n", begin + 1)) {
        // A "BT\n" that is not at the start of a line is part of other content and is skipped.
        if (begin > 0 && content.at(begin - 1) != '\n')
            continue;
        const qsizetype end = content.indexOf("\nET\n", begin);
        // More text objects than runs means the pairing is off, so the page is refused.
        if (end < 0 || run >= runs.size())
            return std::nullopt;
        const qsizetype after = end + 4;
        if (needsActualText(runs[run])) {
            result += content.mid(from, begin - from);
            // BDC opens a marked-content sequence that carries the ActualText, and EMC closes it
            // after the object. Readers then take this string in place of the object's glyphs.
            result += "/Span << /ActualText " + pdfText(runs[run]) + " >> BDC\n";
            result += content.mid(begin, after - begin);
            result += "EMC\n";
            from = after;
        }
        ++run;
        begin = end;
    }
    // Fewer text objects than runs is refused as well; the counts must match one for one.
    if (run != runs.size())
        return std::nullopt;
    return result + content.mid(from);
}

// Puts the new content in place of a page's content stream, and its new length in place of
// the old; false when the page is not written as Qt writes one.
bool replaceContent(PdfFile &file, int page, const QStringList &runs)
{
    // The content must be a single indirect stream whose /Length refers to a separate object
    // holding the number.
    const auto contents = numberAfter(file.object(page), R"(/Contents (\d+) 0 R)");
    if (!contents)
        return false;
    const QByteArray stream = file.object(*contents);
    const auto lengthObject = numberAfter(stream, R"(/Length (\d+) 0 R)");
    // A missing "stream\n" makes indexOf return -1, so start is 6, which the check below rejects.
    const qsizetype start = stream.indexOf("stream\n") + 7;
    if (!lengthObject || start < 7)
        return false;
    const QByteArray lengthText = file.object(*lengthObject);
    const qsizetype lengthStart = lengthText.indexOf("obj\n") + 4;
    const qsizetype length =
        lengthText.mid(lengthStart, lengthText.indexOf("\nendobj") - lengthStart).toLongLong();
    if (lengthStart < 4 || length <= 0 || start + length > stream.size())
        return false;
    const bool compressed = stream.left(start).contains("/FlateDecode");
    QByteArray data = stream.mid(start, length);
    if (compressed) {
        // qUncompress takes zlib's stream behind the size it expects, and grows past a guess.
        QByteArray sized(4, '\0');
        // For example, 500 compressed bytes give a first guess of 4000.
        qToBigEndian(quint32(data.size() * 8), sized.data());
        data = qUncompress(sized + data);
        if (data.isEmpty())
            return false;
    }
    const std::optional<QByteArray> content = spanned(data, runs);
    if (!content)
        return false;
    // qCompress puts the same 4-byte size in front; removing it leaves the plain zlib data that
    // FlateDecode reads.
    const QByteArray newData = compressed ? qCompress(*content).mid(4) : *content;
    file.objects.insert(*contents, stream.left(start) + newData + stream.mid(start + length));
    // The old digits are replaced by the new size, and the rest of the object is kept. The file
    // changes only here, after every check, so a page that fails leaves the file untouched.
    file.objects.insert(*lengthObject,
        lengthText.left(lengthStart) + QByteArray::number(newData.size())
            + lengthText.mid(lengthStart + QByteArray::number(length).size()));
    return true;
}

} // namespace

QByteArray withRunTexts(const QByteArray &pdf, const QList<QStringList> &runs)
{
    // When no run needs ActualText, the input is returned byte for byte without being parsed.
    const bool anyNeeded = std::any_of(runs.begin(), runs.end(),
        [](const QStringList &page) { return std::any_of(page.begin(), page.end(), needsActualText); });
    if (!anyNeeded)
        return pdf;
    std::optional<PdfFile> file = parsed(pdf);
    if (!file)
        return pdf;
    const QList<int> pages = pagesOf(*file);
    // Runs are given per page, so a different page count leaves the whole file as it was.
    if (pages.size() != runs.size())
        return pdf;
    for (qsizetype n = 0; n < pages.size(); ++n) {
        // Pages whose runs are all Latin-1 are skipped. A page that fails only gets a warning and
        // stays as written, while the other pages are still changed.
        if (std::any_of(runs[n].begin(), runs[n].end(), needsActualText)
            && !replaceContent(*file, pages[n], runs[n]))
            qWarning("Karunel: the text of page %lld of the PDF is left as Qt wrote it",
                static_cast<long long>(n + 1));
    }
    return written(*file);
}

} // namespace karunel
