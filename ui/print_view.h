#pragma once

#include <QPageSize>
#include <QString>

#include <memory>

class QTextDocument;

namespace karunel {

class Reading;

// A reading laid out for paper: the sign's details as the result window shows them, with
// its picture and traits, then the bead report of the reading's sign from a new page, in
// colours readable on white.
std::unique_ptr<QTextDocument> printableReading(const Reading &reading);

// Letter where the locale measures in inches (the United States), A4 elsewhere.
QPageSize paperForLocale();

// Writes the document as a PDF in one step: a failed export never leaves a broken file in
// place of an earlier one. On failure, why it failed goes to *error.
bool writePdf(const QTextDocument &document, const QString &path, QString *error);

} // namespace karunel
