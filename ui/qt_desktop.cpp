#include "qt_desktop.h"

#include "print_module.h"
#include "print_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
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
    FileDialog(QWidget *parent, const FileDialogRequest &request, AcceptMode mode)
        : QFileDialog(parent, request.title), m_suffix(request.defaultSuffix)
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

// Where a dialog starts: the folder of the file last chosen while it still exists, else the
// person's documents folder, else their home folder; never the folder the program was started
// from.
QString startFolder(const QString &lastFolder)
{
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString chooseFile(
    QWidget *parent, const FileDialogRequest &request, QFileDialog::AcceptMode mode, QString &lastFolder)
{
    FileDialog dialog(parent, request, mode);
    dialog.setDirectory(startFolder(lastFolder));
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString chosen = dialog.selectedFiles().constFirst();
    lastFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

enum class TextKind { Fixed, Copyable };

MessageAnswer runMessageBox(
    QWidget *parent, const QString &text, MessageIcon icon, MessageButtons buttons, TextKind kind)
{
    // A lone carriage return breaks the line too, as in the update reminder's question.
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Information, kProgramTitle,
        shown, buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    // Qt's own names of the buttons are not translated into every language the program is.
    if (QAbstractButton *ok = box.button(QMessageBox::Ok))
        ok->setText(QCoreApplication::translate("karunel::QtDesktop", "OK"));
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        yes->setText(QCoreApplication::translate("karunel::QtDesktop", "&Yes"));
    if (QAbstractButton *no = box.button(QMessageBox::No))
        no->setText(QCoreApplication::translate("karunel::QtDesktop", "&No"));
    if (kind == TextKind::Copyable)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    const int answer = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

} // namespace

MessageAnswer QtDesktop::showMessage(const QString &text, MessageIcon icon, MessageButtons buttons)
{
    return runMessageBox(dialogParent(), text, icon, buttons, TextKind::Fixed);
}

void QtDesktop::showCopyableMessage(const QString &text, MessageIcon icon)
{
    runMessageBox(dialogParent(), text, icon, MessageButtons::Ok, TextKind::Copyable);
}

QString QtDesktop::openFileName(const FileDialogRequest &request)
{
    return chooseFile(dialogParent(), request, QFileDialog::AcceptOpen, m_lastFolder);
}

bool QtDesktop::printDocument(const QTextDocument &document)
{
    static const PrintWithDialog print = loadPrintModule(programModuleFolders());
    if (!print) {
        // Only a broken install lacks it; the program goes on without printing.
        qWarning("Karunel: no %s in %s", kPrintModuleName,
            qPrintable(programModuleFolders().join(QStringLiteral(", "))));
        return false;
    }
    return print(document, paperForLocale(), dialogParent());
}

QString QtDesktop::saveFileName(const FileDialogRequest &request)
{
    return chooseFile(dialogParent(), request, QFileDialog::AcceptSave, m_lastFolder);
}

bool QtDesktop::openUrl(const QUrl &url) { return QDesktopServices::openUrl(url); }

QDate QtDesktop::today() { return QDate::currentDate(); }

void QtDesktop::seedRandom() { m_random.seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())); }

double QtDesktop::randomFraction()
{
    // The top 53 bits as a fraction: never 1.0, unlike a rounded floating-point draw.
    return static_cast<double>(m_random() >> 11) * 0x1.0p-53;
}

bool QtDesktop::clipboardIsOurs() { return QGuiApplication::clipboard()->ownsClipboard(); }

void QtDesktop::clearClipboard() { QGuiApplication::clipboard()->clear(QClipboard::Clipboard); }

} // namespace karunel
