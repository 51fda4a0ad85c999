#include "desktop_platform.h"

#include "print_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace karunel {
namespace {

// An open dialog takes a typed name as it stands when that file exists, and adds the default
// suffix only when it does not, so "readingbsr" opens readingbsr and "reading" opens
// reading.bsr. (Qt's dialog adds the suffix to every typed name without a dot, and while a
// name is typed it picks the file with the suffix even where the one typed exists.) A save
// dialog keeps Qt's rule.
class FileDialog : public QFileDialog {
public:
    FileDialog(const FileDialogRequest &request, AcceptMode mode)
        : QFileDialog(QApplication::activeWindow(), request.title), m_suffix(request.defaultSuffix)
    {
        setAcceptMode(mode);
        if (mode == AcceptSave)
            setDefaultSuffix(m_suffix);
    }

    void accept() override
    {
        if (acceptMode() == AcceptSave) {
            QFileDialog::accept();
            return;
        }
        const QStringList asTyped = selectedFiles();
        if (asTyped.size() == 1 && !QFileInfo::exists(asTyped.constFirst()))
            setDefaultSuffix(m_suffix);
        QFileDialog::accept();
        if (isVisible()) // not found: the next name is typed without the suffix again
            setDefaultSuffix(QString());
    }

private:
    QString m_suffix;
};

QString chooseFile(const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    FileDialog dialog(request, mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

MessageAnswer DesktopPlatform::showMessage(const QString &text, MessageIcon icon, MessageButtons buttons)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Information, kProgramTitle,
        shown, buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        QApplication::activeWindow());
    // Qt's own names of the buttons are not translated into every language the program is.
    if (QAbstractButton *ok = box.button(QMessageBox::Ok))
        ok->setText(QCoreApplication::translate("karunel::DesktopPlatform", "OK"));
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        yes->setText(QCoreApplication::translate("karunel::DesktopPlatform", "&Yes"));
    if (QAbstractButton *no = box.button(QMessageBox::No))
        no->setText(QCoreApplication::translate("karunel::DesktopPlatform", "&No"));
    const int answer = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

QString DesktopPlatform::openFileName(const FileDialogRequest &request)
{
    return chooseFile(request, QFileDialog::AcceptOpen);
}

bool DesktopPlatform::printDocument(const QTextDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(paperForLocale());
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    document.print(&printer);
    return true;
}

QString DesktopPlatform::saveFileName(const FileDialogRequest &request)
{
    return chooseFile(request, QFileDialog::AcceptSave);
}

} // namespace karunel
