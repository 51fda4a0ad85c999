#pragma once

#include "co_brand.h"

#include <QMainWindow>

#include <array>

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
    void buildMenus();
    void load();
    void showFrontPromotionOnly();
    int chosenDay() const;
    int chosenMonth() const;
    int chosenYear() const;

    // Held while the reading command runs: its own close shows no closing screen.
    bool m_readingInProgress = false;

    ClickableLabel *Label14 = nullptr;
    std::array<QLabel *, 2> lblLabel{};
    QPushButton *cmdOpen = nullptr;
    QLabel *Label4 = nullptr;
    QGroupBox *fraDetails = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtName = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *cboDate = nullptr;
    QComboBox *cboMonth = nullptr;
    QComboBox *cboYear = nullptr;
    QPushButton *cmdProceed = nullptr;
    QGroupBox *fraFullBrand = nullptr;
    ClickableLabel *lblCobrand = nullptr;
    ClickableLabel *lblFullBrand = nullptr;
};

} // namespace karunel
