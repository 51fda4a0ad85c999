/*
 * Implements the Platform services that need no widgets. It uses Qt's desktop, date and clipboard
 * calls, and a 64-bit Mersenne Twister that seedRandom reseeds from the millisecond clock.
 */
#include "desktop_services.h"

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace karunel {

void DesktopServices::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

QDate DesktopServices::today()
{
    return QDate::currentDate();
}

void DesktopServices::seedRandom()
{
    m_random.seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
}

double DesktopServices::randomFraction()
{
    // The top 53 bits as a fraction: never 1.0, unlike a rounded floating-point draw.
    return static_cast<double>(m_random() >> 11) * 0x1.0p-53;
}

bool DesktopServices::clipboardIsOurs()
{
    return QGuiApplication::clipboard()->ownsClipboard();
}

void DesktopServices::clearClipboard()
{
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

} // namespace karunel

namespace karunel {

void DesktopServices::endProcess(int status)
{
    // _Exit runs no atexit handlers or static destructors, so buffered stdio output is flushed
    // here first.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace karunel
