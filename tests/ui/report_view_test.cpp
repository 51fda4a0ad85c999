// The report as the result window shows it: its pictures named for their beads.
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

class ReportViewTest : public ProgramTest {
    Q_OBJECT

private slots:
    void reportPicturesNameTheirBead()
    {
        ResultWindow &result = shownReading(QStringLiteral("Gemini"));
        QStringList alternatives;
        for (QTextBlock block = control<QTextEdit>(&result, "reportView").document()->begin(); block.isValid();
             block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    alternatives << it.fragment().charFormat().property(QTextFormat::ImageAltText).toString();
        QCOMPARE(alternatives, (QStringList{"Four Mukhi Rudraksha", "Six Mukhi Rudraksha"}));
    }
};

QTEST_MAIN(ReportViewTest)
#include "report_view_test.moc"
