#pragma once

#include "desktop.h"

#include <functional>
#include <random>

class QWidget;

namespace karunel {

// The real desktop, through Qt: message boxes, file dialogs and the print dialog, the
// browser, the calendar, a random generator and the clipboard.
class QtDesktop : public Desktop {
public:
    // Where each dialog and message box belongs: the window it is a transient of, named
    // explicitly (on Wayland nothing else places a dialog over its window). Without one, or
    // while it gives none, dialogs have no parent.
    void setDialogParent(std::function<QWidget *()> parent) { m_dialogParent = std::move(parent); }

    MessageAnswer showMessage(const QString &text, MessageIcon icon, MessageButtons buttons) override;
    QString openFileName(const FileDialogRequest &request) override;
    QString saveFileName(const FileDialogRequest &request) override;
    bool printDocument(const QTextDocument &document) override;
    void showCopyableMessage(const QString &text, MessageIcon icon) override;
    bool openUrl(const QUrl &url) override;
    QDate today() override;
    void seedRandom() override;
    double randomFraction() override;
    bool clipboardIsOurs() override;
    void clearClipboard() override;

private:
    QWidget *dialogParent() const { return m_dialogParent ? m_dialogParent() : nullptr; }

    std::function<QWidget *()> m_dialogParent;
    std::mt19937_64 m_random{std::random_device{}()};
    // The folder of the file last chosen in an open or save dialog, for this run only.
    QString m_lastFolder;
};

} // namespace karunel
