#pragma once

#include <QString>
#include <QStringList>

class QPageSize;
class QTextDocument;
class QWidget;

namespace karunel {

// The printer and its dialog live in a module of their own, loaded on the first print: Qt's
// print support, its libraries and their start-up work stay out of every start that does not
// print.

// The module's one entry: asks for a printer, on paper of this size to begin with, and prints
// the document; false when the person cancels.
using PrintWithDialog = bool (*)(const QTextDocument &document, const QPageSize &paper, QWidget *parent);
inline constexpr char kPrintEntryName[] = "karunelPrintWithDialog";
inline constexpr char kPrintModuleName[] = "karunel_print.so";

// The folders an installed or a built program finds its modules in, first to last.
QStringList programModuleFolders();

// The entry of the module in the first of these folders that holds it; null when none does.
// Loaded once and kept.
PrintWithDialog loadPrintModule(const QStringList &folders);

} // namespace karunel
