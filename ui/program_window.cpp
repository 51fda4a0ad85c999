#include "program_window.h"

#include "labels.h"
#include "look.h"
#include "pictures.h"
#include "program_info.h"
#include "twips.h"
#include "web_links.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace karunel {

namespace {

// The smallest size a window larger than its screen may be given: its scroll bars and a
// little of its content.
constexpr QSize kSmallestScrolledWindow(160, 120);

// A scroll area that shows a fixed client area at its own size, on the client's background.
QScrollArea *scrollerFor(QWidget *parent, QWidget *client)
{
    auto *scroller = new QScrollArea(parent);
    scroller->setObjectName(QStringLiteral("scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(false);
    scroller->setBackgroundRole(QPalette::Window);
    scroller->viewport()->setPalette(client->palette());
    scroller->viewport()->setAutoFillBackground(true);
    scroller->setWidget(client);
    return scroller;
}

// Moves a window's client area into a scroll area: the client of a main window, or every
// control of a window whose controls lie on the window itself.
void scrollClientArea(QWidget *window, const QSize &whole)
{
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window)) {
        QWidget *client = mainWindow->takeCentralWidget();
        QScrollArea *scroller = scrollerFor(mainWindow, client);
        mainWindow->setCentralWidget(scroller);
        return;
    }
    auto *client = new QWidget;
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(whole);
    client->setPalette(window->palette());
    client->setAutoFillBackground(window->autoFillBackground());
    for (QObject *child : window->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (!control || control->isWindow())
            continue;
        control->setParent(client); // one hidden on purpose stays hidden
    }
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    QScrollArea *scroller = scrollerFor(window, client);
    layout->addWidget(scroller);
}

bool keepsWindowSizesAsTheyWere() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Keeps a window whose size its layout fixes whole:
//  - a window larger than the screen it opens on (a small screen, a large scale factor) starts
//    at the screen's size and scrolls its client area, up to its whole size;
// and on Wayland (and any other window system but X11, whose window managers are given the
// sizes they always were):
//  - min = max = the whole window, its menu bar included, so that no compositor maximises it
//    into empty space or tiles it smaller than its content (sway and KWin float such a window).
//    Where Qt draws the frame itself (GNOME, weston), Qt 6.4 states these sizes without it and
//    takes them as the bounds of the client area too, so they cannot include it;
//  - maximising, which the frame Qt draws offers on every window, is undone at once.
class FixedToplevel : public QObject {
public:
    explicit FixedToplevel(QWidget *window) : QObject(window), window(window) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window)
            return false;
        // Polished once its controls and menus are all there (as the program places it, before it
        // is shown), so its sizes are settled before the window system is told them.
        if (event->type() == QEvent::Polish && !fixed) {
            fixed = true;
            fix();
        } else if (event->type() == QEvent::WindowStateChange && fixed && !keepsWindowSizesAsTheyWere()
            && (window->windowState() & Qt::WindowMaximized)
            && window->minimumSize() == window->maximumSize()) {
            QTimer::singleShot(
                0, window, [w = window] { w->setWindowState(w->windowState() & ~Qt::WindowMaximized); });
        }
        return false;
    }

private:
    QSize wholeSize() const
    {
        if (window->minimumSize() == window->maximumSize())
            return window->minimumSize();
        return window->sizeHint().expandedTo(window->minimumSizeHint());
    }

    void fix()
    {
        const QSize whole = wholeSize();
        const QScreen *screen = window->screen();
        const QSize room = screen ? screen->availableSize() : whole;
        if (whole.width() > room.width() || whole.height() > room.height()) {
            scrollClientArea(window, whole);
            window->setMinimumSize(kSmallestScrolledWindow.boundedTo(whole));
            window->setMaximumSize(whole);
            window->resize(whole.boundedTo(room));
        } else if (!keepsWindowSizesAsTheyWere() && window->layout()
            && window->minimumSize() != window->maximumSize()) {
            window->layout()->setSizeConstraint(QLayout::SetFixedSize);
        }
    }

    QWidget *window;
    bool fixed = false;
};

void setUpTitleBar(QWidget *window, const QString &name, Qt::WindowFlags kindAndButtons)
{
    window->setObjectName(name);
    window->setWindowTitle(programTitleWithVersion());
    window->setWindowIcon(programIcon());
    window->setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | kindAndButtons);
    window->installEventFilter(new FixedToplevel(window));
}

} // namespace

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void setUpProgramWindow(QWidget *window, const QString &name, Qt::WindowFlags extraButtons)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    setUpTitleBar(window, name, Qt::Window | extraButtons);
}

void setUpProgramDialog(QDialog *dialog, const QString &name)
{
    setUpTitleBar(dialog, name, Qt::Dialog);
    dialog->setModal(true);
}

QWidget *addClientArea(QMainWindow *window, TwipsSize size, const QColor &text)
{
    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(pixels(size));
    client->setFont(bodyFont());
    QPalette look = client->palette();
    look.setColor(QPalette::Window, colours::kBlack);
    look.setColor(QPalette::WindowText, text);
    look.setColor(QPalette::Button, colours::kSilver); // buttons with a silver face
    look.setColor(QPalette::ButtonText, colours::kBlack);
    client->setPalette(look);
    client->setAutoFillBackground(true);
    window->setCentralWidget(client);
    return client;
}

QPushButton *silverButton(
    QWidget *parent, const QString &name, const QString &caption, const QRect &rect, const QFont &font)
{
    auto *button = placedControl<QPushButton>(parent, name, rect, caption);
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

QAction *addHelpMenu(QMainWindow *window, Desktop &desktop)
{
    QMenu *help = window->menuBar()->addMenu(QCoreApplication::translate("karunel::HelpMenu", "&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    QAction *online = help->addAction(QCoreApplication::translate("karunel::HelpMenu", "&Online Help"), window,
        [&desktop] { openOnlineHelp(desktop); });
    online->setObjectName(QStringLiteral("onlineHelpAction"));
    online->setShortcut(QKeySequence::HelpContents);
    help->addAction(QCoreApplication::translate("karunel::HelpMenu", "&Visit Us Online"), window,
            [&desktop] { openHomePage(desktop); })
        ->setObjectName(QStringLiteral("visitAction"));
    help->addSeparator()->setObjectName(QStringLiteral("updateSeparator"));
    help->addAction(QCoreApplication::translate("karunel::HelpMenu", "Check for Software &Update"), window,
            [&desktop] { openDownloadPage(desktop); })
        ->setObjectName(QStringLiteral("updateAction"));
    help->addSeparator()->setObjectName(QStringLiteral("aboutSeparator"));
    QAction *about = help->addAction(QCoreApplication::translate("karunel::HelpMenu", "&About Software"));
    about->setObjectName(QStringLiteral("aboutAction"));
    return about;
}

void addShortcut(QWidget *window, QKeySequence::StandardKey key, const std::function<void()> &command)
{
    auto *action = new QAction(window);
    action->setShortcuts(key);
    QObject::connect(action, &QAction::triggered, window, command);
    window->addAction(action);
}

} // namespace karunel
