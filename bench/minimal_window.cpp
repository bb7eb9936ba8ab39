// The reference of the start-up and memory benchmarks: the smallest Qt Widgets program, one empty
// window of the main window's size. When the window has been painted it prints the same report
// line as the program's probe (bench_program_probe) and ends.
//
//   minimal_window         the empty window;
//   minimal_window fonts   the same window with one short label in each of the fonts the main
//                          window shows: what any program pays that shows this design's text;
//   minimal_window windows the fonts window, then four more empty windows of the sizes of the
//                          program's other windows (the save window, both views, the full-screen
//                          celebration), which it reports on a second later, as the program's probe
//                          does: what any program pays that shows this design's five windows.

#include "bench_support.h"

#include <QApplication>
#include <QLabel>

#include <cstring>

namespace {

// The main window's fonts (family, weight, pixel size), as it loads them.
struct FontUse {
    const char* family;
    QFont::Weight weight;
    int pixels;
};
constexpr FontUse kMainWindowFonts[] = {
    {"Liberation Sans", QFont::Normal, 11},  {"Liberation Sans", QFont::Bold, 11},
    {"Liberation Sans", QFont::Bold, 13},    {"Liberation Sans", QFont::Normal, 16},
    {"Liberation Sans", QFont::Bold, 16},    {"Liberation Sans", QFont::Bold, 18},
    {"Liberation Sans", QFont::Bold, 24},    {"Liberation Sans", QFont::Bold, 32},
    {"Liberation Serif", QFont::Normal, 19}, {"Liberation Serif", QFont::Bold, 24},
    {"Liberation Serif", QFont::Bold, 60},
};

// The program's other windows, in pixels (their sizes in twips / 15); 0 x 0 for full screen.
constexpr QSize kOtherWindows[] = {{707, 435}, {219, 423}, {368, 390}, {0, 0}};

} // namespace

int main(int argc, char* argv[]) {
    const auto mainStarted = std::chrono::steady_clock::now();
    const bool withWindows = argc > 1 && std::strcmp(argv[1], "windows") == 0;
    const bool withFonts = withWindows || (argc > 1 && std::strcmp(argv[1], "fonts") == 0);
    QApplication app(argc, argv);
    QWidget window;
    // The size of the main window (10080 x 7305 twips at 15 twips per pixel), so that both
    // programs pay the same for their window's backing store.
    window.resize(672, 487);
    window.setWindowTitle(QStringLiteral("minimal"));
    if (withFonts) {
        int top = 0;
        for (const FontUse& use : kMainWindowFonts) {
            auto* label = new QLabel(QStringLiteral("Busc 0123"), &window);
            QFont font{QString::fromLatin1(use.family)};
            font.setStyleHint(std::strstr(use.family, "Serif") ? QFont::Serif : QFont::SansSerif);
            font.setWeight(use.weight);
            font.setPixelSize(use.pixels);
            label->setFont(font);
            label->move(8, top);
            top += use.pixels + 8;
        }
    }
    deved::bench::whenPainted(&window, [&] {
        if (!withWindows) {
            deved::bench::printProbeReport(mainStarted);
            QCoreApplication::quit();
            return;
        }
        for (const QSize size : kOtherWindows) {
            auto* other = new QWidget(&window, Qt::Tool | Qt::FramelessWindowHint);
            if (size.isEmpty()) {
                other->showFullScreen();
            } else {
                other->resize(size);
                other->show();
            }
        }
        QTimer::singleShot(1000, [&] {
            deved::bench::printProbeReport(mainStarted);
            QCoreApplication::quit();
        });
    });
    window.show();
    return QApplication::exec();
}
