#pragma once

#include "reading.h"
#include "sign_fields.h"

#include <QMainWindow>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace karunel {

class ClickableLabel;
class ClipboardRule;
class Desktop;

// The result window: the sign's details on the first tab, the bead report on the second.
// It asks for what follows with its signals; its messages, dialogs and links go through the
// desktop.
class ResultWindow : public QMainWindow {
    Q_OBJECT
public:
    ResultWindow(Desktop &desktop, const Reading &reading, QWidget *parent = nullptr);

    // Shows the reading and keeps it as the one that Save, Print and Export write: the sign's
    // details, traits and picture on the first tab and its bead report, locked against
    // editing, on the second.
    void showReading(const Reading &reading);

signals:
    // "&Back": the main window again, in place of this one.
    void backRequested();
    void aboutRequested();
    // The window has closed.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void save();
    void printReading();
    void exportPdf();

private:
    void buildControls();
    void buildTabs(QWidget *client);
    void buildSignTab();
    void buildDetail(std::size_t n);
    void buildReportTab();
    void buildMenus();
    // Fills the first tab from the sign table.
    void showSunSign();
    // Writes the bead report of the reading's sign into the second tab.
    void composeReport();

    Desktop &m_desktop;
    Reading m_reading;
    // Watches the report and the paragraphs.
    ClipboardRule *m_clipboardRule = nullptr;

    ClickableLabel *forumLink = nullptr;
    QTabWidget *tabs = nullptr;
    // What each page of the tabs holds (see showEvent).
    QWidget *signSheet = nullptr;
    QWidget *reportSheet = nullptr;
    QGroupBox *offersGroup = nullptr;
    ClickableLabel *fullBrandOffer = nullptr;
    QPushButton *backButton = nullptr;
    QPushButton *saveButton = nullptr;
    // The controls of each of the sign's details on the first tab, as kSignDetails lists them.
    struct DetailControls {
        QLabel *caption = nullptr;
        QLabel *line = nullptr; // the value of a line
        QTextEdit *paragraph = nullptr; // the box of a paragraph
    };
    std::array<DetailControls, kSignDetails.size()> details{};
    QLabel *signImage = nullptr;
    QTextEdit *reportView = nullptr;
};

} // namespace karunel
