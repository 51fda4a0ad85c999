#pragma once

#include <QMainWindow>

#include <array>

class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace karunel {

class ClickableLabel;

// The result window: the sign's details on the first tab, the bead report on the second.
class frmKarunelResult : public QMainWindow {
    Q_OBJECT
public:
    explicit frmKarunelResult(QWidget *parent = nullptr);

    // Back: a freshly loaded main window, then this window unloads.
    void cmdBack_Click();
    void cmdSave_Click();
    // Print and PDF of the reading shown.
    void mnuPrint_Click();
    void mnuExportPdf_Click();
    // Brings the frame of the selected tab to the front.
    void TS_Click();
    // Shows a value beside caption n; a screen reader hears the caption with it.
    void setValue(std::size_t n, const QString &value);

    QLabel *Label61 = nullptr;
    QTabWidget *TS = nullptr;
    QWidget *fraSunSign = nullptr;
    QWidget *fraAstroDesign = nullptr;
    QWidget *fraFullBrand = nullptr;
    ClickableLabel *lblFullBrand = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdSave = nullptr;
    std::array<QLabel *, 12> lblCaption{};
    std::array<QLabel *, 10> lblResult{};
    std::array<QTextEdit *, 2> txtTraits{};
    QLabel *picSunSign = nullptr;
    QTextEdit *RTB = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuBack = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuExportPdf = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuAbout = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildSignTab();
    void buildReportTab();
    void buildMenus();
    // Every change of the report or a trait box, and every mouse event over them.
    void watchForClipboardRule(QTextEdit *box);
};

// Looks the reading's sign up in the sign table and shows it on the first tab, creating
// the result window if needed. A sign that is not in the table leaves everything as it was.
void ShowSunSign();
// Writes the bead report for the reading's sign into the second tab.
void ComposeReport();

} // namespace karunel
