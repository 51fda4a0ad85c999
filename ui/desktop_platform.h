#pragma once

#include "desktop_services.h"

namespace karunel {

// The real desktop: Qt's message boxes and file dialogs on top of the desktop services.
class DesktopPlatform : public DesktopServices {
public:
    MessageAnswer showMessage(const QString &text, MessageIcon icon, MessageButtons buttons) override;
    QString openFileName(const FileDialogRequest &request) override;
    QString saveFileName(const FileDialogRequest &request) override;
    bool printDocument(const QTextDocument &document) override;
};

} // namespace karunel
