// The program under test of the start-up and memory benchmarks, started as a child process by
// bench_startup and bench_memory. It starts like src/app/main.cpp, with the profile folder in a
// temporary folder, and prints one report line (time since main(), peak resident memory):
//
//   bench_program_probe startup      reports when the main window has been painted, then ends;
//   bench_program_probe all-windows  also opens the save window, both mark-sheet views and the
//                                    celebration, lets them paint, then reports and ends.

#include "bench_support.h"

#include "store/ProfileStore.h"
#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/Omedetou.h"
#include "ui/ProgramSetup.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstring>

namespace {

// A click on an entry of the options menu, as the user makes it: Form1 acts on the release.
void clickMenuEntry(deved::Form1& window, int index) {
    QLabel* entry = window.menuEntry(index);
    const QPointF inside(entry->width() / 2.0, entry->height() / 2.0);
    const QPointF global = entry->mapToGlobal(inside);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, inside, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(entry, &event);
    }
}

// Opens every other window the way the program does: the menu entries of both views and of
// the save window, and a line with six hits for the celebration.
bool openEveryWindow(deved::Form1& window) {
    constexpr int kTicketView = 3;
    constexpr int kDrawView = 4;
    constexpr int kSaveWindow = 5;
    for (const int entry : {kTicketView, kDrawView, kSaveWindow})
        clickMenuEntry(window, entry);
    window.Label3(1)->setText(QStringLiteral("6"));
    for (int tick = 0; tick < 3 && !window.omedetou(); ++tick)
        window.Timer6_Timer();
    return window.form3() && window.form4() && window.form2()->isVisible() && window.omedetou();
}

} // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    const bool allWindows = argc > 1 && std::strcmp(argv[1], "all-windows") == 0;

    // Starts as src/app/main.cpp does.
    QApplication app(argc, argv);
    QTranslator spanish;
    deved::setUpProgram(spanish);

    QTemporaryDir profiles;
    deved::Form1 window{deved::ProfileStore(profiles.path())};

    deved::bench::whenPainted(&window, [&] {
        if (!allWindows) {
            deved::bench::printProbeReport(sinceMain);
            QCoreApplication::quit();
            return;
        }
        if (!openEveryWindow(window)) {
            std::fprintf(stderr, "not every window opened\n");
            QCoreApplication::exit(1);
            return;
        }
        // Time for every window to paint and for the celebration to run a few frames.
        QTimer::singleShot(1000, [&] {
            deved::bench::printProbeReport(sinceMain);
            QCoreApplication::quit();
        });
    });
    window.show();
    return QApplication::exec();
}
