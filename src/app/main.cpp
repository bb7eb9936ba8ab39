#include "app/CommandLine.h"
#include "app/WindowStart.h"

int main(int argc, char* argv[]) {
    // Decided before any application object exists: the command line creates a
    // QCoreApplication only, so that a check needs no display.
    if (!deved::CommandLine::isForWindow(argc, argv))
        return deved::CommandLine::run(argc, argv);
    return deved::startWindow(argc, argv);
}
