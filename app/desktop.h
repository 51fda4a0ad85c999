#pragma once

#include <QDate>
#include <QString>
#include <QUrl>

class QTextDocument;

namespace karunel {

// The caption of every message box.
inline const QString kProgramTitle = QStringLiteral("Karunel");

enum class MessageIcon { Information, Stop };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct FileDialogRequest {
    QString title;
    QString filter; // as Qt writes it: "Karunel (*.bsr)"
    QString defaultSuffix; // without the dot
};

// The desktop the program runs on: everything that leaves the process or waits on a person
// goes through here, so that tests can put a recording fake in its place.
class Desktop {
public:
    virtual ~Desktop() = default;

    // A modal message box captioned kProgramTitle; returns the button pressed.
    virtual MessageAnswer showMessage(
        const QString &text, MessageIcon icon, MessageButtons buttons = MessageButtons::Ok) = 0;
    // The same box with an OK button, whose text can be selected and copied: an address the
    // person may want to paste elsewhere.
    virtual void showCopyableMessage(const QString &text, MessageIcon icon) = 0;
    // The chosen path, or an empty string after a cancel.
    virtual QString openFileName(const FileDialogRequest &request) = 0;
    virtual QString saveFileName(const FileDialogRequest &request) = 0;
    // Asks for a printer and prints the document; false when the person cancels.
    virtual bool printDocument(const QTextDocument &document) = 0;
    // Hands the address to the desktop's browser without waiting; false when the desktop
    // has nothing to open it with.
    virtual bool openUrl(const QUrl &url) = 0;
    virtual QDate today() = 0;
    virtual void seedRandom() = 0;
    // A fraction uniform in [0, 1).
    virtual double randomFraction() = 0;
    // True while the clipboard holds what this program put there.
    virtual bool clipboardIsOurs() = 0;
    virtual void clearClipboard() = 0;
};

} // namespace karunel
