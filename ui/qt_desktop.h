#pragma once

#include "desktop.h"

#include <random>

namespace karunel {

// The real desktop, through Qt: message boxes, file dialogs and the print dialog, the
// browser, the calendar, a random generator, the clipboard, and the end of the process.
class QtDesktop : public Desktop {
public:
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
    [[noreturn]] void endProcess(int status) override;

private:
    std::mt19937_64 m_random{std::random_device{}()};
    // The folder of the file last chosen in an open or save dialog, for this run only.
    QString m_lastFolder;
};

} // namespace karunel
