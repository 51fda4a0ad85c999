// The print module: the only code that uses Qt's print support, loaded on the first print.
#include "print_module.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <type_traits>

extern "C" Q_DECL_EXPORT bool karunelPrintWithDialog(
    const QTextDocument &document, const QPageSize &paper, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(paper);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    document.print(&printer);
    return true;
}

// The entry has the type the program calls it through.
static_assert(std::is_same_v<decltype(&karunelPrintWithDialog), karunel::PrintWithDialog>);
