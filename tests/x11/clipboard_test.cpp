// The clipboard rule on a real X server: what another program put on the clipboard
// survives every event of the report and the trait boxes; what was copied from them does not.
#include "../support/test_windows.h"

#include "qt_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace karunel;

namespace {

// The clipboard's text as another program reads it.
QString clipboardSeenOutside()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
    xclip.waitForFinished(5000);
    return xclip.exitCode() == 0 ? QString::fromUtf8(xclip.readAllStandardOutput()) : QString();
}

// Puts text on the clipboard from another process, which keeps owning it.
void copyFromAnotherProgram(const QString &text)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
    xclip.waitForStarted();
    xclip.write(text.toUtf8());
    xclip.closeWriteChannel();
    xclip.waitForFinished(5000); // xclip forks a keeper and returns
    QTRY_COMPARE(clipboardSeenOutside(), text);
    QTRY_VERIFY(!QApplication::clipboard()->ownsClipboard());
}

void touch(QWidget *surface)
{
    QTest::mouseMove(surface, QPoint(15, 15));
    QTest::mouseMove(surface, QPoint(40, 30));
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(40, 30));
    QCoreApplication::processEvents();
}

} // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private:
    QtDesktop m_desktop;
    FreshProgram m_fresh{m_desktop};

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(QTest::qWaitForWindowExposed(&shownReading(m_fresh.program(), QStringLiteral("Libra"))));
    }

    void boxes_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("box");
        QTest::newRow("report") << 1 << "reportView";
        QTest::newRow("positive traits") << 0 << "positiveTraits";
        QTest::newRow("negative traits") << 0 << "negativeTraits";
    }

    void boxes()
    {
        QFETCH(int, tab);
        QFETCH(QString, box);
        ResultWindow *result = m_fresh.program().resultWindow();
        control<QTabWidget>(result, "tabs").setCurrentIndex(tab);
        QTextEdit *edit = &control<QTextEdit>(result, qPrintable(box));

        copyFromAnotherProgram(QStringLiteral("kept from another program"));
        touch(edit->viewport());
        m_fresh.program().showReading(readingOf(QStringLiteral("Libra")));
        QCOMPARE(clipboardSeenOutside(), QStringLiteral("kept from another program"));

        edit->selectAll();
        edit->copy();
        QTRY_VERIFY(QApplication::clipboard()->ownsClipboard());
        touch(edit->viewport());
        QTRY_VERIFY(QApplication::clipboard()->text().isEmpty());
        QVERIFY(clipboardSeenOutside().isEmpty());
    }
};

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
