// The main and result windows: the load step, the input checks, a whole reading, Back,
// the tabs and the clipboard rule.
#include "../support/program_test.h"
#include "../support/test_windows.h"

#include "bead_catalogue.h"
#include "clickable_label.h"
#include "engine_text.h"
#include "report.h"
#include "report_view.h"
#include "sun_sign.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <cmath>
#include <set>

using namespace karunel;

namespace {

// The report as a text view holds it: a line break per CR LF, a picture as U+FFFC.
QString expectedReportText(const std::string &sign)
{
    QString text;
    for (const ReportItem &item : ComposeReportDocument(sign)) {
        if (const auto *run = std::get_if<TextRun>(&item))
            text += fromEngine(run->text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        else
            text += QChar::ObjectReplacementCharacter;
    }
    return text;
}

int picturesIn(const QTextDocument *document)
{
    int pictures = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            pictures += it.fragment().charFormat().isImageFormat();
    return pictures;
}

// A picture as the window shows it at 100%: its source, drawn at twice the size, halved.
QImage shownAt100(const QString &resource, const QImage &like)
{
    return QImage(resource)
        .scaled(200, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(like.format());
}

// How many pixels of a picture below this row are light enough to be letters.
int lightPixelsBelow(const QImage &picture, int row)
{
    int light = 0;
    for (int y = row; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            light += QColor(picture.pixel(x, y)).lightness() > 200;
    return light;
}

// The contrast of two colours as WCAG 2 defines it, from 1 (none) to 21 (black on white).
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString valueShown(const frmKarunelResult *result, int n)
{
    return control<QLabel>(result, qPrintable(QStringLiteral("lblResult%1").arg(n))).text();
}

QString traitsShown(const frmKarunelResult *result, int n)
{
    return control<QTextEdit>(result, qPrintable(QStringLiteral("txtTraits%1").arg(n))).toPlainText();
}

void choose(frmMain &main, const QString &name, int day, int month, int year)
{
    control<QLineEdit>(&main, "txtName").setText(name);
    control<QComboBox>(&main, "cboDate").setCurrentIndex(day - 1);
    control<QComboBox>(&main, "cboMonth").setCurrentIndex(month - 1);
    control<QComboBox>(&main, "cboYear").setCurrentIndex(year - 1900);
}

} // namespace

class WindowsTest : public ProgramTest {
    Q_OBJECT

private:
    frmMain &freshMain()
    {
        frmMain &main = forms::loadMain();
        main.show();
        return main;
    }

    void checkLoadStep(frmMain &main)
    {
        const auto &days = control<QComboBox>(&main, "cboDate");
        const auto &months = control<QComboBox>(&main, "cboMonth");
        const auto &years = control<QComboBox>(&main, "cboYear");
        QCOMPARE(days.count(), 31);
        QCOMPARE(months.count(), 12);
        QCOMPARE(years.count(), 151);
        QCOMPARE(days.currentText(), QStringLiteral("1"));
        QCOMPARE(months.currentText(), QStringLiteral("January"));
        QCOMPARE(years.currentText(), QStringLiteral("1900"));
        QCOMPARE(days.itemText(30), QStringLiteral("31"));
        QCOMPARE(months.itemText(11), QStringLiteral("December"));
        QCOMPARE(years.itemText(150), QStringLiteral("2050"));
        QVERIFY(control<QLineEdit>(&main, "txtName").text().isEmpty());
        // Each panel shows its list's heading and five points, a line each, with no line
        // break after the last.
        const AdviceLists &advice = LoadAdviceLists();
        for (const auto &[name, list] :
            {std::pair{"lblLabel0", &advice.dos}, std::pair{"lblLabel1", &advice.donts}}) {
            const QStringList lines = control<QLabel>(&main, name).text().split(QStringLiteral("\r\n"));
            QCOMPARE(lines.size(), 6);
            for (int i = 0; i < 6; ++i)
                QCOMPARE(lines[i], fromEngine((*list)[static_cast<std::size_t>(i)]));
        }
        QVERIFY(isAbove(&control<QWidget>(&main, "lblFullBrand"), &control<QWidget>(&main, "lblCobrand")));
    }

private slots:

    void loadStepStartsEmpty()
    {
        frmMain &main = freshMain();
        checkLoadStep(main);
        for (const char *name : {"cboDate", "cboMonth", "cboYear"})
            QVERIFY(!control<QComboBox>(&main, name).isEditable());
        QCOMPARE(control<ClickableLabel>(&main, "lblCobrand").text(),
            QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your "
                           "site. Put your site's name &  link here. See \"Help\" for details. Click Here "
                           "for more info on co-branding."));
    }

    void tabOrderAndFirstFocus()
    {
        frmMain &main = freshMain();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QCOMPARE(QApplication::focusWidget(), &control<QWidget>(&main, "txtName"));
        for (const char *next : {"cboDate", "cboMonth", "cboYear", "cmdProceed", "cmdOpen"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), &control<QWidget>(&main, next));
        }
    }

    void validation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("stopIcon");

        const QString dateMessage = QStringLiteral("Please Enter Correct Date Or Month!");
        const QString shortMonth = QStringLiteral("Please Enter Correct Date Or Month !");
        QTest::newRow("empty name before a bad date")
            << QString() << 31 << 2 << 1901 << QStringLiteral("Please Enter Your Name") << true;
        QTest::newRow("29 February 1900, a century") << "Asha" << 29 << 2 << 1900 << dateMessage << false;
        QTest::newRow("29 February 2000") << "Asha" << 29 << 2 << 2000 << QString() << false;
        QTest::newRow("29 February 1996") << "Asha" << 29 << 2 << 1996 << QString() << false;
        QTest::newRow("29 February 1901") << "Asha" << 29 << 2 << 1901 << dateMessage << false;
        QTest::newRow("30 February 2000") << "Asha" << 30 << 2 << 2000 << dateMessage << false;
        QTest::newRow("28 February 1901") << "Asha" << 28 << 2 << 1901 << QString() << false;
        QTest::newRow("31 April") << "Asha" << 31 << 4 << 1990 << shortMonth << false;
        QTest::newRow("31 June") << "Asha" << 31 << 6 << 1990 << shortMonth << false;
        QTest::newRow("31 September") << "Asha" << 31 << 9 << 1990 << shortMonth << false;
        QTest::newRow("31 November") << "Asha" << 31 << 11 << 1990 << shortMonth << false;
        QTest::newRow("30 April") << "Asha" << 30 << 4 << 1990 << QString() << false;
        QTest::newRow("31 May") << "Asha" << 31 << 5 << 1990 << QString() << false;
        QTest::newRow("31 December 2050") << "Asha" << 31 << 12 << 2050 << QString() << false;
        QTest::newRow("a name of three blanks") << "   " << 1 << 1 << 1900 << QString() << false;
    }

    void validation()
    {
        QFETCH(QString, name);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, message);
        QFETCH(bool, stopIcon);

        frmMain &main = freshMain();
        QApplication::setActiveWindow(&main);
        choose(main, name, day, month, year);
        control<QWidget>(&main, "cboYear").setFocus();
        QCOMPARE(main.ValidateInput(), message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(m_desktop.messages.isEmpty());
            return;
        }
        QCOMPARE(m_desktop.messageTexts(), QStringList{message});
        QCOMPARE(m_desktop.messages[0].icon, stopIcon ? MessageIcon::Stop : MessageIcon::Information);
        QCOMPARE(m_desktop.messages[0].buttons, MessageButtons::Ok);
        // The name message puts the focus into the name; a date message leaves it.
        QCOMPARE(control<QWidget>(&main, "txtName").hasFocus(), stopIcon);
        QCOMPARE(control<QWidget>(&main, "cboYear").hasFocus(), !stopIcon);

        // A refused reading changes nothing.
        control<QPushButton>(&main, "cmdProceed").click();
        QCOMPARE(forms::mainWindow(), &main);
        QVERIFY(!forms::resultWindow());
        QCOMPARE(control<QLineEdit>(&main, "txtName").text(), name);
        QCOMPARE(control<QComboBox>(&main, "cboDate").currentIndex(), day - 1);
        QCOMPARE(control<QComboBox>(&main, "cboMonth").currentIndex(), month - 1);
        QCOMPARE(control<QComboBox>(&main, "cboYear").currentIndex(), year - 1900);
    }

    void readingFillsTheResultWindow()
    {
        frmMain &main = freshMain();
        choose(main, QStringLiteral("Asha"), 21, 3, 1990);
        control<QPushButton>(&main, "cmdProceed").click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(readingState().day, std::int16_t(21));
        QCOMPARE(readingState().monthName, QStringLiteral("March"));
        QCOMPARE(readingState().sign, QStringLiteral("Aries"));
        QVERIFY(!forms::mainWindow());
        QVERIFY(!forms::closingScreen());
        frmKarunelResult *result = forms::resultWindow();
        QVERIFY(result && result->isVisible());

        const QStringList values{
            "Aries", "Fire", "Mars", "9", "Red", "Tuesday", "Diamond", "Cardinal", "Leo, Sagittarius"};
        for (int n = 0; n < values.size(); ++n)
            QCOMPARE(valueShown(result, n), values[n]);
        const SunSignRecord &aries = sunSignTable()[0];
        QCOMPARE(valueShown(result, 9), fromEngine(aries.famousPeople));
        QCOMPARE(traitsShown(result, 0), fromEngine(aries.positiveTraits));
        QCOMPARE(traitsShown(result, 1), fromEngine(aries.negativeTraits));
        const auto &report = control<QTextEdit>(result, "RTB");
        QVERIFY(report.toPlainText().startsWith(QStringLiteral("Benefits of Rudraksh\n")));
        QVERIFY(report.isReadOnly());
        QCOMPARE(control<QTabWidget>(result, "TS").currentIndex(), 0);
        QVERIFY(isAbove(&control<QWidget>(result, "fraSunSign"), &control<QWidget>(result, "fraAstroDesign")));
    }

    void everySignShowsItsPictureAndReport_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < kSunSignCount; ++i)
            QTest::newRow(std::string(sunSignTable()[i].name).c_str()) << static_cast<int>(i);
    }

    void everySignShowsItsPictureAndReport()
    {
        QFETCH(int, index);
        const SunSignRecord &sign = sunSignTable()[static_cast<std::size_t>(index)];
        readingState().sign = fromEngine(sign.name);
        ShowSunSign();
        ComposeReport();
        frmKarunelResult *result = forms::resultWindow();
        QVERIFY(result);
        const QImage shown = control<QLabel>(result, "picSunSign").pixmap().toImage();
        QCOMPARE(shown.size(), QSize(200, 200));
        // The sign's own picture, which carries no name, with the name drawn along its bottom
        // in light letters.
        const QImage bare = shownAt100(QStringLiteral(":/signs/") + fromEngine(sign.pictureKey), shown);
        QCOMPARE(shown.copy(0, 0, 200, 165), bare.copy(0, 0, 200, 165));
        QCOMPARE(lightPixelsBelow(bare, 165), 0);
        QVERIFY(lightPixelsBelow(shown, 165) > 100);
        const auto &report = control<QTextEdit>(result, "RTB");
        QCOMPARE(report.toPlainText(), expectedReportText(std::string(sign.name)));
        QCOMPARE(picturesIn(report.document()), static_cast<int>(SelectBeads(sign.name).size()));
    }

    void composingAgainReplacesTheReport()
    {
        readingState().sign = QStringLiteral("Leo");
        ComposeReport();
        ComposeReport();
        QCOMPARE(control<QTextEdit>(forms::resultWindow(), "RTB").toPlainText(), expectedReportText("Leo"));
    }

    void reportRunsKeepTheirWeight()
    {
        readingState().sign = QStringLiteral("Aries");
        ComposeReport();
        QTextDocument *doc = control<QTextEdit>(forms::resultWindow(), "RTB").document();
        const QTextBlock heading = doc->findBlock(0);
        QCOMPARE(heading.text(), QStringLiteral("Benefits of Rudraksh"));
        QCOMPARE(heading.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
        const QTextBlock point = heading.next();
        QCOMPARE(point.begin().fragment().charFormat().fontWeight(), int(QFont::Normal));
        QVERIFY(point.begin().fragment().charFormat().foreground().color()
            != heading.begin().fragment().charFormat().foreground().color());
    }

    // Every colour a report uses reads at 4.5:1 or better on the report box, in the hue the
    // report names it by.
    void reportColoursReadOnTheirBox()
    {
        frmKarunelResult &result = shownReading(QStringLiteral("Leo"));
        const QColor box = control<QTextEdit>(&result, "RTB").palette().color(QPalette::Base);
        std::set<int> used;
        for (const SunSignRecord &sign : sunSignTable())
            for (const ReportItem &item : ComposeReportDocument(sign.name))
                if (const auto *run = std::get_if<TextRun>(&item))
                    used.insert(run->colour);
        QVERIFY(used.size() >= 6);
        for (const int number : used) {
            const QColor shown = reportColour(number, ReportColours::Screen);
            const Rgb named = kPalette[static_cast<std::size_t>(number)];
            QVERIFY2(contrast(shown, box) >= 4.5,
                qPrintable(QStringLiteral("colour %1: %2:1").arg(number).arg(contrast(shown, box))));
            QCOMPARE(shown.hue(), QColor(named.red, named.green, named.blue).hue());
        }
        // What the box holds is drawn in those colours.
        QTextDocument *doc = control<QTextEdit>(&result, "RTB").document();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (!it.fragment().charFormat().isImageFormat())
                    QVERIFY2(contrast(it.fragment().charFormat().foreground().color(), box) >= 4.5,
                        qPrintable(it.fragment().text()));
    }

    void unknownSignLeavesTheWindowAlone()
    {
        for (const char *name : {"", "aries", "Aries "}) {
            readingState().sign = QString::fromLatin1(name);
            ShowSunSign();
            QVERIFY2(!forms::resultWindow(), name);
        }
        frmKarunelResult &result = forms::loadResult();
        ShowSunSign();
        QCOMPARE(valueShown(&result, 0), QStringLiteral("Sagittarius"));
        QCOMPARE(valueShown(&result, 2), QStringLiteral("Neptune and Jupiter"));
        QVERIFY(traitsShown(&result, 0).isEmpty());
        QVERIFY(traitsShown(&result, 1).isEmpty());
        const QImage shown = control<QLabel>(&result, "picSunSign").pixmap().toImage();
        QCOMPARE(shown, shownAt100(QStringLiteral(":/signs/placeholder.jpg"), shown));
        // The report is still composed, with Three and Five Mukhi.
        ComposeReport();
        QCOMPARE(picturesIn(control<QTextEdit>(&result, "RTB").document()), 2);
    }

    void backGivesAFreshMainWindow()
    {
        frmMain &main = freshMain();
        choose(main, QStringLiteral("Asha"), 22, 7, 1984);
        control<QPushButton>(&main, "cmdProceed").click();
        frmKarunelResult *result = forms::resultWindow();
        control<QTabWidget>(result, "TS").setCurrentIndex(1);
        QVERIFY(isAbove(&control<QWidget>(result, "fraAstroDesign"), &control<QWidget>(result, "fraSunSign")));
        control<QPushButton>(result, "cmdBack").click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!forms::resultWindow());
        frmMain *back = forms::mainWindow();
        QVERIFY(back && back->isVisible());
        checkLoadStep(*back);
        QVERIFY(forms::closingScreen() && !forms::closingScreen()->isVisible());
        QVERIFY(!m_desktop.exitStatus);

        // The next result window opens on its first tab again.
        choose(*back, QStringLiteral("Asha"), 1, 1, 1990);
        control<QPushButton>(back, "cmdProceed").click();
        result = forms::resultWindow();
        QCOMPARE(control<QTabWidget>(result, "TS").currentIndex(), 0);
        QVERIFY(isAbove(&control<QWidget>(result, "fraSunSign"), &control<QWidget>(result, "fraAstroDesign")));
        QVERIFY(!forms::closingScreen()->isVisible());
    }

    void clipboardIsEmptiedOnlyWhenItHoldsOurText()
    {
        frmKarunelResult &result = shownReading(QStringLiteral("Virgo"));
        for (const char *name : {"RTB", "txtTraits0", "txtTraits1"}) {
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
        ComposeReport();
        QVERIFY(!m_desktop.clipboardOurs);
    }
};

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
