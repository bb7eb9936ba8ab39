// How much processor time the celebration screen takes: CPU time per second of wall time while
// the star field is shown (about three seconds) and while it is hidden (about three seconds),
// printed as a percentage of one core. Run with QT_QPA_PLATFORM=offscreen.

#include "ui/celebration/Omedetou.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Load {
    double corePercent;
    int frames;
    double wallSeconds;
};

// Serves events for `ms` milliseconds and measures the process's CPU time meanwhile.
Load measure(deved::Omedetou& window, int ms) {
    int frames = 0;
    const auto counter =
        QObject::connect(window.animationTimer(), &QTimer::timeout, [&frames] { ++frames; });
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    const double cpuStart = processCpuSeconds();
    wall.start();
    loop.exec();
    const double cpu = processCpuSeconds() - cpuStart;
    const double wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    QObject::disconnect(counter);
    return {100.0 * cpu / wallSeconds, frames, wallSeconds};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    deved::Omedetou window;
    window.Show();

    // Let the first showing settle before measuring.
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();

    const Load shown = measure(window, 3000);
    window.hide();
    const Load hidden = measure(window, 3000);

    const QSize size = window.size() * window.devicePixelRatio();
    std::printf("celebration screen %dx%d device pixels, platform %s\n", size.width(),
                size.height(), qPrintable(QGuiApplication::platformName()));
    std::printf("shown:  %5.2f%% of one core (%d frames in %.2f s, %.1f frames/s)\n",
                shown.corePercent, shown.frames, shown.wallSeconds,
                shown.frames / shown.wallSeconds);
    std::printf("hidden: %5.2f%% of one core (%d frames in %.2f s)\n", hidden.corePercent,
                hidden.frames, hidden.wallSeconds);
    return 0;
}
