// The main and result windows: the load step, the input checks, a whole reading, Back,
// the tabs and the clipboard rule.
#include "../support/recording_platform.h"
#include "../support/test_windows.h"

#include "bead_catalogue.h"
#include "clickable_label.h"
#include "engine_text.h"
#include "forms.h"
#include "frm_closing.h"
#include "frm_karunel_result.h"
#include "frm_main.h"
#include "look.h"
#include "report.h"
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

using namespace karunel;

namespace {

QString adviceText(const AdviceList &list)
{
    QStringList lines;
    for (const std::string_view line : list)
        lines << fromEngine(line);
    return lines.join(QStringLiteral("\r\n"));
}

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

bool above(const QWidget *upper, const QWidget *lower)
{
    const QObjectList &children = upper->parentWidget()->children();
    return children.indexOf(upper) > children.indexOf(lower);
}

void choose(frmMain &main, const QString &name, int day, int month, int year)
{
    main.txtName->setText(name);
    main.cboDate->setCurrentIndex(day - 1);
    main.cboMonth->setCurrentIndex(month - 1);
    main.cboYear->setCurrentIndex(year - 1900);
}

} // namespace

class WindowsTest : public QObject {
    Q_OBJECT

private:
    RecordingPlatform m_platform;

    frmMain &freshMain()
    {
        frmMain &main = forms::loadMain();
        main.show();
        return main;
    }

    void checkLoadStep(frmMain &main)
    {
        QCOMPARE(main.cboDate->count(), 31);
        QCOMPARE(main.cboMonth->count(), 12);
        QCOMPARE(main.cboYear->count(), 151);
        QCOMPARE(main.cboDate->currentText(), QStringLiteral("1"));
        QCOMPARE(main.cboMonth->currentText(), QStringLiteral("January"));
        QCOMPARE(main.cboYear->currentText(), QStringLiteral("1900"));
        QCOMPARE(main.cboDate->itemText(30), QStringLiteral("31"));
        QCOMPARE(main.cboMonth->itemText(11), QStringLiteral("December"));
        QCOMPARE(main.cboYear->itemText(150), QStringLiteral("2050"));
        QVERIFY(main.txtName->text().isEmpty());
        QCOMPARE(main.lblLabel[0]->text(), adviceText(LoadAdviceLists().dos));
        QCOMPARE(main.lblLabel[1]->text(), adviceText(LoadAdviceLists().donts));
        QVERIFY(above(main.lblFullBrand, main.lblCobrand));
    }

private slots:
    void init()
    {
        m_platform = RecordingPlatform{};
        setPlatform(&m_platform);
    }
    void cleanup() { resetProgramState(); }

    void loadStepStartsEmpty()
    {
        frmMain &main = freshMain();
        checkLoadStep(main);
        for (QComboBox *list : {main.cboDate, main.cboMonth, main.cboYear})
            QVERIFY(!list->isEditable());
        QCOMPARE(main.lblCobrand->text(),
            QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your "
                           "site. Put your site's name &  link here. See \"Help\" for details. Click Here "
                           "for more info on co-branding."));
    }

    void tabOrderAndFirstFocus()
    {
        frmMain &main = freshMain();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QCOMPARE(QApplication::focusWidget(), main.txtName);
        const QList<QWidget *> order{main.cboDate, main.cboMonth, main.cboYear, main.cmdProceed, main.cmdOpen};
        for (QWidget *next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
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
        main.cboYear->setFocus();
        QCOMPARE(main.ValidateInput(), message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(m_platform.messages.isEmpty());
            return;
        }
        QCOMPARE(m_platform.messageTexts(), QStringList{message});
        QCOMPARE(m_platform.messages[0].icon, stopIcon ? MessageIcon::Stop : MessageIcon::Information);
        QCOMPARE(m_platform.messages[0].buttons, MessageButtons::Ok);
        // The name message puts the focus into the name; a date message leaves it.
        QCOMPARE(main.txtName->hasFocus(), stopIcon);
        QCOMPARE(main.cboYear->hasFocus(), !stopIcon);

        // A refused reading changes nothing.
        main.cmdProceed->click();
        QCOMPARE(forms::mainWindow(), &main);
        QVERIFY(!forms::resultWindow());
        QCOMPARE(main.txtName->text(), name);
        QCOMPARE(main.cboDate->currentIndex(), day - 1);
        QCOMPARE(main.cboMonth->currentIndex(), month - 1);
        QCOMPARE(main.cboYear->currentIndex(), year - 1900);
    }

    void readingFillsTheResultWindow()
    {
        frmMain &main = freshMain();
        choose(main, QStringLiteral("Asha"), 21, 3, 1990);
        main.cmdProceed->click();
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
            QCOMPARE(result->lblResult[static_cast<std::size_t>(n)]->text(), values[n]);
        const SunSignRecord &aries = sunSignTable()[0];
        QCOMPARE(result->lblResult[9]->text(), fromEngine(aries.famousPeople));
        QCOMPARE(result->txtTraits[0]->toPlainText(), fromEngine(aries.positiveTraits));
        QCOMPARE(result->txtTraits[1]->toPlainText(), fromEngine(aries.negativeTraits));
        QVERIFY(result->RTB->toPlainText().startsWith(QStringLiteral("Benefits of Rudraksh\n")));
        QVERIFY(result->RTB->isReadOnly());
        QCOMPARE(result->TS->currentIndex(), 0);
        QVERIFY(above(result->fraSunSign, result->fraAstroDesign));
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
        const QImage shown = result->picSunSign->pixmap().toImage();
        QCOMPARE(shown.size(), QSize(200, 200));
        QCOMPARE(shown, shownAt100(QStringLiteral(":/signs/") + fromEngine(sign.pictureKey), shown));
        QCOMPARE(result->RTB->toPlainText(), expectedReportText(std::string(sign.name)));
        QCOMPARE(picturesIn(result->RTB->document()), static_cast<int>(SelectBeads(sign.name).size()));
    }

    void composingAgainReplacesTheReport()
    {
        readingState().sign = QStringLiteral("Leo");
        ComposeReport();
        ComposeReport();
        QCOMPARE(forms::resultWindow()->RTB->toPlainText(), expectedReportText("Leo"));
    }

    void reportHeadingsKeepTheirColours()
    {
        readingState().sign = QStringLiteral("Aries");
        ComposeReport();
        QTextDocument *doc = forms::resultWindow()->RTB->document();
        const QTextBlock heading = doc->findBlock(0);
        const QTextCharFormat first = heading.begin().fragment().charFormat();
        QCOMPARE(first.foreground().color(), QColor(0, 0, 255));
        QCOMPARE(first.fontWeight(), int(QFont::Bold));
        const QTextBlock point = heading.next();
        QCOMPARE(point.begin().fragment().charFormat().foreground().color(), QColor(0, 128, 128));
        QCOMPARE(point.begin().fragment().charFormat().fontWeight(), int(QFont::Normal));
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
        QCOMPARE(result.lblResult[0]->text(), QStringLiteral("Sagittarius"));
        QCOMPARE(result.lblResult[2]->text(), QStringLiteral("Neptune and Jupiter"));
        QVERIFY(result.txtTraits[0]->toPlainText().isEmpty());
        QVERIFY(result.txtTraits[1]->toPlainText().isEmpty());
        const QImage shown = result.picSunSign->pixmap().toImage();
        QCOMPARE(shown, shownAt100(QStringLiteral(":/signs/placeholder.jpg"), shown));
        // The report is still composed, with Three and Five Mukhi.
        ComposeReport();
        QCOMPARE(picturesIn(result.RTB->document()), 2);
    }

    void backGivesAFreshMainWindow()
    {
        frmMain &main = freshMain();
        choose(main, QStringLiteral("Asha"), 22, 7, 1984);
        main.cmdProceed->click();
        forms::resultWindow()->TS->setCurrentIndex(1);
        QVERIFY(above(forms::resultWindow()->fraAstroDesign, forms::resultWindow()->fraSunSign));
        forms::resultWindow()->cmdBack->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!forms::resultWindow());
        frmMain *back = forms::mainWindow();
        QVERIFY(back && back->isVisible());
        checkLoadStep(*back);
        QVERIFY(forms::closingScreen() && !forms::closingScreen()->isVisible());
        QVERIFY(m_platform.endings.isEmpty());

        // The next result window opens on its first tab again.
        choose(*back, QStringLiteral("Asha"), 1, 1, 1990);
        back->cmdProceed->click();
        QCOMPARE(forms::resultWindow()->TS->currentIndex(), 0);
        QVERIFY(above(forms::resultWindow()->fraSunSign, forms::resultWindow()->fraAstroDesign));
        QVERIFY(!forms::closingScreen()->isVisible());
    }

    void clipboardIsEmptiedOnlyWhenItHoldsOurText()
    {
        readingState().sign = QStringLiteral("Virgo");
        ShowSunSign();
        ComposeReport();
        frmKarunelResult *result = forms::resultWindow();
        result->show();
        for (QTextEdit *box : {result->RTB, result->txtTraits[0], result->txtTraits[1]}) {
            QWidget *surface = box->viewport();
            m_platform.clipboardOurs = false;
            m_platform.clipboardClears = 0;
            QTest::mouseMove(surface, QPoint(20, 20));
            QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(30, 20));
            QCOMPARE(m_platform.clipboardClears, 0);

            for (const auto event : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                m_platform.clipboardOurs = true;
                QMouseEvent mouse(event, QPointF(25, 25), surface->mapToGlobal(QPointF(25, 25)),
                    event == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    event == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
                QApplication::sendEvent(surface, &mouse);
                QVERIFY(!m_platform.clipboardOurs);
            }
        }
        // A change of the text empties it too.
        m_platform.clipboardOurs = true;
        ComposeReport();
        QVERIFY(!m_platform.clipboardOurs);
    }
};

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
