// The prize summary window "Resumen de premios": how long its first opening takes, from the
// command to the end of its first paint, and how long it takes to follow a change while open.
//
// The opening is measured in fresh processes (this program started again with --open-once), each
// with the main window shown and painted first, as the program has it when the user asks: the
// summary window is built on that first use. For scale, the same process first shows an empty
// secondary window of the same size, or after it, in turns: what showing any such window costs Qt
// here. The following of changes is measured in this process, with the window open: a draw field
// typed (the summary computed again and the table updated) and the profile changed (the five
// slots read from the file as well), and then the window's whole repaint.

#include "bench_support.h"

#include "app/LanguageChoice.h"
#include "app/ProgramSetup.h"
#include "store/ProfileStore.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowControls.h"
#include "ui/summary/PrizeSummaryWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace deved;
using namespace deved::testing;
using namespace deved::bench;

namespace {

constexpr int kOpenings = 11;
constexpr int kChanges = 201;

// Five full slots, with winning lines against the draw.
const QByteArray kProfile = "[happio]\n =01 05 12 23 34 41 07\n"
                            "[teki1]\nA=01 05 12 23 34 07\nB=01 05 12 23 40 42\n"
                            "C=01 02 44 19 19 20\nD=04 08 15 26 37 40\nE=01 05 12 30 31 32\n"
                            "[teki2]\nA=01 05 12 23 34 41\nB=02 06 13 24 35 42\n"
                            "C=03 07 14 25 36 43\nD=04 08 15 26 37 40\nE=09 10 11 16 17 18\n"
                            "[teki3]\nA=01 05 12 02 03 04\nB=01 05 12 23 06 08\n"
                            "C=01 05 12 23 34 09\nD=02 03 04 06 08 09\nE=07 41 34 10 11 13\n"
                            "[teki4]\nA=33 32 31 30 29 28\nB=35 40 43 01 02 03\n"
                            "C=05 10 15 20 25 30\nD=06 11 16 21 26 31\nE=07 12 17 22 27 32\n"
                            "[teki5]\nA=08 13 18 23 28 33\nB=09 14 19 24 29 34\n"
                            "C=01 05 12 23 34 07\nD=02 04 06 08 10 12\nE=03 06 09 12 15 18\n";

bool writeProfiles(const QTemporaryDir& folder) {
    for (const QString& name : {QStringLiteral("ZE6.ini"), QStringLiteral("Otro.ini")}) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(kProfile) < 0)
            return false;
    }
    return true;
}

// How long an opening took: on the clock, and in processor time of the whole process (Qt's
// painting threads included), which a busy machine disturbs less.
struct Opening {
    double wallMs = 0;
    double cpuMs = 0;
};

// Shows the window that `show` builds or shows and returns, and calls `then` once its first
// paint is over.
void timeOpening(const std::function<QWidget*()>& show, std::function<void(Opening)> then) {
    auto timer = std::make_shared<QElapsedTimer>();
    const double cpuStart = processCpuSeconds();
    timer->start();
    QWidget* window = show();
    whenPainted(window, [timer, cpuStart, then = std::move(then)] {
        then({double(timer->nsecsElapsed()) / 1e6, (processCpuSeconds() - cpuStart) * 1e3});
    });
}

// One process: the main window, then the summary and an empty window of its size, in the given
// order; prints "opened <wall ms> <cpu ms> empty <wall ms> <cpu ms>".
int openOnce(int argc, char* argv[], bool summaryFirst) {
    QApplication app(argc, argv);
    LanguageChoice language(QCoreApplication::arguments());
    setUpProgram(language);
    QTemporaryDir folder;
    if (!writeProfiles(folder))
        return 1;
    MainWindow main{ProfileStore(folder.path())};
    QWidget empty(&main, Qt::Tool | Qt::FramelessWindowHint);
    empty.setFixedSize(PrizeSummaryWindow::windowSize());

    Opening summary, reference;
    const auto report = [&] {
        std::printf("opened %.3f %.3f empty %.3f %.3f\n", summary.wallMs, summary.cpuMs,
                    reference.wallMs, reference.cpuMs);
        std::fflush(stdout);
        app.quit();
    };
    const auto openSummary = [&](std::function<void()> next) {
        timeOpening(
            [&main] {
                main.openSummary();
                return static_cast<QWidget*>(main.summaryWindow());
            },
            [&summary, next](Opening opening) {
                summary = opening;
                next();
            });
    };
    const auto openEmpty = [&](std::function<void()> next) {
        timeOpening(
            [&empty] {
                empty.show();
                return &empty;
            },
            [&reference, next](Opening opening) {
                reference = opening;
                next();
            });
    };
    whenPainted(&main, [&] {
        if (summaryFirst)
            openSummary([&] { openEmpty(report); });
        else
            openEmpty([&] { openSummary(report); });
    });
    main.show();
    return app.exec();
}

// The median microseconds of `change`, applied kChanges times to the open window.
double medianMicroseconds(const std::function<void(int)>& change) {
    std::vector<double> times;
    for (int i = 0; i < kChanges; ++i) {
        QElapsedTimer timer;
        timer.start();
        change(i);
        times.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    return median(times);
}

void printRange(const char* what, std::vector<double> values, const char* unit) {
    std::sort(values.begin(), values.end());
    std::printf("  %s: median %.2f %s (%.2f to %.2f)\n", what, median(values), unit, values.front(),
                values.back());
}

} // namespace

int main(int argc, char* argv[]) {
    useOffscreenPlatform();
    if (argc == 3 && std::strcmp(argv[1], "--open-once") == 0)
        return openOnce(argc, argv, std::strcmp(argv[2], "summary-first") == 0);

    QApplication app(argc, argv);
    LanguageChoice language(QCoreApplication::arguments());
    setUpProgram(language);

    // The first opening, in fresh processes.
    std::vector<double> openedWall, openedCpu, emptyWall, emptyCpu;
    for (int run = 0; run < kOpenings; ++run) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--open-once"),
                       run % 2 ? QStringLiteral("empty-first") : QStringLiteral("summary-first")});
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return 1;
        // "opened <wall> <cpu> empty <wall> <cpu>"
        const QList<QByteArray> words = process.readAllStandardOutput().simplified().split(' ');
        if (words.size() != 6)
            return 1;
        openedWall.push_back(words[1].toDouble());
        openedCpu.push_back(words[2].toDouble());
        emptyWall.push_back(words[4].toDouble());
        emptyCpu.push_back(words[5].toDouble());
    }
    std::printf("first opening, from the command to the end of its first paint (%d processes)\n",
                kOpenings);
    printRange("prize summary window, wall", openedWall, "ms");
    printRange("prize summary window, processor", openedCpu, "ms");
    printRange("empty secondary window of its size, wall", emptyWall, "ms");
    printRange("empty secondary window of its size, processor", emptyCpu, "ms");
    std::printf("  ratio of the medians: %.2f wall, %.2f processor (goal: within one frame, "
                "16.7 ms)\n",
                median(openedWall) / median(emptyWall), median(openedCpu) / median(emptyCpu));

    // Following changes while open.
    QTemporaryDir folder;
    if (!writeProfiles(folder))
        return 1;
    MainWindow main{ProfileStore(folder.path())};
    main.show();
    main.openSummary();
    PrizeSummaryWindow* summary = main.summaryWindow();
    QEventLoop untilPainted;
    whenPainted(summary, [&untilPainted] { untilPainted.quit(); });
    untilPainted.exec();
    std::printf("while open (median of %d)\n", kChanges);
    const double typed = medianMicroseconds([&main](int i) {
        drawField(main, 6)->setText(i % 2 ? QStringLiteral("41") : QStringLiteral("40"));
    });
    std::printf("  a draw field typed: %.1f µs\n", typed);
    const double picked = medianMicroseconds([&main](int i) {
        main.session().setReadProfile(i % 2 ? QStringLiteral("ZE6") : QStringLiteral("Otro"));
    });
    std::printf("  the profile changed (five slots read from the file): %.1f µs\n", picked);
    const double repaint = medianMicroseconds([summary](int) { summary->repaint(); });
    std::printf("  the whole window repainted: %.1f µs\n", repaint);
    return 0;
}
