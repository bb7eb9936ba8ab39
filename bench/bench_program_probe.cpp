// The program under test of the start-up and memory benchmarks, started as a child process by
// bench_startup and bench_memory. It starts as the program does (src/app/WindowStart.cpp), with
// the profile folder in a temporary folder, and prints one report line (time since main(), peak
// resident memory):
//
//   bench_program_probe startup      reports when the main window has been painted, then ends;
//   bench_program_probe all-windows  also opens the save window, both mark-sheet views and the
//                                    celebration, lets them paint, then reports and ends;
//   bench_program_probe WINDOW...    the same with only the windows named: ticket (the ticket
//                                    view), draw (the draw view), save, celebration.

#include "bench_support.h"

#include "app/LanguageChoice.h"
#include "app/ProgramSetup.h"
#include "store/ProfileStore.h"
#include "ui/celebration/CelebrationWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowControls.h"
#include "ui/main/OptionsMenu.h"
#include "ui/save/SaveWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

using namespace deved::testing;

namespace {

// A click on an entry of the options menu, as the user makes it: MainWindow acts on the release.
void clickMenuEntry(deved::MainWindow& window, int index) {
    QLabel* entry = window.optionsMenu()->entry(index);
    const QPointF inside(entry->width() / 2.0, entry->height() / 2.0);
    const QPointF global = entry->mapToGlobal(inside);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, inside, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(entry, &event);
    }
}

// Opens one of deved::bench::kProbeWindows the way the program does: the menu entries of both views
// and of the save window, and a line with six hits for the celebration.
bool openWindow(deved::MainWindow& window, std::string_view name) {
    constexpr int kTicketView = 3;
    constexpr int kDrawView = 4;
    constexpr int kSaveWindow = 5;
    if (name == "ticket") {
        clickMenuEntry(window, kTicketView);
        return window.ticketSheet();
    }
    if (name == "draw") {
        clickMenuEntry(window, kDrawView);
        return window.drawSheet();
    }
    if (name == "save") {
        clickMenuEntry(window, kSaveWindow);
        return window.saveWindow()->isVisible();
    }
    if (name == "celebration") {
        // Line A holds the draw: a whole run, then the highlight tick that celebrates.
        deved::VerificationRun& run = window.run();
        for (int k = 1; k <= 6; ++k) {
            drawField(window, k)->setText(QString::number(10 + k));
            ticketField(window, k)->setText(QString::number(10 + k));
        }
        run.start();
        while (run.isScanning())
            run.scanTick();
        while (run.isCounting())
            run.countTick();
        for (int tick = 0; tick < 3 && !window.celebration(); ++tick)
            run.highlightTick();
        return window.celebration();
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    const auto mainStarted = std::chrono::steady_clock::now();
    std::vector<std::string_view> windows;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "all-windows") == 0)
            windows.insert(windows.end(), std::begin(deved::bench::kProbeWindows),
                           std::end(deved::bench::kProbeWindows));
        else if (std::strcmp(argv[i], "startup") != 0)
            windows.emplace_back(argv[i]);
    }

    // From here on as src/app/WindowStart.cpp.
    QApplication app(argc, argv);
    deved::LanguageChoice language(QCoreApplication::arguments());
    deved::setUpProgram(language);

    QTemporaryDir profiles;
    deved::MainWindow window{deved::ProfileStore(profiles.path())};

    deved::bench::whenPainted(&window, [&] {
        if (windows.empty()) {
            deved::bench::printProbeReport(mainStarted);
            QCoreApplication::quit();
            return;
        }
        for (const std::string_view name : windows) {
            if (!openWindow(window, name)) {
                std::fprintf(stderr, "window %s did not open\n", std::string(name).c_str());
                QCoreApplication::exit(1);
                return;
            }
        }
        // Time for every window to paint and for the celebration to run a few frames.
        QTimer::singleShot(1000, [&] {
            deved::bench::printProbeReport(mainStarted);
            QCoreApplication::quit();
        });
    });
    window.show();
    return QApplication::exec();
}
