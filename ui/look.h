#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

#include <thread>

class QAbstractScrollArea;
class QTextEdit;
class QWidget;

namespace karunel {

namespace colours {
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kCyan(0, 255, 255);
inline const QColor kTeal(0, 192, 192);
inline const QColor kDarkTeal(0, 168, 168);
inline const QColor kPanel(64, 64, 64);
inline const QColor kSilver(192, 192, 192);
inline const QColor kYellow(255, 255, 0);
inline const QColor kNavy(0, 0, 128);
inline const QColor kBlue(0, 0, 192);
inline const QColor kRule(223, 38, 140);
} // namespace colours

// The families the program's texts are drawn in: DejaVu Sans, and for Devanagari, which it
// lacks, a font with a real bold face; where the program speaks a language written in
// Devanagari, that font comes first.
const QStringList &programFamilies();

// The program's fonts by the names and point sizes it asks for.
QFont verdana(qreal points, bool bold = false, bool underline = false);
QFont msSansSerif(qreal points);
// The main and result windows' text: Verdana 8.25 pt, plain or bold.
QFont bodyFont();
QFont boldBodyFont();

// The program's look, once at start-up, after the translations: the Fusion style, the
// program's font names mapped to fonts that every Debian desktop has (the Devanagari one first
// in a language written in it), and no picture cache for the style (see look.cpp).
void setUpLook();

// Text and background colours of a widget and its children, background filled.
void setColours(QWidget *widget, const QColor &text, const QColor &background);
// Only the text colour of a widget and its children.
void setTextColour(QWidget *widget, const QColor &text);

// Draws a frame as an etched line with its caption set into the top edge, the classic way;
// the controls inside keep the program's own style.
void drawFrameClassically(QWidget *frame);

// Reads the system's font configuration on another core while the program connects to the
// window system, so that the first window does not wait for it. Made before QApplication;
// ready() before the first window.
class FontConfigurationAhead {
public:
    FontConfigurationAhead();
    ~FontConfigurationAhead();
    FontConfigurationAhead(const FontConfigurationAhead &) = delete;
    FontConfigurationAhead &operator=(const FontConfigurationAhead &) = delete;
    void ready();

private:
    std::thread m_reader;
};

// Silver scroll bars on a dark groove, readable beside black text boxes.
void silverScrollBars(QAbstractScrollArea *area);

// A text box that scrolls shows whole lines at rest: once its text is in, its height is cut
// to its frame, the document's margin and as many whole lines as fit. Text in a script whose
// lines are taller than a Latin font's would otherwise show a line cut through the middle.
void showWholeLines(QTextEdit *box);

} // namespace karunel
