#pragma once

#include "co_brand.h"

#include <QMainWindow>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace karunel {

class ClickableLabel;

// The input window: a name and a date of birth, a reading command and an open command,
// the do's and don'ts panels and the promotion labels.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Checks the name and the date; shows the first failing check's message.
    bool validateInput();
    // The start-up draw of which offer is seen first.
    void bringToFront(PromotionInFront promotion);

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    // "&Get My Karunel Reading": checks the input, reads the sign and shows the result.
    void getReading();
    // "&Open Previously Saved Reading".
    void open();

private:
    void buildControls();
    void buildDetailsFrame(QWidget *client);
    void buildOffers(QWidget *client);
    void buildMenus();
    void load();
    void showFrontPromotionOnly();
    int chosenDay() const;
    int chosenMonth() const;
    int chosenYear() const;

    // Held while the reading command runs: its own close shows no closing screen.
    bool m_readingInProgress = false;

    ClickableLabel *forumLink = nullptr;
    QLabel *dosPanel = nullptr;
    QLabel *dontsPanel = nullptr;
    QPushButton *openButton = nullptr;
    QLabel *instructionLabel = nullptr;
    QGroupBox *detailsFrame = nullptr;
    QLabel *nameLabel = nullptr;
    QLineEdit *nameEdit = nullptr;
    QLabel *birthDayLabel = nullptr;
    QComboBox *dayList = nullptr;
    QComboBox *monthList = nullptr;
    QComboBox *yearList = nullptr;
    QPushButton *getReadingButton = nullptr;
    QGroupBox *offersFrame = nullptr;
    ClickableLabel *coBrandOffer = nullptr;
    ClickableLabel *fullBrandOffer = nullptr;
};

} // namespace karunel
