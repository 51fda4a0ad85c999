// Links as assistive technology meets them.
#include "../support/blocking_files.h"
#include "../support/files.h"
#include "../support/handing_over.h"
#include "../support/program_test.h"
#include "../support/read_only.h"

#include "about_window.h"
#include "clickable_label.h"
#include "print_module.h"
#include "print_view.h"
#include "qt_desktop.h"
#include "settings_store.h"
#include "single_instance.h"
#include "start_up.h"
#include "sun_sign.h"
#include "web_links.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <optional>

using namespace karunel;

class ClickableLabelTest : public ProgramTest {
    Q_OBJECT

private slots:
    void linksCanBePressedWithoutAMouse()
    {
        MainWindow &main = forms::loadMain();
        QAccessibleInterface *link =
            QAccessible::queryAccessibleInterface(&control<QWidget>(&main, "forumLink"));
        QCOMPARE(link->role(), QAccessible::Link);
        QVERIFY(link->actionInterface());
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_desktop.openedUrls, QList<QUrl>{QUrl(webAddress(WebPage::Home))});
    }
};

QTEST_MAIN(ClickableLabelTest)
#include "clickable_label_test.moc"
