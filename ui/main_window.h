#pragma once

#include "co_brand.h"
#include "reading.h"

#include <QMainWindow>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace karunel {

class ClickableLabel;
class Desktop;

// The input window: a name and a date of birth, a reading command and an open command,
// the do's and don'ts panels and the promotion labels. It asks for what follows with its
// signals; its messages, dialogs and links go through the desktop.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Desktop &desktop, QWidget *parent = nullptr);

    // Checks the name and the date; shows the first failing check's message.
    bool validateInput();
    // The start-up draw of which offer is seen first.
    void bringToFront(PromotionInFront promotion);

signals:
    // The input passed its checks: this is the reading to show. The window closes next.
    void readingRequested(const karunel::Reading &reading);
    // A file to open as a saved reading: chosen in the open dialog or dropped on the window.
    void openRequested(const QString &path);
    void aboutRequested();
    // The window has closed; forReading when the reading command closed it.
    void closed(bool forReading);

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
    void buildDetailsGroup(QWidget *client);
    void buildOffers(QWidget *client);
    void buildMenus();
    // Runs once, as the window is made: the lists' entries, the panels' advice, an empty form.
    void fillControls();
    // Shows the offer in front, as the field says, and hides the other.
    void showFrontOffer();
    int chosenDay() const;
    int chosenMonth() const;
    int chosenYear() const;

    Desktop &m_desktop;
    // Held while the reading command runs: its own close shows no closing screen.
    bool m_readingInProgress = false;
    // Which of the two offers, which share one place, is seen.
    bool m_coBrandInFront = false;

    ClickableLabel *forumLink = nullptr;
    QLabel *dosPanel = nullptr;
    QLabel *dontsPanel = nullptr;
    QPushButton *openButton = nullptr;
    QLabel *instructionLabel = nullptr;
    QGroupBox *detailsGroup = nullptr;
    QLabel *nameLabel = nullptr;
    QLineEdit *nameEdit = nullptr;
    QLabel *birthDayLabel = nullptr;
    QComboBox *dayBox = nullptr;
    QComboBox *monthBox = nullptr;
    QComboBox *yearBox = nullptr;
    QPushButton *getReadingButton = nullptr;
    QGroupBox *offersGroup = nullptr;
    ClickableLabel *coBrandOffer = nullptr;
    ClickableLabel *fullBrandOffer = nullptr;
};

} // namespace karunel
