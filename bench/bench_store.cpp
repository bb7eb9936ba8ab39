// Speed of the profile store on big profile files: the save window's read of its 26 keys
// (LeeVarios) and the save of one slot's five lines (EscribeVarios), on files of 1 MB and
// 2 MB. Every call opens and parses the whole file, so the times should grow with the size.
//
// The real sections sit behind the filler, so that every look-up passes all of it.

#include "store/ProfileStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using deved::ProfileEntry;
using deved::ProfileStore;

namespace {

QByteArray profileOfSize(qsizetype bytes) {
    QByteArray file = "; perfil de prueba de velocidad\r\n[happio]\r\n=01 02 03 04 05 06 07\r\n";
    for (int section = 0; file.size() < bytes; ++section) {
        file += "[relleno" + QByteArray::number(section) + "]\r\n";
        for (int key = 0; key < 8; ++key)
            file += "clave" + QByteArray::number(key) + "=01 02 03 04 05 06 07 08 09 10\r\n";
    }
    for (int slot = 1; slot <= 5; ++slot) {
        file += "[teki" + QByteArray::number(slot) + "]\r\n";
        for (const char* key : {"A", "B", "C", "D", "E"})
            file += QByteArray(key) + "=01 02 03 04 05 06\r\n";
    }
    return file;
}

QList<ProfileEntry> saveWindowKeys() {
    QList<ProfileEntry> entries{{QStringLiteral("happio"), QStringLiteral(" "), {}}};
    for (int slot = 1; slot <= 5; ++slot)
        for (const char* key : {"A", "B", "C", "D", "E"})
            entries.append({QStringLiteral("teki%1").arg(slot), QString::fromLatin1(key), {}});
    return entries;
}

// The median time of `runs` calls, in milliseconds.
double medianMs(int runs, const std::function<void(int)>& call) {
    std::vector<double> times;
    times.reserve(runs);
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        call(run);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    ProfileStore store(dir.path());
    const QString profile = QStringLiteral("ZE6");
    constexpr int kRuns = 201;

    std::printf("profile store, median of %d runs\n", kRuns);
    for (const int megabytes : {1, 2}) {
        QFile file(store.pathFor(profile));
        const QByteArray bytes = profileOfSize(qsizetype(megabytes) << 20);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        file.close();

        QList<ProfileEntry> read = saveWindowKeys();
        const double readMs = medianMs(kRuns, [&](int) { store.LeeVarios(profile, read); });
        if (read.last().value != QStringLiteral("01 02 03 04 05 06")) {
            std::fprintf(stderr, "LeeVarios read a wrong value\n");
            return 1;
        }

        bool allSaved = true;
        const double writeMs = medianMs(kRuns, [&](int run) {
            QList<ProfileEntry> slot;
            for (const char* key : {"A", "B", "C", "D", "E"})
                slot.append({QStringLiteral("teki3"), QString::fromLatin1(key),
                             QStringLiteral("%1 02 03 04 05 06")
                                 .arg(run % 43 + 1, 2, 10, QLatin1Char('0'))});
            allSaved = store.EscribeVarios(profile, slot).ok && allSaved;
        });
        if (!allSaved) {
            std::fprintf(stderr, "EscribeVarios failed\n");
            return 1;
        }

        std::printf("%d MB file (%lld bytes): LeeVarios 26 keys %7.3f ms, "
                    "EscribeVarios 5 keys %7.3f ms\n",
                    megabytes, static_cast<long long>(bytes.size()), readMs, writeMs);
    }
    return 0;
}
