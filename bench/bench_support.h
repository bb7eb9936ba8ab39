#pragma once

// Helpers shared by the benchmarks: the probe side (a program that reports when its window is
// painted and how much memory it took) and the driver side (running a probe as a child process
// and taking medians). Header-only, so that the reference program stays free of the program's
// libraries.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace deved::bench {

// The benchmarks measure on Qt's offscreen platform, which needs no display and no window
// manager, unless QT_QPA_PLATFORM asks for another. Call before creating the application.
inline void useOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// --- Probe side ------------------------------------------------------------------------------

// The peak resident memory of this process so far, in kB ("VmHWM" of /proc/self/status).
inline long peakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The processor time this process has used, in seconds.
inline double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Calls `then` once, right after the first paint of `window` and of all its children. Qt
// paints a whole window in one pass when it handles the window's first paint event, so a call
// queued behind that event runs when the pass (and the flush to the screen) is over.
inline void whenPainted(QWidget* window, std::function<void()> then) {
    class FirstPaint : public QObject {
    public:
        explicit FirstPaint(std::function<void()> then) : then_(std::move(then)) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] {
                    then_();
                    deleteLater();
                });
            }
            return false;
        }

    private:
        std::function<void()> then_;
    };
    window->installEventFilter(new FirstPaint(std::move(then)));
}

// The line a probe prints for its driver: the time since its main() began and the peak memory.
inline void printProbeReport(std::chrono::steady_clock::time_point mainStarted) {
    const std::chrono::duration<double, std::milli> sinceMain =
        std::chrono::steady_clock::now() - mainStarted;
    std::printf("painted %.3f ms, peak resident %ld kB\n", sinceMain.count(), peakResidentKb());
    std::fflush(stdout);
}

// --- Driver side -----------------------------------------------------------------------------

inline double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// What one run of a probe reported.
struct ProbeRun {
    double wallMs = 0;      // from starting the process until its report line arrived
    double sinceMainMs = 0; // the part of it from the probe's main() on
    long peakKb = 0;        // the probe's peak resident memory when it reported
    bool ok = false;
};

// Starts `program` with `arguments`, waits for its report line and lets it finish. The wall time
// counts process creation, loading the libraries and everything up to the report.
inline ProbeRun runProbe(const QString& program, const QStringList& arguments) {
    ProbeRun run;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer wall;
    wall.start();
    process.start(program, arguments);
    while (!process.canReadLine() && process.waitForReadyRead(30000)) {
    }
    run.wallMs = double(wall.nsecsElapsed()) / 1e6;
    const QByteArray line = process.readLine();
    process.waitForFinished(30000);
    // "painted <ms> ms, peak resident <kB> kB"
    const QList<QByteArray> words = line.simplified().split(' ');
    if (words.size() == 7 && words[0] == "painted") {
        run.sinceMainMs = words[1].toDouble();
        run.peakKb = words[5].toLong();
        run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    if (!run.ok)
        std::fprintf(stderr, "%s did not report (%s)\n", qPrintable(program), line.constData());
    return run;
}

// The windows besides the main one that bench_program_probe opens when named on its command
// line, in the order in which "all-windows" opens them.
inline constexpr const char* kProbeWindows[] = {"ticket", "draw", "save", "celebration"};

// The two probes, built beside the drivers: the program under test and the reference.
inline QString programProbe() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/bench_program_probe");
}
inline QString referenceProbe() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/minimal_window");
}

} // namespace deved::bench
