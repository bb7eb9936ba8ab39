// Speed of the profile store on big profile files: the save window's read of its 26 keys
// (readValues) and the save of one slot's five lines (writeValues), on a profile of a real
// size (under a kilobyte) and on files of 1 MB and 2 MB. Every call opens and reads the whole
// file, so the times should grow with the size. The real sections sit behind the filler, so that
// every look-up passes all of it. A save waits until its file is on the disk: its time is
// mostly the disk's.
//
// Then the worst files below the size cap that start-up must still read quickly: the reads
// the program makes before its window shows (the main window's five lines of slot 1 and the
// save window's 26 keys), on files of up to 4 MB shaped to make the reader work hardest.
//
// With an argument it is instead a part of the kill test, tools/kill-test.sh:
//   bench_store kill-init FOLDER    writes the first profile and a copy of it beside FOLDER
//   bench_store kill-saver FOLDER   saves one profile of FOLDER over and over until it is killed
//   bench_store kill-check FOLDER   checks the profile and the folder after a kill, then saves
//   bench_store kill-clean FOLDER   ages the temporary files left by kills, then saves once

#include "store/FileReplacement.h"
#include "store/IniDocument.h"
#include "store/ProfileStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utime.h>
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

// Files of at most the size cap that make the reader work hardest. Every key it looks for is
// missing, so each look-up passes all of its section.
QList<std::pair<const char*, QByteArray>> worstFiles() {
    constexpr qsizetype kCap = ProfileStore::kMaxFileBytes;
    const auto upToCap = [](QByteArray head, const QByteArray& unit) {
        return head + unit.repeated((kCap - head.size()) / unit.size());
    };
    QList<std::pair<const char*, QByteArray>> files;
    // Two million one-letter keys in the section of slot 1, read five times.
    files.append({"2 M keys in [teki1], LF", upToCap("[teki1]\n", "x\n")});
    files.append({"2 M keys in [teki1], CR", upToCap("[teki1]\r", "x\r")});
    // A million sections, each as long as "teki1": every look-up compares each name.
    files.append({"1 M sections [tekix]", upToCap({}, "[tekix]\n")});
    files.append({"2 M sections [x]", upToCap({}, "[x]\n")});
    // One line of the whole file: a value, blanks before a key, a header without "]".
    files.append({"one 4 MB value", upToCap("[teki1]\nA=", "x")});
    files.append({"one 4 MB run of blanks", upToCap("[teki1]\n", " ").chopped(4) + "A=01"});
    files.append({"one 4 MB unclosed header", upToCap("[", "x")});
    // Text saved as UTF-16, decoded and re-encoded before it is read.
    QByteArray utf16 = "\xFF\xFE";
    utf16 += QByteArray("[\0t\0e\0k\0i\0\x31\0]\0\n\0", 18);
    files.append({"UTF-16, 1 M keys", upToCap(utf16, QByteArray("x\0\n\0", 4))});
    return files;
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

// The kill test's profile: the save window's 26 keys, all naming one generation, behind some
// filler so that a save takes long enough to be killed half-way.
const QString kKillProfile = QStringLiteral("ZE6");

QList<ProfileEntry> generation(qint64 number) {
    QList<ProfileEntry> entries = saveWindowKeys();
    for (ProfileEntry& entry : entries)
        entry.value = QStringLiteral("%1 %2 %3").arg(number).arg(entry.section, entry.key);
    return entries;
}

// The generation the profile holds, or -1 when its 26 keys do not all name the same one.
qint64 generationOf(const ProfileStore& store) {
    QList<ProfileEntry> read = saveWindowKeys();
    store.readValues(kKillProfile, read);
    bool ok = false;
    const qint64 number = read.first().value.section(QLatin1Char(' '), 0, 0).toLongLong(&ok);
    if (!ok)
        return -1;
    const QList<ProfileEntry> expected = generation(number);
    for (qsizetype i = 0; i < read.size(); ++i)
        if (read[i].value != expected[i].value)
            return -1;
    return number;
}

QString initialCopy(const QString& folder) {
    return folder + QStringLiteral(".inicial");
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int killInit(const QString& folder) {
    QByteArray filler = "[relleno]\r\n";
    for (int key = 0; filler.size() < (256 << 10); ++key)
        filler += "clave" + QByteArray::number(key) + "=01 02 03 04 05 06 07 08 09 10\r\n";
    QDir().mkpath(folder);
    ProfileStore store(folder);
    QFile file(store.pathFor(kKillProfile));
    if (!file.open(QIODevice::WriteOnly) || file.write(filler) != filler.size())
        return 1;
    file.close();
    if (!store.writeValues(kKillProfile, generation(0)).ok)
        return 1;
    return QFile::copy(file.fileName(), initialCopy(folder)) ? 0 : 1;
}

int killSaver(const QString& folder) {
    ProfileStore store(folder);
    for (qint64 number = generationOf(store) + 1;; ++number) {
        const deved::ProfileWriteResult result =
            store.writeValues(kKillProfile, generation(number));
        if (!result.ok) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(result.error));
            return 1;
        }
    }
}

// The store's temporary files of `fileName` in `folder`.
int temporariesIn(const QString& folder, const QString& fileName) {
    int count = 0;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        count += deved::isTemporaryFileOf(name, fileName) ? 1 : 0;
    return count;
}

// One line, "ok GENERATION LOCKS TEMPORARIES AFTER": the generation the profile holds, the lock
// files and the temporary files found, and the temporary files left after the next save; or
// "FAIL why".
int killCheck(const QString& folder) {
    ProfileStore store(folder);
    const QString path = store.pathFor(kKillProfile);
    const QString fileName = QFileInfo(path).fileName();
    const qint64 number = generationOf(store);
    if (number < 0) {
        std::printf("FAIL mixed keys\n");
        return 1;
    }
    // Every byte is what one whole save of that generation gives: never cut short or mixed.
    deved::IniDocument expected(fileBytes(initialCopy(folder)));
    for (const ProfileEntry& entry : generation(number))
        expected.setValue(entry.section, entry.key, entry.value);
    if (fileBytes(path) != expected.toBytes()) {
        std::printf("FAIL bytes of generation %lld\n", static_cast<long long>(number));
        return 1;
    }
    int locks = 0;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (name == fileName + QStringLiteral(".lock")) {
            ++locks;
        } else if (name != fileName && !deved::isTemporaryFileOf(name, fileName)) {
            std::printf("FAIL stray file %s\n", qPrintable(name));
            return 1;
        }
    }
    const int temporaries = temporariesIn(folder, fileName);
    // A lock left by the kill must not hold up the next save: one try, no waiting.
    store.setLockWaitMs(0);
    const deved::ProfileWriteResult saved = store.writeValues(kKillProfile, generation(number + 1));
    if (!saved.ok) {
        std::printf("FAIL next save: %s\n", qPrintable(saved.error));
        return 1;
    }
    std::printf("ok %lld %d %d %d\n", static_cast<long long>(number), locks, temporaries,
                temporariesIn(folder, fileName));
    return 0;
}

// Ages every temporary file past the store's limit, saves once, and prints how many remain.
int killClean(const QString& folder) {
    ProfileStore store(folder);
    const QString fileName = QFileInfo(store.pathFor(kKillProfile)).fileName();
    const utimbuf old{std::time(nullptr) - 3600, std::time(nullptr) - 3600};
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (deved::isTemporaryFileOf(name, fileName))
            utime(QFile::encodeName(QDir(folder).filePath(name)).constData(), &old);
    if (!store.writeValues(kKillProfile, generation(generationOf(store) + 1)).ok)
        return 1;
    std::printf("%d\n", temporariesIn(folder, fileName));
    return 0;
}

int runBenchmark() {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    ProfileStore store(dir.path());
    const QString profile = QStringLiteral("ZE6");
    constexpr int kRuns = 201;

    std::printf("profile store, median of %d runs\n", kRuns);
    for (const int megabytes : {0, 1, 2}) {
        QFile file(store.pathFor(profile));
        const QByteArray bytes = profileOfSize(qsizetype(megabytes) << 20);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        file.close();

        QList<ProfileEntry> read = saveWindowKeys();
        const double readMs = medianMs(kRuns, [&](int) { store.readValues(profile, read); });
        if (read.last().value != QStringLiteral("01 02 03 04 05 06")) {
            std::fprintf(stderr, "readValues read a wrong value\n");
            return 1;
        }

        bool allSaved = true;
        const double writeMs = medianMs(kRuns, [&](int run) {
            QList<ProfileEntry> slot;
            for (const char* key : {"A", "B", "C", "D", "E"})
                slot.append({QStringLiteral("teki3"), QString::fromLatin1(key),
                             QStringLiteral("%1 02 03 04 05 06")
                                 .arg(run % 43 + 1, 2, 10, QLatin1Char('0'))});
            allSaved = store.writeValues(profile, slot).ok && allSaved;
        });
        if (!allSaved) {
            std::fprintf(stderr, "writeValues failed\n");
            return 1;
        }

        std::printf("%s file (%7lld bytes): readValues 26 keys %7.3f ms, "
                    "writeValues 5 keys %7.3f ms\n",
                    megabytes == 0   ? "real"
                    : megabytes == 1 ? "1 MB"
                                     : "2 MB",
                    static_cast<long long>(bytes.size()), readMs, writeMs);
    }

    // Start-up reads slot 1 for the main window and the 26 keys for the save window.
    constexpr int kWorstRuns = 11;
    std::printf("\nworst files up to the %lld-byte cap: start-up's reads (5 + 26 keys), "
                "median of %d runs\n",
                static_cast<long long>(ProfileStore::kMaxFileBytes), kWorstRuns);
    double worstMs = 0;
    for (const auto& [name, bytes] : worstFiles()) {
        QFile file(store.pathFor(profile));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        file.close();
        bool skipped = false;
        const double ms = medianMs(kWorstRuns, [&](int) {
            QList<ProfileEntry> slot;
            for (const char* key : {"A", "B", "C", "D", "E"})
                slot.append({QStringLiteral("teki1"), QString::fromLatin1(key), {}});
            QList<ProfileEntry> all = saveWindowKeys();
            skipped = store.readValues(profile, slot).tooLarge || skipped;
            skipped = store.readValues(profile, all).tooLarge || skipped;
        });
        if (skipped) {
            std::fprintf(stderr, "%s: not read\n", name);
            return 1;
        }
        worstMs = std::max(worstMs, ms);
        std::printf("%-26s (%7lld bytes): %8.2f ms\n", name, static_cast<long long>(bytes.size()),
                    ms);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("worst: %.2f ms; peak resident memory of the whole run %.1f MB\n", worstMs,
                double(usage.ru_maxrss) / 1024);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return runBenchmark();
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (mode == QStringLiteral("kill-init"))
        return killInit(folder);
    if (mode == QStringLiteral("kill-saver"))
        return killSaver(folder);
    if (mode == QStringLiteral("kill-check"))
        return killCheck(folder);
    if (mode == QStringLiteral("kill-clean"))
        return killClean(folder);
    std::fprintf(stderr, "unknown mode %s\n", argv[1]);
    return 2;
}
