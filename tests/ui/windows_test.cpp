// The main and result windows: the load step, the input checks, a whole reading, a reading
// dropped on the main window, Back, the tabs and the clipboard rule.
#include "../support/files.h"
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
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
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
    // Every item that is not a TextRun adds exactly one U+FFFC; for example a run "Hi\r\nthere"
    // followed by one bead gives "Hi\nthere" and then U+FFFC.
    QString text;
    for (const ReportItem &item : composeReportDocument(sign)) {
        if (const auto *run = std::get_if<TextRun>(&item))
            text += fromEngine(run->text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        else
            text += QChar::ObjectReplacementCharacter;
    }
    return text;
}

// Walks every fragment of every block and adds one for each fragment whose format is an image. The
// bool converts to 0 or 1, so text fragments add nothing.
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
    // The scaled copy is converted into the format of the image it will be compared with, since
    // QImage equality requires the same format as well as the same pixels.
    return QImage(resource)
        .scaled(200, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(like.format());
}

// How many pixels of a picture below this row are light enough to be letters.
int lightPixelsBelow(const QImage &picture, int row)
{
    // Lightness runs from 0 to 255, so only pixels above 200 count. For a 200-wide picture checked
    // from row 165, at most 35 × 200 = 7000 pixels can count.
    int light = 0;
    for (int y = row; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            light += QColor(picture.pixel(x, y)).lightness() > 200;
    return light;
}

// The contrast of two colours as WCAG 2 defines it, from 1 (none) to 21 (black on white).
double contrast(const QColor &a, const QColor &b)
{
    // Each sRGB channel, from 0 to 1, is linearised and then weighted. Small values are divided by
    // 12.92 and the rest raised to the power 2.4, so white gives 1 and black gives 0.
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the max and the min makes the result the same whichever colour comes first; white on
    // black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A detail of the sign as the result window shows it, by the name its control takes.
QString detailShown(const ResultWindow *result, const char *name)
{
    // The trait boxes are text edits and the other details are labels, so a text edit of that name
    // wins and anything else is read as a label.
    if (const auto *box = result->findChild<QTextEdit *>(QLatin1String(name)))
        return box->toPlainText();
    return control<QLabel>(result, name).text();
}

// The lists begin at day 1, January and 1900, so each value maps to an index by subtraction: 21
// March 1990 selects indexes 20, 2 and 90.
void choose(MainWindow &main, const QString &name, int day, int month, int year)
{
    control<QLineEdit>(&main, "nameEdit").setText(name);
    control<QComboBox>(&main, "dayList").setCurrentIndex(day - 1);
    control<QComboBox>(&main, "monthList").setCurrentIndex(month - 1);
    control<QComboBox>(&main, "yearList").setCurrentIndex(year - 1900);
}

} // namespace

// Each slot drives the windows through forms and then reads what m_desktop, inherited from
// ProgramTest, recorded of message boxes, exit status and clipboard clearing.
class WindowsTest : public ProgramTest {
    Q_OBJECT

private:
    // Loads the main window and shows it, which the focus and visibility checks need.
    MainWindow &freshMain()
    {
        MainWindow &main = forms::loadMain();
        main.show();
        return main;
    }

    // The state a newly loaded main window must be in, checked on first load and again after Back.
    // The year list runs from 1900 to 2050, which is 2050 − 1900 + 1 = 151 entries; the first
    // entry of each list is selected and the name is empty.
    void checkLoadStep(MainWindow &main)
    {
        const auto &days = control<QComboBox>(&main, "dayList");
        const auto &months = control<QComboBox>(&main, "monthList");
        const auto &years = control<QComboBox>(&main, "yearList");
        QCOMPARE(days.count(), 31);
        QCOMPARE(months.count(), 12);
        QCOMPARE(years.count(), 151);
        QCOMPARE(days.currentText(), QStringLiteral("1"));
        QCOMPARE(months.currentText(), QStringLiteral("January"));
        QCOMPARE(years.currentText(), QStringLiteral("1900"));
        QCOMPARE(days.itemText(30), QStringLiteral("31"));
        QCOMPARE(months.itemText(11), QStringLiteral("December"));
        QCOMPARE(years.itemText(150), QStringLiteral("2050"));
        QVERIFY(control<QLineEdit>(&main, "nameEdit").text().isEmpty());
        // Each panel shows its list's heading and five points, a line each, with no line
        // break after the last.
        const AdviceLists &advice = loadAdviceLists();
        for (const auto &[name, list] :
            {std::pair{"dosPanel", &advice.dos}, std::pair{"dontsPanel", &advice.donts}}) {
            // Splitting on CR LF also catches a trailing break, which would add a seventh, empty
            // element and fail the count.
            const QStringList lines = control<QLabel>(&main, name).text().split(QStringLiteral("\r\n"));
            QCOMPARE(lines.size(), 6);
            for (int i = 0; i < 6; ++i)
                QCOMPARE(lines[i], fromEngine((*list)[static_cast<std::size_t>(i)]));
        }
        QVERIFY(isAbove(&control<QWidget>(&main, "fullBrandOffer"), &control<QWidget>(&main, "coBrandOffer")));
    }

private slots:

    void loadStepStartsEmpty()
    {
        MainWindow &main = freshMain();
        checkLoadStep(main);
        for (const char *name : {"dayList", "monthList", "yearList"})
            QVERIFY(!control<QComboBox>(&main, name).isEditable());
        // Matched character for character, double blanks included, so any change to the label's
        // wording fails here.
        QCOMPARE(control<ClickableLabel>(&main, "coBrandOffer").text(),
            QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your "
                           "site. Put your site's name &  link here. See \"Help\" for details. Click Here "
                           "for more info on co-branding."));
    }

    void tabOrderAndFirstFocus()
    {
        MainWindow &main = freshMain();
        // The focus widget is only reported for the active window, so the window is activated and
        // awaited before the first check.
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QCOMPARE(QApplication::focusWidget(), &control<QWidget>(&main, "nameEdit"));
        for (const char *next : {"dayList", "monthList", "yearList", "getReadingButton", "openButton"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), &control<QWidget>(&main, next));
        }
    }

    // Each row gives the inputs and the expected message. An empty message means the input is
    // accepted, and stopIcon marks the one message shown with a Stop icon rather than Information.
    void validation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("stopIcon");

        const QString dateMessage = QStringLiteral("Please Enter Correct Date Or Month!");
        // Differs from dateMessage only by the blank before the mark. The 30-day months get this
        // one; February gets the other.
        const QString shortMonth = QStringLiteral("Please Enter Correct Date Or Month !");
        // 31 February is also wrong, yet the name message is the one that comes, so the name is
        // checked before the date.
        QTest::newRow("empty name before a bad date")
            << QString() << 31 << 2 << 1901 << QStringLiteral("Please Enter Your Name") << true;
        // Leap years follow the century rule. 1900 divides by 100 but not by 400 and is refused;
        // 2000 divides by 400 and 1996 by 4, and both pass; 1901 does not divide by 4 and is
        // refused.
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
        // Only an empty name is refused; three blanks pass.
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

        MainWindow &main = freshMain();
        QApplication::setActiveWindow(&main);
        choose(main, name, day, month, year);
        // Focus is put on the year list first, so the checks below can tell whether the message
        // moved it.
        control<QWidget>(&main, "yearList").setFocus();
        // validateInput must return true exactly when no message is expected.
        QCOMPARE(main.validateInput(), message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(m_desktop.messages.isEmpty());
            return;
        }
        QCOMPARE(m_desktop.messageTexts(), QStringList{message});
        QCOMPARE(m_desktop.messages[0].icon, stopIcon ? MessageIcon::Stop : MessageIcon::Information);
        QCOMPARE(m_desktop.messages[0].buttons, MessageButtons::Ok);
        // The name message puts the focus into the name; a date message leaves it.
        QCOMPARE(control<QWidget>(&main, "nameEdit").hasFocus(), stopIcon);
        QCOMPARE(control<QWidget>(&main, "yearList").hasFocus(), !stopIcon);

        // A refused reading changes nothing.
        control<QPushButton>(&main, "getReadingButton").click();
        QCOMPARE(forms::mainWindow(), &main);
        QVERIFY(!forms::resultWindow());
        QCOMPARE(control<QLineEdit>(&main, "nameEdit").text(), name);
        QCOMPARE(control<QComboBox>(&main, "dayList").currentIndex(), day - 1);
        QCOMPARE(control<QComboBox>(&main, "monthList").currentIndex(), month - 1);
        QCOMPARE(control<QComboBox>(&main, "yearList").currentIndex(), year - 1900);
    }

    void readingFillsTheResultWindow()
    {
        MainWindow &main = freshMain();
        // 21 March 1990 falls in Aries, the table's first row.
        choose(main, QStringLiteral("Asha"), 21, 3, 1990);
        control<QPushButton>(&main, "getReadingButton").click();
        // Deferred deletions are run so that a window scheduled for deletion is gone before forms
        // is asked about it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!forms::mainWindow());
        QVERIFY(!forms::closingScreen());
        ResultWindow *result = forms::resultWindow();
        QVERIFY(result && result->isVisible());

        const SunSignRecord &aries = sunSignTable()[0];
        // Short details are written out; the long text fields come from the table row itself.
        const std::pair<const char *, QString> details[] = {{"sign", "Aries"}, {"element", "Fire"},
            {"rulingPlanet", "Mars"}, {"luckyNumber", "9"}, {"luckyColor", "Red"}, {"luckyDay", "Tuesday"},
            {"birthStone", "Diamond"}, {"quality", "Cardinal"}, {"compatibility", "Leo, Sagittarius"},
            {"famousPeople", fromEngine(aries.famousPeople)},
            {"positiveTraits", fromEngine(aries.positiveTraits)},
            {"negativeTraits", fromEngine(aries.negativeTraits)}};
        for (const auto &[name, value] : details)
            QCOMPARE(detailShown(result, name), value);
        const auto &report = control<QTextEdit>(result, "reportView");
        QVERIFY(report.toPlainText().startsWith(QStringLiteral("Benefits of Rudraksh\n")));
        QVERIFY(report.isReadOnly());
        // A new result window opens on its first tab, with the sign page above the report page.
        QCOMPARE(control<QTabWidget>(result, "tabs").currentIndex(), 0);
        QVERIFY(isAbove(&control<QWidget>(result, "signPage"), &control<QWidget>(result, "reportPage")));
    }

    void everySignShowsItsPictureAndReport_data()
    {
        QTest::addColumn<int>("index");
        // One row per sign, named by the sign, so a failure names the sign it came from.
        for (std::size_t i = 0; i < kSunSignCount; ++i)
            QTest::newRow(std::string(sunSignTable()[i].name).c_str()) << static_cast<int>(i);
    }

    void everySignShowsItsPictureAndReport()
    {
        QFETCH(int, index);
        const SunSignRecord &sign = sunSignTable()[static_cast<std::size_t>(index)];
        forms::showReading(fromEngine(sign.name));
        ResultWindow *result = forms::resultWindow();
        QVERIFY(result);
        const QImage shown = control<QLabel>(result, "signImage").pixmap().toImage();
        QCOMPARE(shown.size(), QSize(200, 200));
        // The sign's own picture, which carries no name, with the name drawn along its bottom
        // in light letters.
        const QImage bare = shownAt100(QStringLiteral(":/signs/") + fromEngine(sign.pictureKey), shown);
        // Row 165 splits the picture. Above it the shown picture equals the resource pixel for
        // pixel; below it the resource has no light pixels while the shown one has over 100, which
        // is where the name must be.
        QCOMPARE(shown.copy(0, 0, 200, 165), bare.copy(0, 0, 200, 165));
        QCOMPARE(lightPixelsBelow(bare, 165), 0);
        QVERIFY(lightPixelsBelow(shown, 165) > 100);
        const auto &report = control<QTextEdit>(result, "reportView");
        QCOMPARE(report.toPlainText(), expectedReportText(std::string(sign.name)));
        // The report must hold one picture for each bead that selectBeads picks for this sign.
        QCOMPARE(picturesIn(report.document()), static_cast<int>(selectBeads(sign.name).size()));
    }

    void composingAgainReplacesTheReport()
    {
        forms::showReading(QStringLiteral("Leo"));
        // A second reading of the same sign must replace the report rather than append to it, so
        // the text still equals one report.
        forms::showReading(QStringLiteral("Leo"));
        QCOMPARE(
            control<QTextEdit>(forms::resultWindow(), "reportView").toPlainText(), expectedReportText("Leo"));
    }

    void reportRunsKeepTheirWeight()
    {
        forms::showReading(QStringLiteral("Aries"));
        QTextDocument *doc = control<QTextEdit>(forms::resultWindow(), "reportView").document();
        // Block 0 is the heading run, which is bold. The next block is a point in normal weight
        // and in a colour unlike the heading's.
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
        ResultWindow &result = shownReading(QStringLiteral("Leo"));
        // Base is the box's background colour, which each text colour is measured against.
        const QColor box = control<QTextEdit>(&result, "reportView").palette().color(QPalette::Base);
        std::set<int> used;
        // Collects each colour number used by any TextRun in any sign's report.
        for (const SunSignRecord &sign : sunSignTable())
            for (const ReportItem &item : composeReportDocument(sign.name))
                if (const auto *run = std::get_if<TextRun>(&item))
                    used.insert(run->colour);
        // Requiring at least six distinct colours keeps the loop below from passing on a
        // near-empty set.
        QVERIFY(used.size() >= 6);
        for (const int number : used) {
            const QColor shown = reportColour(number, ReportColours::Screen);
            // kPalette gives the colour a number is named by. The screen colour may be lighter or
            // darker, but it must keep that hue.
            const Rgb named = kPalette[static_cast<std::size_t>(number)];
            QVERIFY2(contrast(shown, box) >= 4.5,
                qPrintable(QStringLiteral("colour %1: %2:1").arg(number).arg(contrast(shown, box))));
            // QColor gives a hue of −1 for greys, so a grey passes only against a grey.
            QCOMPARE(shown.hue(), QColor(named.red, named.green, named.blue).hue());
        }
        // What the box holds is drawn in those colours.
        QTextDocument *doc = control<QTextEdit>(&result, "reportView").document();
        // The colours actually held in the box are checked too, skipping pictures, which have no
        // text colour to test.
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (!it.fragment().charFormat().isImageFormat())
                    QVERIFY2(contrast(it.fragment().charFormat().foreground().color(), box) >= 4.5,
                        qPrintable(it.fragment().text()));
    }

    void unknownSignLeavesTheDetailsAlone_data()
    {
        QTest::addColumn<QString>("sign");
        // Each row differs from a table name only by case, a blank or emptiness, so only an exact
        // match picks a sign.
        QTest::newRow("empty") << QString();
        QTest::newRow("lower case") << QStringLiteral("aries");
        QTest::newRow("a blank after") << QStringLiteral("Aries ");
    }

    // The details stay as they were, a new window's sample here; the report is still
    // composed, with Three and Five Mukhi.
    void unknownSignLeavesTheDetailsAlone()
    {
        QFETCH(QString, sign);
        ResultWindow &result = forms::showReading(sign);
        QCOMPARE(detailShown(&result, "sign"), QStringLiteral("Sagittarius"));
        QCOMPARE(detailShown(&result, "rulingPlanet"), QStringLiteral("Neptune and Jupiter"));
        QVERIFY(detailShown(&result, "positiveTraits").isEmpty());
        QVERIFY(detailShown(&result, "negativeTraits").isEmpty());
        const QImage shown = control<QLabel>(&result, "signImage").pixmap().toImage();
        // The picture falls back to the placeholder resource.
        QCOMPARE(shown, shownAt100(QStringLiteral(":/signs/placeholder.jpg"), shown));
        QCOMPARE(picturesIn(control<QTextEdit>(&result, "reportView").document()), 2);

        // After a sign from the table, it is that sign's details that stay.
        forms::showReading(QStringLiteral("Leo"));
        // result is read again after two more readings, so showReading must reuse the same window
        // rather than open a new one.
        forms::showReading(sign);
        QCOMPARE(detailShown(&result, "sign"), QStringLiteral("Leo"));
        // The unknown sign still gets its two pictures, whatever sign came before it.
        QCOMPARE(picturesIn(control<QTextEdit>(&result, "reportView").document()), 2);
    }

    void droppedReadingOpens()
    {
        // The reading file lives in a temporary folder that is removed when dir goes out of scope.
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("pisces.bsr")), "xjhxnU\r\n"));
        MainWindow &main = forms::loadMain();
        main.show();
        QVERIFY(main.acceptDrops());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("pisces.bsr")))});
        // The drag-enter must be accepted, since Qt delivers a drop only to a widget that accepted
        // the drag-enter.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&main, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&main, &drop);
        // After the drop the main window must be deleted, and a visible result window must show
        // the sign read from the file.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(control<QLabel>(forms::resultWindow(), "sign").text(), QStringLiteral("Pisces"));
        QVERIFY(!forms::mainWindow());
        QVERIFY(forms::resultWindow()->isVisible());
    }

    void backGivesAFreshMainWindow()
    {
        MainWindow &main = freshMain();
        // 22 July 1984 gives a reading. The report tab is then chosen, so the return trip can show
        // that the tab is reset.
        choose(main, QStringLiteral("Asha"), 22, 7, 1984);
        control<QPushButton>(&main, "getReadingButton").click();
        ResultWindow *result = forms::resultWindow();
        control<QTabWidget>(result, "tabs").setCurrentIndex(1);
        QVERIFY(isAbove(&control<QWidget>(result, "reportPage"), &control<QWidget>(result, "signPage")));
        control<QPushButton>(result, "backButton").click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!forms::resultWindow());
        MainWindow *back = forms::mainWindow();
        QVERIFY(back && back->isVisible());
        // Back builds a new main window, so it must pass the same load checks as the first, with
        // nothing kept of the earlier name or date.
        checkLoadStep(*back);
        // The closing screen exists but stays hidden, and no exit status is set, so Back does not
        // quit the program.
        QVERIFY(forms::closingScreen() && !forms::closingScreen()->isVisible());
        QVERIFY(!m_desktop.exitStatus);

        // The next result window opens on its first tab again.
        choose(*back, QStringLiteral("Asha"), 1, 1, 1990);
        control<QPushButton>(back, "getReadingButton").click();
        result = forms::resultWindow();
        QCOMPARE(control<QTabWidget>(result, "tabs").currentIndex(), 0);
        QVERIFY(isAbove(&control<QWidget>(result, "signPage"), &control<QWidget>(result, "reportPage")));
        QVERIFY(!forms::closingScreen()->isVisible());
    }

    // The rule is checked both ways for each box. While the clipboard holds someone else's text, a
    // move and a click clear nothing; while it holds the program's text, a move, a press or a
    // release on its own empties it.
    void clipboardIsEmptiedOnlyWhenItHoldsOurText()
    {
        ResultWindow &result = shownReading(QStringLiteral("Virgo"));
        for (const char *name : {"reportView", "positiveTraits", "negativeTraits"}) {
            QWidget *surface = control<QTextEdit>(&result, name).viewport();
            m_desktop.clipboardOurs = false;
            // Both flags are reset for each box, so the counts belong to that box alone.
            m_desktop.clipboardClears = 0;
            QTest::mouseMove(surface, QPoint(20, 20));
            QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(30, 20));
            QCOMPARE(m_desktop.clipboardClears, 0);

            // The event's button is the one that caused it, and its buttons are those held
            // afterwards: a press holds Left, while a release or a move holds none.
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
        forms::showReading(QStringLiteral("Virgo"));
        QVERIFY(!m_desktop.clipboardOurs);
    }
};

// QTEST_MAIN creates the QApplication the windows need and runs each private slot; the moc include
// builds the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
