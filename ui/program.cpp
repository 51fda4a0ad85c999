#include "program.h"

#include "about_window.h"
#include "closing_screen.h"
#include "co_brand.h"
#include "desktop.h"
#include "main_window.h"
#include "pictures.h"
#include "program_window.h"
#include "result_window.h"
#include "saved_reading.h"
#include "update_reminder.h"
#include "x11_startup.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <array>

namespace karunel {
namespace {

void centreOnScreen(QWidget *window)
{
    window->adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace

Program::Program(Desktop &desktop, const QString &lockPath)
    : m_desktop(desktop),
      m_instance(lockPath),
      m_handoff(m_instance.socketPath()),
      m_shutdown([this] { emit finished(); })
{
    connect(&m_handoff, &ReadingHandoff::readingsHandedOver, this, &Program::openHandedOver);
}

Program::~Program()
{
    // Windows still there (a closing screen shown during the quit, closed ones not yet
    // deleted) go without their close handling; then the members release the lock and the
    // socket.
    for (const QPointer<QWidget> &window : m_made)
        delete window.data();
}

bool Program::start(const QString &readingToOpen, const QString &activationToken)
{
    // A reading named at this start goes to the instance that runs, which opens it; this
    // start then ends without a word. A start without one only says the program runs.
    const StartRole role = runOrHandOver(m_instance, readingToOpen, activationToken);
    // Every window and message of the program carries its icon.
    QApplication::setWindowIcon(programIcon());
    if (role != StartRole::Run) {
        if (role == StartRole::AlreadyRunning)
            m_desktop.showMessage(
                QCoreApplication::translate("karunel::StartUp", "Application is already running"),
                MessageIcon::Information);
        return false;
    }
    // Later starts find this instance from now on; the readings they hand over wait for the
    // main window.
    if (m_instance.holdsLock())
        m_handoff.listen();
    m_desktop.seedRandom();
    runUpdateReminder(m_desktop);
    ensureMainWindow().show();
    randomizePromotion();
    if (!readingToOpen.isEmpty())
        openReading(readingToOpen);
    m_handoff.startDelivering();
    return true;
}

void Program::randomizePromotion()
{
    const PromotionInFront front = promotionFor(coBrandNumber(m_desktop.randomFraction()));
    if (m_main)
        m_main->bringToFront(front);
}

QWidget *Program::frontWindow() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    const std::array<QWidget *, 3> frontToBack{m_closing, m_result, m_main};
    const auto shown = std::find_if(frontToBack.begin(), frontToBack.end(),
        [](const QWidget *window) { return window && window->isVisible(); });
    return shown != frontToBack.end() ? *shown : nullptr;
}

MainWindow *Program::mainWindow() const { return m_main; }

ResultWindow *Program::resultWindow() const { return m_result; }

ClosingScreen *Program::closingScreen() const { return m_closing; }

std::vector<QWidget *> Program::loadedWindows() const
{
    const std::vector<QObject *> loaded = m_shutdown.windowsInLoadOrder();
    std::vector<QWidget *> windows(loaded.size());
    std::transform(loaded.begin(), loaded.end(), windows.begin(), [](QObject *window) {
        return static_cast<QWidget *>(window); // only widgets are loaded
    });
    return windows;
}

void Program::adopt(QWidget *window)
{
    std::erase_if(m_made, [](const QPointer<QWidget> &w) { return w.isNull(); });
    m_made.emplace_back(window);
    centreOnScreen(window);
    m_shutdown.windowLoaded(window, [window] { window->close(); });
}

// A window is gone as soon as its close handling has run; the object follows later.
void Program::unload(QWidget *window) { m_shutdown.windowUnloaded(window); }

MainWindow &Program::ensureMainWindow()
{
    if (!m_main) {
        m_main = new MainWindow(m_desktop);
        connect(m_main, &MainWindow::readingRequested, this, &Program::readingRequested);
        connect(m_main, &MainWindow::openRequested, this, &Program::openReading);
        connect(m_main, &MainWindow::aboutRequested, this, &Program::showAbout);
        connect(m_main, &MainWindow::closed, this, &Program::mainClosed);
        adopt(m_main);
    }
    return *m_main;
}

ClosingScreen &Program::ensureClosingScreen()
{
    if (!m_closing) {
        m_closing = new ClosingScreen(m_desktop);
        connect(m_closing, &ClosingScreen::exitRequested, this, &Program::quitAll);
        connect(m_closing, &ClosingScreen::closed, this, &Program::closingScreenClosed);
        adopt(m_closing);
        m_closing->show();
    }
    return *m_closing;
}

ResultWindow &Program::showReading(const Reading &reading)
{
    if (m_result) {
        m_result->showReading(reading);
        return *m_result;
    }
    m_result = new ResultWindow(m_desktop, reading);
    connect(m_result, &ResultWindow::backRequested, this, &Program::back);
    connect(m_result, &ResultWindow::aboutRequested, this, &Program::showAbout);
    connect(m_result, &ResultWindow::closed, this, &Program::resultClosed);
    adopt(m_result);
    return *m_result;
}

void Program::hideClosingScreen() { ensureClosingScreen().hide(); }

namespace {

// The reading a saved file holds, or nothing for a file that cannot be read or holds no sign.
std::optional<Reading> readingIn(const QString &path)
{
    const std::optional<QString> sign = hasReadingSuffix(path) ? readSavedReading(path) : std::nullopt;
    return sign ? Reading::ofSign(*sign) : std::nullopt;
}

} // namespace

void Program::openReading(const QString &path) { openHandedOver({path}, {}); }

bool Program::openHandedOver(const QStringList &paths, const QString &activationToken)
{
    std::optional<Reading> newest;
    int unreadable = 0;
    for (const QString &path : paths) {
        if (const std::optional<Reading> reading = readingIn(path))
            newest = reading;
        else
            ++unreadable;
    }
    if (newest)
        bringReadingForward(*newest, activationToken);
    if (unreadable == 1)
        m_desktop.showMessage(
            QCoreApplication::translate("karunel::MainWindow", "Please Check The File."), MessageIcon::Stop);
    else if (unreadable > 1)
        m_desktop.showMessage(
            QCoreApplication::translate("karunel::Program",
                "%n files handed over hold no reading. Please Check The Files.", nullptr, unreadable),
            MessageIcon::Stop);
    return newest.has_value();
}

void Program::bringReadingForward(const Reading &reading, const QString &activationToken)
{
    ResultWindow &result = showReading(reading);
    result.show();
    // The main window goes, as after a reading; the closing screen its close brings up goes
    // again at once, as does one already up.
    if (m_main)
        m_main->close();
    if (m_closing)
        m_closing->hide();
    result.raise();
    // On Wayland a window comes forward only with the token its launcher gave: Qt hands the
    // one in the environment to the compositor as the window is activated, then clears it.
    if (!activationToken.isEmpty() && onWayland())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    result.activateWindow();
    // On X11 it is the launcher's start-up id: the window comes forward under it, and the
    // launcher's feedback for the start that handed the reading over ends.
    if (!activationToken.isEmpty())
        finishX11Start(result, activationToken);
}

void Program::showAbout()
{
    AboutWindow about(m_desktop, frontWindow());
    centreOnScreen(&about);
    about.exec();
}

void Program::quitAll()
{
    if (!m_shutdown.isQuitting()) {
        // Nothing more is taken that the quit could not show; a reading already taken is
        // shown in its place, and the program goes on.
        m_handoff.stopListening();
        if (m_handoff.hasWaiting()) {
            QString activationToken;
            const QStringList waiting = m_handoff.takeWaiting(&activationToken);
            if (openHandedOver(waiting, activationToken)) {
                m_handoff.listen();
                return;
            }
        }
    }
    m_shutdown.quitAll();
}

void Program::readingRequested(const Reading &reading) { showReading(reading).show(); }

void Program::mainClosed(bool forReading)
{
    if (!forReading)
        ensureClosingScreen().show();
    unload(m_main);
    m_main = nullptr;
}

void Program::back()
{
    ensureMainWindow().show();
    if (m_result)
        m_result->close();
    hideClosingScreen();
}

void Program::resultClosed()
{
    ensureClosingScreen().show();
    unload(m_result);
    m_result = nullptr;
}

void Program::closingScreenClosed()
{
    unload(m_closing);
    m_closing = nullptr;
    quitAll();
}

} // namespace karunel
