// Times the two things a person waits for, each beside a baseline in the same run:
//   1. constructing and showing the main window, against a bare QMainWindow with as many
//      plain widgets;
//   2. a whole reading, from the click to the result window drawn, against a QTextEdit given
//      the same report as one HTML string plus a window of plain labels.
// Prints the median of each and the ratio. Run: QT_QPA_PLATFORM=offscreen build/bench/windows_bench
#include "bench_program.h"

#include "report.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace karunel;

namespace {

// processEvents alone leaves objects queued with deleteLater waiting; sending the DeferredDelete
// events frees them now, so each run starts without the last run's leftovers.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Median time in microseconds of `run`, each run prepared untimed by `prepare` and
// cleaned up untimed by `finish`.
double median(int runs, const std::function<void()> &prepare, const std::function<void()> &run,
    const std::function<void()> &finish)
{
    // One entry per run, in microseconds.
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // Preparation happens before the timer starts, so only run() is measured.
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        // nsecsElapsed is in nanoseconds, so dividing by 1000 gives microseconds; for example, 1
        // 234 567 ns becomes 1234.567 us.
        times.push_back(double(timer.nsecsElapsed()) / 1000.0);
        finish();
        // Clean-up and the deferred deletions it queues also fall outside the timer, and they are
        // finished before the next prepare.
        settle();
    }
    // The median is taken rather than the mean, so a few slow runs do not shift the result.
    std::sort(times.begin(), times.end());
    // The middle element after sorting. For 41 runs this is index 20, the 21st fastest. For an
    // even count such as 4 it is index 2, the upper of the two middle values, with no averaging.
    // main always passes at least 3 runs.
    return times[times.size() / 2];
}

void report(const char *what, double measured, double baseline, double target)
{
    // For example, 1200 us against a baseline of 1000 us gives 1.20 and prints "ok" under target
    // 1.3, while 1400 us gives 1.40 and prints "OVER". The result is only printed and does not
    // change the exit status.
    const double ratio = measured / baseline;
    std::printf("%-34s %9.0f us   baseline %9.0f us   ratio %.2f (target at most %.1f) %s\n", what, measured,
        baseline, ratio, target, ratio <= target ? "ok" : "OVER");
}

// Plain widgets of the same kinds, texts, entries and places as the source's children.
void plainCopyOfChildren(const QWidget *source, QWidget *parent)
{
    // Only widget children are copied, so layouts and other non-widget objects are skipped. The
    // recursion below rebuilds the whole tree.
    for (QObject *object : source->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child)
            continue;
        QWidget *copy = nullptr;
        // Labels keep their text and word wrapping, buttons their text, combo boxes their items
        // and group boxes their titles. Line edits start empty, and anything else becomes a plain
        // QWidget whose own children are still copied.
        if (auto *label = qobject_cast<QLabel *>(child)) {
            auto *plain = new QLabel(label->text(), parent);
            plain->setWordWrap(label->wordWrap());
            copy = plain;
        } else if (auto *button = qobject_cast<QPushButton *>(child)) {
            copy = new QPushButton(button->text(), parent);
        } else if (auto *list = qobject_cast<QComboBox *>(child)) {
            auto *plain = new QComboBox(parent);
            // Items are gathered first and added in one addItems call.
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            plain->addItems(items);
            copy = plain;
        } else if (qobject_cast<QLineEdit *>(child)) {
            copy = new QLineEdit(parent);
        } else if (auto *frame = qobject_cast<QGroupBox *>(child)) {
            copy = new QGroupBox(frame->title(), parent);
        } else {
            copy = new QWidget(parent);
        }
        // Geometry is relative to the parent. The copy's parent mirrors the source child's parent,
        // so each widget lands in the same place.
        copy->setGeometry(child->geometry());
        // Recurses into the source child, placing its copies under this copy.
        plainCopyOfChildren(child, copy);
    }
}

QString reportHtml(const ReportDocument &document)
{
    // A black page behind the coloured runs.
    QString html = QStringLiteral("<body style='background:black'>");
    for (const ReportItem &item : document) {
        if (const auto *run = std::get_if<TextRun>(&item)) {
            // The run's colour enum, as an index, selects its entry in kPalette.
            const Rgb c = kPalette[static_cast<std::size_t>(run->colour)];
            // The run's bytes are read as Latin-1 and escaped before any markup is added, so a '<'
            // in the report stays text.
            QString text = QString::fromLatin1(run->text.data(), qsizetype(run->text.size())).toHtmlEscaped();
            // Only "\r\n" pairs become line breaks; a lone "\n" is ordinary HTML whitespace and
            // collapses to a space.
            text.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
            // Bold runs get weight 700 and the rest 400.
            html += QStringLiteral("<span style='color:rgb(%1,%2,%3);font-weight:%4'>%5</span>")
                        .arg(c.red)
                        .arg(c.green)
                        .arg(c.blue)
                        .arg(run->bold ? 700 : 400)
                        .arg(text);
        } else {
            // The picture's resource name is imageNumber minus one; for example, imageNumber 3
            // gives ':/beads/2.jpg'.
            html +=
                QStringLiteral("<img src=':/beads/%1.jpg'>").arg(std::get<PictureItem>(item).imageNumber - 1);
        }
    }
    return html;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BenchProgram bench;
    // Without an argument there are 41 runs. An argument is raised to at least 3, and atoi of a
    // non-number gives 0, which also becomes 3.
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 41;

    // Warm-up: fonts, style and pictures are loaded once per process in both cases.
    bench.program().ensureMainWindow().show();
    // grab paints the widget into a pixmap, so drawing is part of the work, here and in every
    // timed run.
    bench.program().mainWindow()->grab();
    bench.program().showReading(readingOf(QStringLiteral("Leo")));
    bench.program().resultWindow()->grab();
    // The label count of a real result window sets how many labels the plain baseline gets.
    const int resultLabels = int(bench.program().resultWindow()->findChildren<QLabel *>().size());
    // No windows are left, so the first timed run starts the same way as every later one.
    bench.discardAllWindows();

    // Empty preparation for runs that need none.
    const auto nothing = [] {};
    const double mainTime = median(
        runs, nothing,
        [&] {
            // Building, showing and painting the main window are all timed; discardAllWindows in
            // finish clears it for the next run.
            MainWindow &main = bench.program().ensureMainWindow();
            main.show();
            main.grab();
        },
        [&] { bench.discardAllWindows(); });
    // The same widgets with the same texts and entries, without the program's look and logic.
    std::unique_ptr<MainWindow> model(new MainWindow(bench.desktop()));
    QMainWindow *bare = nullptr;
    const double bareTime = median(
        runs, nothing,
        [&] {
            bare = new QMainWindow;
            // The menus match the program's in count: File with one action, Help with five.
            bare->menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
            QMenu *help = bare->menuBar()->addMenu(QStringLiteral("&Help"));
            for (int i = 0; i < 5; ++i)
                help->addAction(QStringLiteral("Item %1").arg(i));
            auto *central = new QWidget;
            central->setFixedSize(582, 370);
            bare->setCentralWidget(central);
            // The bare window gets plain copies of every widget under the model's central widget.
            plainCopyOfChildren(model->centralWidget(), central);
            bare->show();
            bare->grab();
        },
        [&] { delete bare; });
    model.reset();

    // The name and the day, month and year indices are filled in untimed; only the click through
    // to the painted result window is measured.
    const double readingTime = median(
        runs,
        [&] {
            MainWindow &main = bench.program().ensureMainWindow();
            main.show();
            control<QLineEdit>(&main, "nameEdit").setText(QStringLiteral("Asha"));
            control<QComboBox>(&main, "dayBox").setCurrentIndex(22);
            control<QComboBox>(&main, "monthBox").setCurrentIndex(6);
            control<QComboBox>(&main, "yearBox").setCurrentIndex(84);
            // Events triggered by filling in the form are handled here, so they do not fall into
            // the timed click.
            settle();
        },
        [&] {
            control<QPushButton>(bench.program().mainWindow(), "getReadingButton").click();
            bench.program().resultWindow()->grab();
        },
        [&] { bench.discardAllWindows(); });
    // The baseline's HTML is built once, outside any timing.
    const QString html = reportHtml(composeReportDocument("Leo"));
    QWidget *plain = nullptr;
    const double plainTime = median(
        runs, nothing,
        [&] {
            plain = new QWidget;
            // Labels go four to a row, 150 px apart, in rows 20 px high; for example, label 5
            // lands at (150, 20).
            plain->setFixedSize(637, 459);
            for (int i = 0; i < resultLabels; ++i)
                (new QLabel(QStringLiteral("Label %1").arg(i), plain))->move(i % 4 * 150, i / 4 * 20);
            auto *box = new QTextEdit(plain);
            // The text box sits below the labels and takes the report's HTML in each run.
            box->setGeometry(8, 200, 603, 250);
            box->setHtml(html);
            plain->show();
            plain->grab();
        },
        [&] { delete plain; });

    std::printf("%d runs each, medians, %s platform\n", runs, qPrintable(QGuiApplication::platformName()));
    // Targets are 1.3 for the main window and 1.5 for a reading. main returns 0 whatever the
    // ratios.
    report("main window: construct and show", mainTime, bareTime, 1.3);
    report("a reading: click to result shown", readingTime, plainTime, 1.5);
    return 0;
}
