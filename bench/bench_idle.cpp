// Processor load of the main window while the user does nothing and the highlight timer
// (100 ms) runs: right after start-up, when nothing blinks, and after checking runs that left
// lines with 3 and 4 hits, and then 3, 4 and 5 hits, blinking. The reference is an empty window
// with a 100 ms timer that does nothing, measured in the same run. Goal: under 0.5% of one core.
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "bench_support.h"

#include "ui/kit/FlatButton.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowControls.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <array>

using deved::bench::median;

using namespace deved::testing;

namespace {

constexpr int kWindowMs = 3000;
constexpr int kWindows = 3;

// Serves events for `ms` milliseconds.
void serveEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The median processor load, in percent of one core, over a few windows of kWindowMs.
double idleLoad() {
    std::vector<double> loads;
    for (int i = 0; i < kWindows; ++i) {
        QElapsedTimer wall;
        const double cpuStart = deved::bench::processCpuSeconds();
        wall.start();
        serveEvents(kWindowMs);
        const double cpu = deved::bench::processCpuSeconds() - cpuStart;
        loads.push_back(100.0 * cpu / (double(wall.nsecsElapsed()) / 1e9));
    }
    return median(loads);
}

// Fills the draw 01..06 (bonus 07) and the ticket's five lines, runs "verificar todo" to its end
// and returns the hit counts the run left, e.g. "34000".
QString checkTicket(deved::MainWindow& window, const std::array<const char*, 5>& lines) {
    for (int k = 1; k <= 7; ++k)
        drawField(window, k)->setText(QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')));
    for (int line = 1; line <= 5; ++line) {
        const QStringList numbers = QString::fromLatin1(lines[line - 1]).split(' ');
        for (int i = 0; i < 6; ++i)
            ticketField(window, 6 * (line - 1) + i + 1)->setText(numbers[i]);
    }
    window.run().start();
    QElapsedTimer run;
    run.start();
    do
        serveEvents(50);
    while (!window.run().isHighlighting() && run.elapsed() < 10000);
    QString counts;
    for (int line = 1; line <= 5; ++line)
        counts += hitCount(window, line)->text();
    return counts;
}

void printLoad(const char* what, double load) {
    std::printf("  %-48s %6.3f%% of one core (goal < 0.5%%: %s)\n", what, load,
                load < 0.5 ? "met" : "MISSED");
}

} // namespace

int main(int argc, char* argv[]) {
    deved::bench::useOffscreenPlatform();
    QApplication app(argc, argv);

    double reference = 0;
    {
        QWidget empty;
        empty.resize(672, 487);
        QTimer idleTimer;
        QObject::connect(&idleTimer, &QTimer::timeout, [] {});
        idleTimer.start(100);
        empty.show();
        serveEvents(500);
        reference = idleLoad();
    }

    QTemporaryDir profiles;
    deved::MainWindow window{deved::ProfileStore(profiles.path())};
    window.show();
    serveEvents(500);
    if (!window.run().isHighlighting()) {
        std::fprintf(stderr, "the highlight timer does not run after start-up\n");
        return 1;
    }
    const double quiet = idleLoad();

    // Lines with 3 and 4 hits blink their count, letter and lines, and the ticket's frame.
    const QString counts34 =
        checkTicket(window, {"01 02 03 10 11 12", "01 02 03 04 13 14", "20 21 22 23 24 25",
                             "26 27 28 29 30 31", "32 33 34 35 36 37"});
    const double blinking34 = idleLoad();
    // A line with 5 hits also blinks the ticket's background, under all 30 fields.
    const QString counts345 =
        checkTicket(window, {"01 02 03 10 11 12", "01 02 03 04 13 14", "01 02 03 04 05 15",
                             "20 21 22 23 24 25", "30 31 32 33 34 35"});
    const double blinking345 = idleLoad();
    if (counts34 != QStringLiteral("34000") || counts345 != QStringLiteral("34500") ||
        !window.run().isHighlighting()) {
        std::fprintf(stderr, "the checking runs left counts %s and %s\n", qPrintable(counts34),
                     qPrintable(counts345));
        return 1;
    }

    std::printf("idle processor load, median of %d windows of %d ms, platform %s\n", kWindows,
                kWindowMs, qPrintable(QGuiApplication::platformName()));
    std::printf("  %-48s %6.3f%% of one core\n", "reference: empty window, 100 ms timer",
                reference);
    printLoad("main window after start-up, nothing blinks", quiet);
    printLoad("lines with 3 and 4 hits blink", blinking34);
    printLoad("lines with 3, 4 and 5 hits blink", blinking345);
    return 0;
}
