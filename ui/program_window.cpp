#include "program_window.h"

#include "look.h"
#include "pictures.h"
#include "program_info.h"
#include "twips.h"
#include "web_links.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace karunel {

namespace {

void setUpTitleBar(QWidget *window, const QString &name, Qt::WindowFlags kindAndButtons)
{
    window->setObjectName(name);
    window->setWindowTitle(programTitleWithVersion());
    window->setWindowIcon(programIcon());
    window->setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | kindAndButtons);
}

} // namespace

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

QWidget *addClientArea(QMainWindow *window, int widthTwips, int heightTwips, const QColor &text)
{
    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twips(widthTwips), twips(heightTwips));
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
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

HelpMenu addHelpMenu(QMainWindow *window, Desktop &desktop)
{
    HelpMenu help;
    help.menu = window->menuBar()->addMenu(QCoreApplication::translate("karunel::HelpMenu", "&Help"));
    help.menu->setObjectName(QStringLiteral("helpMenu"));
    help.online = help.menu->addAction(
        QCoreApplication::translate("karunel::HelpMenu", "&Online Help"), window, [&desktop] { openOnlineHelp(desktop); });
    help.online->setObjectName(QStringLiteral("onlineHelpAction"));
    help.online->setShortcut(QKeySequence::HelpContents);
    help.visit = help.menu->addAction(
        QCoreApplication::translate("karunel::HelpMenu", "&Visit Us Online"), window, [&desktop] { openHomePage(desktop); });
    help.visit->setObjectName(QStringLiteral("visitAction"));
    help.menu->addSeparator()->setObjectName(QStringLiteral("updateSeparator"));
    help.update =
        help.menu->addAction(QCoreApplication::translate("karunel::HelpMenu", "Check for Software &Update"),
            window, [&desktop] { openDownloadPage(desktop); });
    help.update->setObjectName(QStringLiteral("updateAction"));
    help.menu->addSeparator()->setObjectName(QStringLiteral("aboutSeparator"));
    help.about = help.menu->addAction(QCoreApplication::translate("karunel::HelpMenu", "&About Software"));
    help.about->setObjectName(QStringLiteral("aboutAction"));
    return help;
}

void addShortcut(QWidget *window, QKeySequence::StandardKey key, const std::function<void()> &command)
{
    auto *action = new QAction(window);
    action->setShortcuts(key);
    QObject::connect(action, &QAction::triggered, window, command);
    window->addAction(action);
}

} // namespace karunel
