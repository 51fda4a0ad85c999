#pragma once

#include "sign_fields.h"
#include "sun_sign.h"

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

// The result window: the sign's details on the first tab, the bead report on the second.
class ResultWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ResultWindow(QWidget *parent = nullptr);

    // Shows the reading of the sign and keeps it as the reading that Save, Print and Export
    // write: the sign's details, traits and picture on the first tab (a sign that is not in
    // the table leaves them as they were) and its bead report, locked against editing, on
    // the second.
    void showReading(const QString &sign);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    // A freshly loaded main window, then this window unloads.
    void back();
    void save();
    void printReading();
    void exportPdf();
    // Brings the frame of the selected tab to the front.
    void raiseSelectedTabFrame();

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
    // The sign's details; the sign is kept as the one shown.
    void showDetails(const SunSignRecord &sign);

    // The reading: the sign as it was given, whether the table has it or not.
    QString m_sign;
    // The sign the first tab shows: a sample until a sign from the table is shown.
    const SunSignRecord *m_shown = nullptr;
    // Watches the report and the paragraphs.
    ClipboardRule *m_clipboardRule = nullptr;

    ClickableLabel *forumLink = nullptr;
    QTabWidget *tabs = nullptr;
    QWidget *signPage = nullptr;
    QWidget *reportPage = nullptr;
    QGroupBox *offersFrame = nullptr;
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
