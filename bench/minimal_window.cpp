// The reference of the start-up and memory benchmarks: the smallest Qt Widgets program, one empty
// window of the main window's size. When the window has been painted it prints the same report
// line as the program's probe (bench_program_probe) and ends.

#include "bench_support.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    QWidget window;
    // The size of the main window (10080 x 7305 twips at 15 twips per pixel), so that both
    // programs pay the same for their window's backing store.
    window.resize(672, 487);
    window.setWindowTitle(QStringLiteral("minimal"));
    deved::bench::whenPainted(&window, [&sinceMain] {
        deved::bench::printProbeReport(sinceMain);
        QCoreApplication::quit();
    });
    window.show();
    return QApplication::exec();
}
