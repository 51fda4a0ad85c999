#pragma once

#include <QMainWindow>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace karunel {

class CaptionFrame;
class ClickableLabel;

// The input window: a name and a date of birth, a reading command and an open command,
// the do's and don'ts panels and the promotion labels.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);

    // Checks the name and the date; shows the first failing check's message.
    bool ValidateInput();

    // The reading command of "&Get My Karunel Reading".
    void cmdProceed_Click();
    // The open command of "&Open Previously Saved Reading".
    void cmdOpen_Click();
    // The open command once a file is chosen: from the dialog, the command line or a drop.
    void openReading(const QString &path);

    QLabel *Label14 = nullptr;
    std::array<QLabel *, 2> lblLabel{};
    QPushButton *cmdOpen = nullptr;
    QLabel *Label4 = nullptr;
    CaptionFrame *fraDetails = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtName = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *cboDate = nullptr;
    QComboBox *cboMonth = nullptr;
    QComboBox *cboYear = nullptr;
    QPushButton *cmdProceed = nullptr;
    CaptionFrame *fraFullBrand = nullptr;
    ClickableLabel *lblCobrand = nullptr;
    ClickableLabel *lblFullBrand = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuAbout = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void load();

    // Held while the reading command runs: its own close shows no closing screen.
    bool m_readingInProgress = false;
};

} // namespace karunel
