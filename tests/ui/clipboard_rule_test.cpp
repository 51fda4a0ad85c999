// The clipboard rule: a press or a move on a text the program shows empties the clipboard,
// but only while it holds the program's own text.
#include "../support/program_test.h"
#include "../support/test_windows.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTextEdit>

using namespace karunel;

class ClipboardRuleTest : public ProgramTest {
    Q_OBJECT

private slots:
    void clipboardIsEmptiedOnlyWhenItHoldsOurText()
    {
        ResultWindow &result = shownReading(program(), QStringLiteral("Virgo"));
        for (const char *name : {"reportView", "positiveTraits", "negativeTraits"}) {
            QWidget *surface = control<QTextEdit>(&result, name).viewport();
            m_desktop.clipboardOurs = false;
            m_desktop.clipboardClears = 0;
            QTest::mouseMove(surface, QPoint(20, 20));
            QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(30, 20));
            QCOMPARE(m_desktop.clipboardClears, 0);

            for (const auto event : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                m_desktop.clipboardOurs = true;
                QMouseEvent mouse(event, QPointF(25, 25), surface->mapToGlobal(QPointF(25, 25)),
                    event == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    event == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
                QApplication::sendEvent(surface, &mouse);
                QVERIFY(!m_desktop.clipboardOurs);
            }
        }
        // A change of the text empties it too.
        m_desktop.clipboardOurs = true;
        program().showReading(readingOf(QStringLiteral("Virgo")));
        QVERIFY(!m_desktop.clipboardOurs);
    }
};

QTEST_MAIN(ClipboardRuleTest)
#include "clipboard_rule_test.moc"
