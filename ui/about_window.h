#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace karunel {

class ClickableLabel;
class Desktop;

// The about window: the program's name, what it does, and links to the publisher.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(Desktop &desktop, QWidget *parent);

private:
    void buildOffer();

    Desktop &m_desktop;

    QLabel *iconLabel = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *descriptionLabel = nullptr;
    ClickableLabel *homePageLink = nullptr;
    QLabel *offerLabel = nullptr;
    ClickableLabel *offerLink = nullptr;
    QWidget *rule = nullptr;
    QPushButton *okButton = nullptr;
};

} // namespace karunel
