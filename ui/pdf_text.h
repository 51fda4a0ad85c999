#pragma once

#include <QByteArray>
#include <QList>
#include <QPaintDevice>
#include <QStringList>

#include <memory>

namespace karunel {

// Qt's PDF writer tells a reader which letters a glyph stands for only through the font's own
// character map. A glyph that the shaper made of several letters (a Devanagari conjunct, a vowel
// sign in one of its forms) is in no such map, and a letter drawn before the one it follows in
// the text (the short i) comes out of place: the text cannot be searched or copied. A PDF says
// what a run of glyphs reads as with ActualText, which readers take in place of the glyphs'
// own letters. The two parts here give it to each run of such text.

// Paints nothing: notes the text of each run of glyphs painted on it, in the order they come,
// as on a device of the same size and resolution as `like`.
class RunTextRecorder final : public QPaintDevice {
public:
    explicit RunTextRecorder(const QPaintDevice &like);
    ~RunTextRecorder() override;
    RunTextRecorder(const RunTextRecorder &) = delete;
    RunTextRecorder &operator=(const RunTextRecorder &) = delete;

    QPaintEngine *paintEngine() const override;
    // The runs painted since the last call.
    QStringList takeRuns();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    const QPaintDevice &m_like;
    std::unique_ptr<Engine> m_engine;
};

// Whether a run's glyphs may not read back as its letters: anything beyond Latin-1, which is
// drawn one glyph per letter in order.
bool needsActualText(const QString &run);

// The PDF that Qt wrote, with the k-th text object of page n marked as reading runs[n][k]
// where the run needs it. Qt writes each run of glyphs as a text object of its own; a page
// whose text objects do not match its runs one for one is left as it was, and so is a file
// that is not laid out as Qt writes it.
QByteArray withRunTexts(const QByteArray &pdf, const QList<QStringList> &runs);

} // namespace karunel
