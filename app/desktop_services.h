#pragma once

#include "platform.h"

#include <random>

namespace karunel {

// The parts of the desktop platform that need no widgets: the browser, the calendar,
// the random generator and the clipboard. The ui layer adds message boxes and dialogs.
class DesktopServices : public Platform {
public:
    void openUrl(const QUrl &url) override;
    QDate today() override;
    void seedRandom() override;
    double randomFraction() override;
    bool clipboardIsOurs() override;
    void clearClipboard() override;
    [[noreturn]] void endProcess(int status) override;

private:
    std::mt19937_64 m_random{std::random_device{}()};
};

} // namespace karunel
