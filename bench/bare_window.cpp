// The baseline of the start-up benchmark: a bare Qt Widgets main window with a menu bar and
// a client area of the main window's size, nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    auto *client = new QWidget;
    client->setFixedSize(582, 370);
    window.setCentralWidget(client);
    window.show();
    return QApplication::exec();
}
