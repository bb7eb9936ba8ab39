#include "app/CommandLine.h"
#include "app/CommandOutput.h"
#include "app/WindowStart.h"

#include <csignal>

int main(int argc, char* argv[]) {
    deved::CommandOutput::holdStandardDescriptors();
    // Past a file-size limit (ulimit -f) a write then fails with EFBIG, which a save and the
    // command line's output report, instead of the signal ending the program half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    // Decided before any application object exists: the command line creates a
    // QCoreApplication only, so that a check needs no display.
    if (!deved::CommandLine::isForWindow(argc, argv))
        return deved::CommandLine::run(argc, argv);
    return deved::startWindow(argc, argv);
}
