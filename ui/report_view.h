#pragma once

#include "report.h"

#include <QColor>

class QTextCursor;
class QTextEdit;

namespace karunel {

// Screen colours are the palette's, for the black report box, each readable on it; paper
// colours are dark enough to read on white.
enum class ReportColours { Screen, Paper };

// How palette colour `number` of a report is shown.
QColor reportColour(int number, ReportColours scheme);

// Writes the report at the cursor: palette colours, bold runs, a line break for every CR LF,
// and each bead picture inline, with the bead's name as its alternative text.
void writeReport(const ReportDocument &document, QTextCursor &cursor, ReportColours colours, qreal pixelRatio);

// Replaces the box's whole content with the report: palette colours, bold runs, a line
// break for every CR LF, and each bead picture inline where the report places it. The
// box is unlocked while it is written and locked again after.
void renderReport(const ReportDocument &document, QTextEdit &box);

} // namespace karunel
