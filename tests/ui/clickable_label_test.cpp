// Links as assistive technology meets them.
#include "../support/program_test.h"

#include "web_links.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

using namespace karunel;

class ClickableLabelTest : public ProgramTest {
    Q_OBJECT

private slots:
    void linksCanBePressedWithoutAMouse()
    {
        MainWindow &main = program().ensureMainWindow();
        // Goes through the accessibility layer, as a screen reader would, and sends no mouse
        // events to the label.
        QAccessibleInterface *link =
            QAccessible::queryAccessibleInterface(&control<QWidget>(&main, "forumLink"));
        QCOMPARE(link->role(), QAccessible::Link);
        QVERIFY(link->actionInterface());
        // The press action must reach the same handler as a click: the only recorded opened
        // address is the home page.
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_desktop.openedUrls, QList<QUrl>{QUrl(webAddress(WebPage::Home))});
    }
};

QTEST_MAIN(ClickableLabelTest)
#include "clickable_label_test.moc"
