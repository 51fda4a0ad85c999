#pragma once

#include "report.h"

class QTextEdit;
class QImage;

namespace karunel {

// The picture of bead image number n (bead index + 1), 100 x 100.
const QImage &beadPicture(int imageNumber);

// Replaces the box's whole content with the report: palette colours, bold runs, a line
// break for every CR LF, and each bead picture inline where the report places it. The
// box is unlocked while it is written and locked again after.
void renderReport(const ReportDocument &document, QTextEdit &box);

} // namespace karunel
