#pragma once

#include "desktop.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>

#include <deque>
#include <functional>
#include <optional>

namespace karunel {

// A stand-in for the desktop: records every message, dialog and address, answers from
// queues, and never blocks, opens a browser or reads the calendar.
class RecordingDesktop : public Desktop {
public:
    struct Message {
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
        bool copyable = false; // its text can be selected and copied
    };

    QList<Message> messages;
    QList<QUrl> openedUrls;
    // As a desktop with no browser: every address is refused, and recorded here instead.
    bool refusesUrls = false;
    QList<QUrl> refusedUrls;
    QList<FileDialogRequest> openDialogs;
    QList<FileDialogRequest> saveDialogs;
    QStringList printed;
    std::deque<MessageAnswer> answers; // taken in turn; Ok or No when empty
    std::deque<QString> openPaths; // empty string: cancel
    std::deque<QString> savePaths;
    std::deque<double> fractions; // 0.0 when empty
    QDate date{2026, 12, 12};
    int seeds = 0;
    bool clipboardOurs = false;
    int clipboardClears = 0;
    std::function<void()> whileMessageShows; // runs inside each message, as a modal box would
    std::function<void()> whileDialogShows; // runs inside each file dialog

    MessageAnswer showMessage(const QString &text, MessageIcon icon, MessageButtons buttons) override
    {
        messages.append({text, icon, buttons});
        if (whileMessageShows)
            whileMessageShows();
        if (!answers.empty()) {
            const MessageAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    QString openFileName(const FileDialogRequest &request) override
    {
        openDialogs.append(request);
        return take(openPaths);
    }
    QString saveFileName(const FileDialogRequest &request) override
    {
        saveDialogs.append(request);
        if (whileDialogShows)
            whileDialogShows();
        return take(savePaths);
    }
    bool printDocument(const QTextDocument &document) override
    {
        printed.append(document.toPlainText());
        return true;
    }
    void showCopyableMessage(const QString &text, MessageIcon icon) override
    {
        messages.append({text, icon, MessageButtons::Ok, true});
        if (whileMessageShows)
            whileMessageShows();
    }
    bool openUrl(const QUrl &url) override
    {
        (refusesUrls ? refusedUrls : openedUrls).append(url);
        return !refusesUrls;
    }
    QDate today() override { return date; }
    void seedRandom() override { ++seeds; }
    double randomFraction() override
    {
        if (fractions.empty())
            return 0.0;
        const double r = fractions.front();
        fractions.pop_front();
        return r;
    }
    bool clipboardIsOurs() override { return clipboardOurs; }
    void clearClipboard() override
    {
        ++clipboardClears;
        clipboardOurs = false;
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message &m : messages)
            texts << m.text;
        return texts;
    }

private:
    static QString take(std::deque<QString> &queue)
    {
        if (queue.empty())
            return {};
        QString value = queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace karunel
