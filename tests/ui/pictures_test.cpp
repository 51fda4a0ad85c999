// The pictures: drawn from sources twice their shown size.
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

class PicturesTest : public ProgramTest {
    Q_OBJECT

private slots:
    void picturesHaveSourcesTwiceTheirSize()
    {
        ResultWindow &result = shownReading(QStringLiteral("Gemini"));
        QCOMPARE(control<QLabel>(&result, "signImage").pixmap().deviceIndependentSize(), QSizeF(200, 200));
        QVERIFY(QImage(QStringLiteral(":/signs/gemini.jpg")).width() >= 400);
        QVERIFY(QImage(QStringLiteral(":/signs/placeholder.jpg")).width() >= 400);
        for (int bead = 0; bead < 15; ++bead)
            QVERIFY(QImage(QStringLiteral(":/beads/%1.jpg").arg(bead)).width() >= 200);
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
