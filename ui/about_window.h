#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace karunel {

class ClickableLabel;

// The about window: the program's name, what it does, and links to the publisher.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

private:
    QLabel *picIcon = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    ClickableLabel *lblHomePage = nullptr;
    QLabel *Label3 = nullptr;
    ClickableLabel *lblCoBrand = nullptr;
    QWidget *Line2 = nullptr;
    QPushButton *cmdOK = nullptr;
};

} // namespace karunel
