#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace karunel {

class ClickableLabel;

// The closing screen: a support appeal, the refer-a-friend form and the publisher's other
// programs. It stays above every other window, and leaving it ends the program.
class ClosingScreen : public QWidget {
    Q_OBJECT
public:
    explicit ClosingScreen(QWidget *parent = nullptr);

    // Shows the screen above every other window without moving it or taking the focus.
    void showOnTop();

    // The four support appeals; one is drawn when the screen loads.
    static const std::array<QString, 4> &appeals();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // A click ticks the box; the box unticks itself at once and the home page opens.
    void untickAndVisitHomePage();
    // "Refer A Friend &Now": the form as it stands goes to the refer-a-friend submission.
    void referFriend();

private:
    // The appeal, the forum's button and the exit button.
    void buildAppeal();
    void buildReferralForm();
    // The publisher's other programs.
    void buildProgramsFrame();
    QString placeholderOf(const QObject *box) const;
    QString textOf(const QObject *box) const;
    void setTextOf(QObject *box, const QString &text);

    QLabel *iconLabel = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *appealLabel = nullptr;
    QPushButton *visitForumButton = nullptr;
    QPushButton *exitButton = nullptr;
    QGroupBox *referralFrame = nullptr;
    QLineEdit *nameEdit = nullptr;
    QLineEdit *emailEdit = nullptr;
    QLineEdit *friendNameEdit = nullptr;
    QLineEdit *friendEmailEdit = nullptr;
    QPushButton *referButton = nullptr;
    QPlainTextEdit *messageEdit = nullptr;
    QGroupBox *programsFrame = nullptr;
    QLabel *programsLabel = nullptr;
    ClickableLabel *visitProgramsLink = nullptr;
};

} // namespace karunel
