// The command line: `deved6 --check --all` on a profile of five saved tickets, from starting
// the process until it has ended, against the smallest program linked against the same Qt
// libraries (Core, Gui, Widgets) that reads the same file (minimal_core_linked), run in turns,
// many times; medians of the wall time, of the processor time (user and system) that the
// kernel counts for the child, which a loaded machine stretches far less than the wall time,
// and of the peak resident memory. Goal: at most 1.2 times the reference. Also shown, for
// scale: the same reference linked against Qt Core only (minimal_core). And, in process, the
// prize summary of the five slots (PrizeSummary), the work of the summary window: goal well
// under a millisecond.

#include "bench_support.h"
#include "check/PrizeSummary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

using namespace deved::bench;

extern char** environ;

namespace {

// Five slots of five lines, each slot with a winning line, and some mistyped fields.
const QByteArray kProfile = "[happio]\r\n=01 05 12 23 34 41 07\r\n"
                            "[teki1]\r\nA=01 05 12 23 34 41\r\nB=01 05 12 23 34 07\r\n"
                            "C=02 03 04 06 08 09\r\nD=01 44 12 12\r\nE=10 11 13 14 15 16\r\n"
                            "[teki2]\r\nA=01 05 12 40 42 43\r\nB=08 14 21 28 35 42\r\n"
                            "C=05 12 23 34 36 38\r\nD=17 18 19 20 22 24\r\nE=25 26 27 29 30 31\r\n"
                            "[teki3]\r\nA=01 02 03 04 05 06\r\nB=07 08 09 10 11 12\r\n"
                            "C=13 14 15 16 17 18\r\nD=19 20 21 22 23 24\r\nE=25 26 27 28 29 30\r\n"
                            "[teki4]\r\nA=31 32 33 34 35 36\r\nB=37 38 39 40 41 42\r\n"
                            "C=43 01 05 12 23 09\r\nD=5 1 12 23 34 41\r\nE=02 04 06 08 10 12\r\n"
                            "[teki5]\r\nA=03 06 09 12 15 18\r\nB=21 24 27 30 33 36\r\n"
                            "C=39 42 01 04 07 10\r\nD=13 16 19 22 25 28\r\nE=7 5 1 12 23 30\r\n";

struct ChildRun {
    double wallMs = 0;
    double processorMs = 0;
    long peakKb = 0;
    bool ok = false;
};

// Runs `program` until it ends, its output thrown away; the peak memory and the processor time
// are the kernel's account of the child (ru_maxrss in kB, ru_utime and ru_stime), so the
// program itself needs no report line.
ChildRun runToEnd(const QString& program, const QStringList& arguments) {
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> words{path};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ChildRun run;
    QElapsedTimer wall;
    wall.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            run.wallMs = double(wall.nsecsElapsed()) / 1e6;
            run.peakKb = usage.ru_maxrss;
            const auto ms = [](const timeval& t) {
                return double(t.tv_sec) * 1e3 + t.tv_usec / 1e3;
            };
            run.processorMs = ms(usage.ru_utime) + ms(usage.ru_stime);
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    if (!run.ok)
        std::fprintf(stderr, "%s did not run to its end\n", qPrintable(program));
    return run;
}

// The median time of one PrizeSummary of the profile's 25 lines, in microseconds.
double summaryMicroseconds() {
    std::array<QString, deved::kSummaryLines> lines;
    const QList<QByteArray> fileLines = kProfile.split('\n');
    std::size_t k = 0;
    for (const QByteArray& line : fileLines)
        if (line.size() > 2 && line[1] == '=' && k < lines.size())
            lines[k++] = QString::fromLatin1(line.mid(2).trimmed());
    const std::array<QString, deved::kDrawFields> draw{"01", "05", "12", "23", "34", "41", "07"};

    constexpr int kBatch = 1000;
    std::vector<double> perSummary;
    int tiers = 0; // used, so that the work cannot be left out
    for (int run = 0; run < 21; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kBatch; ++i)
            tiers += deved::PrizeSummary(lines, draw).winningLines();
        perSummary.push_back(double(timer.nsecsElapsed()) / 1e3 / kBatch);
    }
    if (tiers == 0)
        std::printf("(no winning line in the fixture)\n");
    return median(perSummary);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    constexpr int kRuns = 41;

    QTemporaryDir folder;
    QFile profile(folder.filePath(QStringLiteral("ZE6.ini")));
    if (!folder.isValid() || !profile.open(QIODevice::WriteOnly) || profile.write(kProfile) < 0)
        return 1;
    profile.close();

    const QString program = QStringLiteral(DEVED_PROGRAM);
    const QStringList checkArguments{QStringLiteral("--check"), QStringLiteral("--all"),
                                     QStringLiteral("--profile-dir"), folder.path()};
    const QString reference = QCoreApplication::applicationDirPath() + "/minimal_core";
    const QString linked = QCoreApplication::applicationDirPath() + "/minimal_core_linked";
    const QStringList referenceArguments{profile.fileName()};

    // One run of each first, so that all start with their libraries in the page cache.
    runToEnd(program, checkArguments);
    runToEnd(reference, referenceArguments);
    runToEnd(linked, referenceArguments);

    std::vector<double> programMs, programCpu, programKb, referenceMs, referenceCpu, referenceKb,
        linkedMs, linkedCpu, linkedKb;
    for (int run = 0; run < kRuns; ++run) {
        const ChildRun p = runToEnd(program, checkArguments);
        const ChildRun r = runToEnd(reference, referenceArguments);
        const ChildRun l = runToEnd(linked, referenceArguments);
        if (!p.ok || !r.ok || !l.ok)
            return 1;
        programMs.push_back(p.wallMs);
        programCpu.push_back(p.processorMs);
        programKb.push_back(double(p.peakKb));
        referenceMs.push_back(r.wallMs);
        referenceCpu.push_back(r.processorMs);
        referenceKb.push_back(double(r.peakKb));
        linkedMs.push_back(l.wallMs);
        linkedCpu.push_back(l.processorMs);
        linkedKb.push_back(double(l.peakKb));
    }

    // The reference is the program's own libraries' cost: the same Qt libraries, linked.
    const double timeRatio = median(programMs) / median(linkedMs);
    const double processorRatio = median(programCpu) / median(linkedCpu);
    const double memoryRatio = median(programKb) / median(linkedKb);
    const auto verdict = [](double ratio) { return ratio <= 1.2 ? "met" : "MISSED"; };
    std::printf("deved6 --check --all, from start to end, median of %d runs\n", kRuns);
    std::printf("  program:   %7.1f ms (processor %5.1f ms), peak resident %6.0f kB\n",
                median(programMs), median(programCpu), median(programKb));
    std::printf("  reference: %7.1f ms (processor %5.1f ms), peak resident %6.0f kB\n",
                median(linkedMs), median(linkedCpu), median(linkedKb));
    std::printf(
        "  ratio (goal: at most 1.20): time %.2f %s, processor time %.2f %s, memory %.2f %s\n",
        timeRatio, verdict(timeRatio), processorRatio, verdict(processorRatio), memoryRatio,
        verdict(memoryRatio));
    std::printf("  for scale, the reference linked against Qt Core only: %.1f ms (processor "
                "%.1f ms), peak resident %.0f kB\n",
                median(referenceMs), median(referenceCpu), median(referenceKb));
    std::printf("prize summary of five slots (PrizeSummary), median of 21 x 1000\n");
    std::printf("  %.1f µs (goal: well under 1000 µs)\n", summaryMicroseconds());
    return 0;
}
