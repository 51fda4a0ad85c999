// The print module, loaded on the first print with Qt's print support.
#include "../support/program_test.h"

#include "print_module.h"

#include <QApplication>
#include <QFile>
#include <QPageSize>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using namespace karunel;

class PrintModuleTest : public ProgramTest {
    Q_OBJECT

private slots:
    // The print dialog comes from the print module, and Qt's print support with it: loaded on
    // the first print, never at start.
    void printDialogComesFromItsModule()
    {
        const auto printSupportLoaded = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
        };
        QVERIFY(!printSupportLoaded());
        QVERIFY(!loadPrintModule({QStringLiteral("/nonexistent")}));
        const PrintWithDialog print =
            loadPrintModule({QStringLiteral("/nonexistent"), QStringLiteral(KARUNEL_TEST_PRINT_MODULE_DIR)});
        QVERIFY(print);
        QVERIFY(printSupportLoaded());

        QString dialogClass;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                dialogClass = QString::fromLatin1(dialog->metaObject()->className());
                dialog->close();
            }
        });
        closer.start(10);
        const QTextDocument document(QStringLiteral("Karunel"));
        QVERIFY(!print(document, QPageSize(QPageSize::A4), nullptr)); // cancelled
        QCOMPARE(dialogClass, QStringLiteral("QPrintDialog"));
    }
};

QTEST_MAIN(PrintModuleTest)
#include "print_module_test.moc"
