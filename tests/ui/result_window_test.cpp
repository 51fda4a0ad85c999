// The result window: a whole reading, every sign's picture and report, the report's colours,
// a sign it does not know, and a reading saved.
#include "../support/files.h"
#include "../support/program_test.h"
#include "../support/read_only.h"
#include "../support/test_windows.h"

#include "bead_catalogue.h"
#include "engine_text.h"
#include "report.h"
#include "report_view.h"
#include "sun_sign.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <cmath>
#include <csignal>
#include <optional>
#include <set>
#include <sys/resource.h>

using namespace karunel;

namespace {

// The report as a text view holds it: a line break per CR LF, a picture as U+FFFC.
QString expectedReportText(const std::string &sign)
{
    // Built from the same composed items the window draws, so the expectation follows the report's
    // content for every sign without restating it.
    QString text;
    for (const ReportItem &item : composeReportDocument(sign)) {
        // Text runs turn their CR LF pairs into the single line feeds that toPlainText returns,
        // and any other item stands for one picture.
        if (const auto *run = std::get_if<TextRun>(&item))
            text += fromEngine(run->text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        else
            text += QChar::ObjectReplacementCharacter;
    }
    return text;
}

int picturesIn(const QTextDocument *document)
{
    // Each image fragment adds one, since the bool from isImageFormat counts as 0 or 1, and text
    // fragments add nothing.
    int pictures = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            pictures += it.fragment().charFormat().isImageFormat();
    return pictures;
}

// A picture as the window shows it at 100%: its source, drawn at twice the size, halved.
QImage shownAt100(const QString &resource, const QImage &like)
{
    // The source is scaled to the 200 by 200 the label holds and put into the shown image's pixel
    // format, so comparing the two images compares only their pixels.
    return QImage(resource)
        .scaled(200, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(like.format());
}

// How many pixels of a picture below this row are light enough to be letters.
int lightPixelsBelow(const QImage &picture, int row)
{
    int light = 0;
    // With row 165 on a 200 by 200 picture this scans the bottom 35 rows, at most 7000 pixels, and
    // counts those whose lightness is above 200.
    for (int y = row; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            light += QColor(picture.pixel(x, y)).lightness() > 200;
    return light;
}

// The contrast of two colours as WCAG 2 defines it, from 1 (none) to 21 (black on white).
double contrast(const QColor &a, const QColor &b)
{
    // Each channel is linearised from sRGB before weighting. White gives luminance 1 and black 0,
    // so the ratio is (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1.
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

// A detail of the sign as the result window shows it, by the name its control takes.
QString detailShown(const ResultWindow *result, const char *name)
{
    // Long details sit in text boxes and short ones in labels, so a text box of that name is tried
    // first.
    if (const auto *box = result->findChild<QTextEdit *>(QLatin1String(name)))
        return box->toPlainText();
    return control<QLabel>(result, name).text();
}

// How a save goes wrong after the person has chosen where to save.
enum class SaveFailure { FolderGone, DiskFull, TargetIsAFolder, FolderMadeReadOnly };

// Every write past `bytes` bytes fails for as long as this lives, as on a full disk; root
// cannot get round it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // SIGXFSZ is ignored first; otherwise its default action would end the whole test process
        // at the first write past the limit, where now the write fails and the save sees an error.
        std::signal(SIGXFSZ, SIG_IGN);
        // The old limits are kept so the destructor can put them back; only the soft limit is
        // lowered.
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit tiny = m_before;
        tiny.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before{};
};

} // namespace

// Lets QTest::addColumn and QFETCH carry SaveFailure values in the data table.
Q_DECLARE_METATYPE(SaveFailure)

class ResultWindowTest : public ProgramTest {
    Q_OBJECT

private slots:
    void readingFillsTheResultWindow()
    {
        MainWindow &main = program().ensureMainWindow();
        main.show();
        enterBirth(main, QStringLiteral("Asha"), 21, 3, 1990);
        control<QPushButton>(&main, "getReadingButton").click();
        // Flushes deferred deletions, so the windows that the click closed are gone before the
        // checks below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!program().mainWindow());
        QVERIFY(!program().closingScreen());
        ResultWindow *result = program().resultWindow();
        QVERIFY(result && result->isVisible());

        // The date entered falls in Aries, the table's first entry; the long texts are taken from
        // that entry so they follow the table rather than being copied here.
        const SunSignRecord &aries = sunSignTable()[0];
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
        // A new reading opens on its first tab, the sign page, with the report page hidden.
        QCOMPARE(control<QTabWidget>(result, "tabs").currentIndex(), 0);
        QVERIFY(control<QWidget>(result, "signPage").isVisible()
            && !control<QWidget>(result, "reportPage").isVisible());
    }

    void everySignShowsItsPictureAndReport_data()
    {
        QTest::addColumn<int>("index");
        // One row per sign, named after the sign, so a failure names the sign whose picture or
        // report is wrong.
        for (std::size_t i = 0; i < kSunSignCount; ++i)
            QTest::newRow(std::string(sunSignTable()[i].name).c_str()) << static_cast<int>(i);
    }

    void everySignShowsItsPictureAndReport()
    {
        QFETCH(int, index);
        const SunSignRecord &sign = sunSignTable()[static_cast<std::size_t>(index)];
        program().showReading(readingOf(fromEngine(sign.name)));
        ResultWindow *result = program().resultWindow();
        QVERIFY(result);
        const QImage shown = control<QLabel>(result, "signImage").pixmap().toImage();
        QCOMPARE(shown.size(), QSize(200, 200));
        // The sign's own picture, which carries no name, with the name drawn along its bottom
        // in light letters.
        const QImage bare = shownAt100(QStringLiteral(":/signs/") + fromEngine(sign.pictureKey), shown);
        // The top 165 rows must match the bare picture exactly, so drawing the name touches
        // nothing above the bottom band.
        QCOMPARE(shown.copy(0, 0, 200, 165), bare.copy(0, 0, 200, 165));
        // The bare picture has no light pixels in that band, so the more than 100 found in the
        // shown one can only come from the drawn name.
        QCOMPARE(lightPixelsBelow(bare, 165), 0);
        QVERIFY(lightPixelsBelow(shown, 165) > 100);
        const auto &report = control<QTextEdit>(result, "reportView");
        QCOMPARE(report.toPlainText(), expectedReportText(std::string(sign.name)));
        // The report holds one picture per bead chosen for the sign.
        QCOMPARE(picturesIn(report.document()), static_cast<int>(selectBeads(sign.name).size()));
    }

    void composingAgainReplacesTheReport()
    {
        program().showReading(readingOf(QStringLiteral("Leo")));
        // Showing the same reading twice must replace the report, not add a second copy after the
        // first.
        program().showReading(readingOf(QStringLiteral("Leo")));
        QCOMPARE(control<QTextEdit>(program().resultWindow(), "reportView").toPlainText(),
            expectedReportText("Leo"));
    }

    void reportRunsKeepTheirWeight()
    {
        program().showReading(readingOf(QStringLiteral("Aries")));
        QTextDocument *doc = control<QTextEdit>(program().resultWindow(), "reportView").document();
        const QTextBlock heading = doc->findBlock(0);
        QCOMPARE(heading.text(), QStringLiteral("Benefits of Rudraksh"));
        // The first block is the bold heading, and the next block must be of normal weight and in
        // another colour, so each run keeps its own format.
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
        ResultWindow &result = shownReading(program(), QStringLiteral("Leo"));
        const QColor box = control<QTextEdit>(&result, "reportView").palette().color(QPalette::Base);
        // Collects every colour number that any sign's report uses, so the check covers colours
        // that Leo's report does not reach.
        std::set<int> used;
        for (const SunSignRecord &sign : sunSignTable())
            for (const ReportItem &item : composeReportDocument(sign.name))
                if (const auto *run = std::get_if<TextRun>(&item))
                    used.insert(run->colour);
        // Guards against the set coming out nearly empty, which would let the loop below pass
        // while checking almost nothing.
        QVERIFY(used.size() >= 6);
        for (const int number : used) {
            const QColor shown = reportColour(number, ReportColours::Screen);
            const Rgb named = kPalette[static_cast<std::size_t>(number)];
            QVERIFY2(contrast(shown, box) >= 4.5,
                qPrintable(QStringLiteral("colour %1: %2:1").arg(number).arg(contrast(shown, box))));
            // The screen colour may be made lighter or darker than the palette entry to reach the
            // contrast, but its hue must stay the one named.
            QCOMPARE(shown.hue(), QColor(named.red, named.green, named.blue).hue());
        }
        // What the box holds is drawn in those colours.
        QTextDocument *doc = control<QTextEdit>(&result, "reportView").document();
        // Checks what is actually drawn: every text fragment in the shown document, with the
        // fragment's text printed if it fails.
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (!it.fragment().charFormat().isImageFormat())
                    QVERIFY2(contrast(it.fragment().charFormat().foreground().color(), box) >= 4.5,
                        qPrintable(it.fragment().text()));
    }

    void saveWritesTheScrambledSign()
    {
        ResultWindow &result = shownReading(program(), QStringLiteral("Leo"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("asha.bsr"));
        // The fake desktop answers one save dialog per queued path, so the two clicks below each
        // get the same file.
        m_desktop.savePaths = {path, path};
        auto &save = control<QPushButton>(&result, "saveButton");
        save.click();
        // These are the same bytes that the handover tests open as a Leo reading.
        QCOMPARE(contentOf(path), QByteArray("tjQ\r\n"));
        save.click(); // a second save of the same reading is identical
        QCOMPARE(contentOf(path), QByteArray("tjQ\r\n"));

        QCOMPARE(m_desktop.saveDialogs.size(), 2);
        QCOMPARE(m_desktop.saveDialogs[0].title, QStringLiteral("Karunel"));
        QCOMPARE(m_desktop.saveDialogs[0].filter, QStringLiteral("Karunel (*.bsr)"));
        QCOMPARE(m_desktop.saveDialogs[0].defaultSuffix, QStringLiteral("bsr"));
        QVERIFY(m_desktop.messages.isEmpty());
        QCOMPARE(program().resultWindow(), &result);
        QVERIFY(result.isVisible());
    }

    void cancelledSaveWritesNothing()
    {
        // A reading saved once, then another reading whose save is cancelled: the file of
        // the first stays as it was, and nothing else appears beside it.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("asha.bsr"));
        // Only one answer is queued, so the second dialog finds none left and is cancelled.
        m_desktop.savePaths = {path};
        control<QPushButton>(&shownReading(program(), QStringLiteral("Leo")), "saveButton").click();
        ResultWindow &result = shownReading(program(), QStringLiteral("Aries"));
        control<QPushButton>(&result, "saveButton").click(); // the fake dialog answers with a cancel

        QCOMPARE(m_desktop.saveDialogs.size(), 2);
        QCOMPARE(contentOf(path), QByteArray("tjQ\r\n"));
        // Hidden files are listed too, so a leftover temporary file from either save would fail
        // this check.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"asha.bsr"});
        QVERIFY(m_desktop.messages.isEmpty());
        QVERIFY(result.isVisible());
    }

    void failedSaveKeepsTheOldFileAndSaysSo_data()
    {
        QTest::addColumn<SaveFailure>("failure");
        QTest::newRow("folder gone") << SaveFailure::FolderGone;
        QTest::newRow("disk full while writing") << SaveFailure::DiskFull;
        QTest::newRow("target is a folder") << SaveFailure::TargetIsAFolder;
        QTest::newRow("folder made read-only while the dialog was open") << SaveFailure::FolderMadeReadOnly;
    }

    void failedSaveKeepsTheOldFileAndSaysSo()
    {
        QFETCH(SaveFailure, failure);
        ResultWindow &result = shownReading(program(), QStringLiteral("Aries"));
        QTemporaryDir dir;
        const QString old = dir.filePath(QStringLiteral("old.bsr"));
        QVERIFY(writeFile(old, "tjQ\r\n"));
        QString path = old;
        switch (failure) {
        case SaveFailure::FolderGone:
            // The chosen folder does not exist, so nothing can be created there.
            path = dir.filePath(QStringLiteral("no such folder/new.bsr"));
            break;
        case SaveFailure::TargetIsAFolder:
            path = dir.filePath(QStringLiteral("taken.bsr"));
            // A folder already sits at the chosen name, so no file can replace it.
            QVERIFY(QDir().mkpath(path));
            break;
        case SaveFailure::FolderMadeReadOnly:
            // The folder is made unwritable only while the dialog is up, after the test set up the
            // old file, so the save fails after the choice has been made.
            m_desktop.whileDialogShows = [&] { QVERIFY(makeUnwritable(dir.path())); };
            break;
        // The target is the old file itself, and the size limit below makes the write fail after
        // its second byte.
        case SaveFailure::DiskFull:
            break;
        }
        m_desktop.savePaths = {path};
        {
            // The limit holds only for the click, and this block ends it before anything else in
            // the test writes a file.
            std::optional<FileSizeLimit> full;
            if (failure == SaveFailure::DiskFull)
                full.emplace(2);
            control<QPushButton>(&result, "saveButton").click();
        }
        if (failure == SaveFailure::FolderMadeReadOnly)
            QVERIFY(makeUnwritable(dir.path(), false));

        // The old file must still hold its bytes in every case, including the disk full case,
        // where the write went to that very path.
        QCOMPARE(contentOf(old), QByteArray("tjQ\r\n"));
        QCOMPARE(m_desktop.messages.size(), 1);
        QVERIFY(m_desktop.messages[0].text.startsWith(QStringLiteral("The reading could not be saved")));
        QCOMPARE(m_desktop.messages[0].icon, MessageIcon::Stop);
        QVERIFY(result.isVisible());
        const QStringList leftovers = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(leftovers, QStringList{"old.bsr"}); // no temporary file left behind
    }
};

QTEST_MAIN(ResultWindowTest)
#include "result_window_test.moc"
