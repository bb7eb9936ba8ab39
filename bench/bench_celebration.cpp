// How much processor time the celebration screen takes: CPU time per second of wall time while
// the star field is shown (about three seconds) and while it is hidden (about three seconds),
// printed as a percentage of one core.
//
//   bench_celebration                  on Qt's offscreen platform: measures on screens of
//                                      800 x 800 (the platform's own), 1920 x 1080 and
//                                      3840 x 2160, each in a child process; on any other
//                                      platform (QT_QPA_PLATFORM=xcb under xvfb-run, say):
//                                      measures on the screen there is;
//   bench_celebration --screen WxH     measures on an offscreen screen of W x H pixels.

#include "bench_support.h"

#include "ui/celebration/CelebrationWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

struct Load {
    double corePercent;
    int frames;
    double wallSeconds;
};

// Serves events for `ms` milliseconds and measures the process's CPU time meanwhile.
Load measure(deved::CelebrationWindow& window, int ms) {
    int frames = 0;
    const auto counter =
        QObject::connect(window.animationTimer(), &QTimer::timeout, [&frames] { ++frames; });
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    const double cpuStart = deved::bench::processCpuSeconds();
    wall.start();
    loop.exec();
    const double cpu = deved::bench::processCpuSeconds() - cpuStart;
    const double wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    QObject::disconnect(counter);
    return {100.0 * cpu / wallSeconds, frames, wallSeconds};
}

int measureOnThisScreen(int argc, char* argv[]) {
    QApplication app(argc, argv);
    deved::CelebrationWindow window;
    window.showFullScreenInFront();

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
    std::printf("shown:  %5.2f%% of one core (%d frames in %.2f s, %.1f frames/s; goal at most "
                "5%%: %s)\n",
                shown.corePercent, shown.frames, shown.wallSeconds,
                shown.frames / shown.wallSeconds, shown.corePercent <= 5 ? "met" : "MISSED");
    std::printf("hidden: %5.2f%% of one core (%d frames in %.2f s; goal under 0.5%%: %s)\n",
                hidden.corePercent, hidden.frames, hidden.wallSeconds,
                hidden.corePercent < 0.5 ? "met" : "MISSED");
    return 0;
}

// The offscreen platform with one screen of `size` ("WxH") pixels at 96 dots per inch, described
// in a file in `scratch`.
bool useOffscreenScreen(const char* size, const QTemporaryDir& scratch) {
    int width = 0;
    int height = 0;
    if (std::sscanf(size, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
        return false;
    const QString config = scratch.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": %1,
        "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "--screen") == 0) {
        QTemporaryDir scratch;
        if (!useOffscreenScreen(argv[2], scratch)) {
            std::fprintf(stderr, "usage: bench_celebration [--screen WIDTHxHEIGHT]\n");
            return 2;
        }
        return measureOnThisScreen(1, argv);
    }
    deved::bench::useOffscreenPlatform();
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return measureOnThisScreen(argc, argv);

    // The cost must not grow with the screen: the same stars on three screen sizes.
    QCoreApplication app(argc, argv);
    for (const char* size : {"800x800", "1920x1080", "3840x2160"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--screen"), QString::fromLatin1(size)});
        if (!child.waitForFinished(60000) || child.exitCode() != 0)
            return 1;
    }
    return 0;
}
