// The executable of bench_program_probe: the program's own main() (src/app/main.cpp) with the
// probe's window side (bench_program_probe.cpp, built as a module as the program's windows are)
// in place of deved6-window.so, so that the benchmarks time the same steps: fontconfig set up
// while the module loads Qt Gui and Qt Widgets and builds the application object, then the
// window.

#include "app/FontConfigWarmUp.h"
#include "app/WindowModule.h"

#include <chrono>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    const auto mainStarted = std::chrono::steady_clock::now();
    deved::FontConfigWarmUp fonts;
    const deved::WindowModule windows = deved::WindowModule::fromFile(
        std::filesystem::path(argv[0]).parent_path() / "bench_program_probe_window.so");

    // The window side learns when main() began from its first argument.
    std::string started = std::to_string(mainStarted.time_since_epoch().count());
    std::vector<char*> arguments{argv[0], started.data()};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    return windows.run(int(arguments.size()) - 1, arguments.data(), fonts);
}
