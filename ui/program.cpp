#include "program.h"

#include "about_window.h"
#include "closing_screen.h"
#include "co_brand.h"
#include "desktop.h"
#include "main_window.h"
#include "pictures.h"
#include "result_window.h"
#include "saved_reading.h"
#include "update_reminder.h"

#include <QApplication>
#include <QScreen>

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
    connect(&m_handoff, &ReadingHandoff::readingHandedOver, this, &Program::openReading);
}

Program::~Program()
{
    // Windows still there (a closing screen shown during the quit, closed ones not yet
    // deleted) go without their close handling; then the members release the lock and the
    // socket.
    for (const QPointer<QWidget> &window : m_made)
        delete window.data();
}

bool Program::start(const QString &readingToOpen)
{
    const bool mayRun = m_instance.tryToRun();
    // Every window and message of the program carries its icon.
    QApplication::setWindowIcon(programIcon());
    if (!mayRun) {
        // A reading named at this start goes to the instance that runs, which opens it; this
        // start then ends without a word. A start without one only says the program runs.
        const bool handedOver =
            !readingToOpen.isEmpty() && ReadingHandoff::handOver(m_instance.socketPath(), readingToOpen);
        if (!handedOver)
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
    for (QWidget *window : std::initializer_list<QWidget *>{m_closing, m_result, m_main}) {
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}

MainWindow *Program::mainWindow() const { return m_main; }

ResultWindow *Program::resultWindow() const { return m_result; }

ClosingScreen *Program::closingScreen() const { return m_closing; }

std::vector<QWidget *> Program::loadedWindows() const
{
    std::vector<QWidget *> windows;
    for (QObject *window : m_shutdown.windowsInLoadOrder())
        windows.push_back(static_cast<QWidget *>(window));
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

void Program::openReading(const QString &path)
{
    // A file that cannot be read or holds no sign changes nothing.
    const std::optional<QString> sign = hasReadingSuffix(path) ? readSavedReading(path) : std::nullopt;
    const std::optional<Reading> reading = sign ? Reading::ofSign(*sign) : std::nullopt;
    if (!reading) {
        m_desktop.showMessage(
            QCoreApplication::translate("karunel::MainWindow", "Please Check The File."), MessageIcon::Stop);
        return;
    }
    ResultWindow &result = showReading(*reading);
    result.show();
    // The main window goes, as after a reading; the closing screen its close brings up goes
    // again at once, as does one already up.
    if (m_main)
        m_main->close();
    if (m_closing)
        m_closing->hide();
    result.raise();
    result.activateWindow();
}

void Program::showAbout()
{
    AboutWindow about(m_desktop, frontWindow());
    centreOnScreen(&about);
    about.exec();
}

void Program::quitAll() { m_shutdown.quitAll(); }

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
