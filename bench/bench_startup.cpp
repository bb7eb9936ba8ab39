// Start-up time: from starting the process until the main window has been shown and painted,
// for the program (bench_program_probe) and for the smallest Qt Widgets program
// (minimal_window), both built beside this driver. The two run in turns, many times, and the
// medians are compared, so that a busy machine slows both alike. Goal: at most 1.5 times the
// reference. Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "bench_support.h"

#include <QCoreApplication>

using namespace deved::bench;

int main(int argc, char* argv[]) {
    useOffscreenPlatform(); // for the probes, which inherit the environment
    QCoreApplication app(argc, argv);
    constexpr int kRuns = 21;

    // One run of each first, so that both start with their libraries in the page cache.
    runProbe(programProbe(), {QStringLiteral("startup")});
    runProbe(referenceProbe(), {});

    std::vector<double> programMs, programMainMs, referenceMs, referenceMainMs;
    for (int run = 0; run < kRuns; ++run) {
        const ProbeRun p = runProbe(programProbe(), {QStringLiteral("startup")});
        const ProbeRun r = runProbe(referenceProbe(), {});
        if (!p.ok || !r.ok)
            return 1;
        programMs.push_back(p.wallMs);
        programMainMs.push_back(p.sinceMainMs);
        referenceMs.push_back(r.wallMs);
        referenceMainMs.push_back(r.sinceMainMs);
    }

    const double ratio = median(programMs) / median(referenceMs);
    std::printf("start-up until the main window is painted, median of %d runs\n", kRuns);
    std::printf("  program:   %7.1f ms (%7.1f ms of it from main() on)\n", median(programMs),
                median(programMainMs));
    std::printf("  reference: %7.1f ms (%7.1f ms of it from main() on)\n", median(referenceMs),
                median(referenceMainMs));
    std::printf("  ratio:     %7.2f (goal: at most 1.50) %s\n", ratio,
                ratio <= 1.5 ? "met" : "MISSED");
    return 0;
}
