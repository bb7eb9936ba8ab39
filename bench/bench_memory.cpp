// Peak resident memory once every window has been opened (main window, save window, both
// mark-sheet views, celebration), for the program (bench_program_probe all-windows), against
// the smallest Qt Widgets program with a label in each of the main window's fonts and four more
// empty windows of the sizes of the program's other windows ("minimal_window windows"): what any
// program pays that shows this design's text in five windows. Medians of runs in turns. Goal: at
// most 1.3 times that. Also shown, for scale: the reference with one empty window and with the
// fonts only, and what each other window adds to the main window when it is the only one opened.
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "bench_support.h"

#include <QCoreApplication>

using namespace deved::bench;

int main(int argc, char* argv[]) {
    useOffscreenPlatform(); // for the probes, which inherit the environment
    QCoreApplication app(argc, argv);
    constexpr int kRuns = 5;

    std::vector<double> programKb, mainOnlyKb, referenceKb, fontsKb, windowsKb;
    for (int run = 0; run < kRuns; ++run) {
        const ProbeRun all = runProbe(programProbe(), {QStringLiteral("all-windows")});
        const ProbeRun main = runProbe(programProbe(), {QStringLiteral("startup")});
        const ProbeRun r = runProbe(referenceProbe(), {});
        const ProbeRun f = runProbe(referenceProbe(), {QStringLiteral("fonts")});
        const ProbeRun w = runProbe(referenceProbe(), {QStringLiteral("windows")});
        if (!all.ok || !main.ok || !r.ok || !f.ok || !w.ok)
            return 1;
        programKb.push_back(double(all.peakKb));
        mainOnlyKb.push_back(double(main.peakKb));
        referenceKb.push_back(double(r.peakKb));
        fontsKb.push_back(double(f.peakKb));
        windowsKb.push_back(double(w.peakKb));
    }

    const double ratio = median(programKb) / median(windowsKb);
    std::printf("peak resident memory, median of %d runs\n", kRuns);
    std::printf("  program, every window opened: %8.0f kB\n", median(programKb));
    std::printf("  program, main window only:    %8.0f kB\n", median(mainOnlyKb));
    std::printf("  five empty windows with a label in each of the main window's fonts: %.0f kB\n",
                median(windowsKb));
    std::printf("  ratio:                        %8.2f (goal: at most 1.30) %s\n", ratio,
                ratio <= 1.3 ? "met" : "MISSED");
    std::printf("  for scale, one empty window: %.0f kB (the program %.2f of it), with the fonts: "
                "%.0f kB (%.2f)\n",
                median(referenceKb), median(programKb) / median(referenceKb), median(fontsKb),
                median(fontsKb) / median(referenceKb));

    std::printf("added to the main window by one other window opened alone, median of %d runs\n",
                kRuns);
    for (const char* window : kProbeWindows) {
        std::vector<double> windowKb;
        for (int run = 0; run < kRuns; ++run) {
            const ProbeRun alone = runProbe(programProbe(), {QString::fromLatin1(window)});
            if (!alone.ok)
                return 1;
            windowKb.push_back(double(alone.peakKb));
        }
        std::printf("  %-12s %8.0f kB\n", window, median(windowKb) - median(mainOnlyKb));
    }
    return 0;
}
