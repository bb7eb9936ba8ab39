// Start-up time: from starting the process until the main window has been shown and painted,
// for the program (bench_program_probe) and for the smallest Qt Widgets program
// (minimal_window), both built beside this driver. The two run in turns, many times, and the
// medians are compared, so that a busy machine slows both alike. The goal is against the same
// empty window with a label in each of the main window's fonts ("minimal_window fonts"), which is
// what showing this design's text costs any program: at most 1.5 times that. Runs on Qt's
// offscreen platform unless QT_QPA_PLATFORM says otherwise.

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
    runProbe(referenceProbe(), {QStringLiteral("fonts")});

    std::vector<double> programMs, programMainMs, referenceMs, referenceMainMs, fontsMs,
        fontsMainMs;
    for (int run = 0; run < kRuns; ++run) {
        const ProbeRun p = runProbe(programProbe(), {QStringLiteral("startup")});
        const ProbeRun r = runProbe(referenceProbe(), {});
        const ProbeRun f = runProbe(referenceProbe(), {QStringLiteral("fonts")});
        if (!p.ok || !r.ok || !f.ok)
            return 1;
        programMs.push_back(p.wallMs);
        programMainMs.push_back(p.sinceMainMs);
        referenceMs.push_back(r.wallMs);
        referenceMainMs.push_back(r.sinceMainMs);
        fontsMs.push_back(f.wallMs);
        fontsMainMs.push_back(f.sinceMainMs);
    }

    const double ratio = median(programMs) / median(fontsMs);
    std::printf("start-up until the main window is painted, median of %d runs\n", kRuns);
    std::printf("  program:   %7.1f ms (%7.1f ms of it from main() on)\n", median(programMs),
                median(programMainMs));
    std::printf("  the empty window with a label in each of the main window's fonts:\n");
    std::printf("             %7.1f ms (%7.1f ms of it from main() on)\n", median(fontsMs),
                median(fontsMainMs));
    std::printf("  ratio:     %7.2f (goal: at most 1.50) %s\n", ratio,
                ratio <= 1.5 ? "met" : "MISSED");
    std::printf("  for scale, the empty window alone: %.1f ms (%.1f ms of it from main() on);\n",
                median(referenceMs), median(referenceMainMs));
    std::printf("             the program against it: %.2f, the fonts window %.2f\n",
                median(programMs) / median(referenceMs), median(fontsMs) / median(referenceMs));
    return 0;
}
