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
class Desktop;

// The closing screen: a support appeal, the refer-a-friend form and the publisher's other
// programs. On X11 it stays above every other window and shows without taking the focus;
// a Wayland compositor decides the stacking itself, so there it comes up like any new
// window. Leaving it, by "E&xit" or by closing it, ends the program.
class ClosingScreen : public QWidget {
    Q_OBJECT
public:
    explicit ClosingScreen(Desktop &desktop, QWidget *parent = nullptr);

    // The four support appeals; one is drawn when the screen loads.
    static const std::array<QString, 4> &appeals();

signals:
    // "E&xit" was pressed.
    void exitRequested();
    // The screen has closed.
    void closed();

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
    void buildProgramsGroup();
    QString placeholderOf(const QObject *box) const;
    // The text of one of the form's boxes, line breaks written CR LF.
    QString textOf(const QObject *box) const;
    void setTextOf(QObject *box, const QString &text);

    Desktop &m_desktop;

    QLabel *iconLabel = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *appealLabel = nullptr;
    QPushButton *visitForumButton = nullptr;
    QPushButton *exitButton = nullptr;
    QGroupBox *referralGroup = nullptr;
    QLineEdit *nameEdit = nullptr;
    QLineEdit *emailEdit = nullptr;
    QLineEdit *friendNameEdit = nullptr;
    QLineEdit *friendEmailEdit = nullptr;
    QPushButton *referButton = nullptr;
    QPlainTextEdit *messageEdit = nullptr;
    QGroupBox *programsGroup = nullptr;
    QLabel *programsLabel = nullptr;
    ClickableLabel *visitProgramsLink = nullptr;
};

} // namespace karunel
