// Resident memory over many readings: a reading from the main window, then Back, again and
// again, as a person would go through the program, offscreen. Prints the resident set after
// 100 cycles and after the last, and the growth between them, beside a baseline in the same
// run: a plain QTextEdit given the same report and cleared again as many times.
//   QT_QPA_PLATFORM=offscreen build/bench/memory_bench [CYCLES]
#include "bench_program.h"

#include "report.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace karunel;

namespace {

// The resident set of this process in KiB.
long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs `cycle` this many times; the resident set after 100 and after the last.
std::pair<long, long> measure(int cycles, const std::function<void(int)> &cycle)
{
    long after100 = 0;
    for (int i = 1; i <= cycles; ++i) {
        cycle(i);
        settle();
        if (i == 100)
            after100 = residentKiB();
    }
    return {after100, residentKiB()};
}

void report(const char *what, std::pair<long, long> kib, int cycles)
{
    std::printf("%-34s after 100: %7ld KiB   after %d: %7ld KiB   growth %+6ld KiB\n", what, kib.first, cycles,
        kib.second, kib.second - kib.first);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BenchProgram bench;
    const int cycles = argc > 1 ? std::max(101, atoi(argv[1])) : 1000;

    const auto readings = measure(cycles, [&](int i) {
        MainWindow &main = bench.program().ensureMainWindow();
        main.show();
        control<QLineEdit>(&main, "nameEdit").setText(QStringLiteral("Asha"));
        control<QComboBox>(&main, "dayBox").setCurrentIndex(i % 28);
        control<QComboBox>(&main, "monthBox").setCurrentIndex(i % 12);
        control<QPushButton>(&main, "getReadingButton").click();
        bench.program().resultWindow()->grab();
        control<QPushButton>(bench.program().resultWindow(), "backButton").click();
        settle();
        bench.program().mainWindow()->grab();
    });
    bench.discardAllWindows();

    const auto baseline = measure(cycles, [](int i) {
        QTextEdit box;
        box.resize(603, 321);
        for (const ReportItem &item :
            composeReportDocument(sunSignTable()[std::size_t(i) % kSunSignCount].name))
            if (const auto *run = std::get_if<TextRun>(&item))
                box.insertPlainText(QString::fromLatin1(run->text.data(), qsizetype(run->text.size())));
        box.grab();
    });

    std::printf("%d reading/Back cycles, %s platform\n", cycles, qPrintable(QGuiApplication::platformName()));
    report("readings: main, result, Back", readings, cycles);
    report("baseline: a text box, filled", baseline, cycles);
    return 0;
}
