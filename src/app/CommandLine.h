#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace deved {

// The program's command line: --help, --version and --check (see CheckCommand). It runs on a
// QCoreApplication only, so that a check needs no display, no fonts and no platform plugin.
//
// main() asks isForWindow() first: no arguments, or only Qt's own window options (-platform,
// -style, -geometry, ...), start the window as always; anything else is for the command line,
// which refuses what it does not know. An option that also reaches the window (--lang) is in
// both kWindowOptions in CommandLine.cpp and the parser in run().
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(deved::CommandLine)

public:
    // True when `arguments` (without the program's name) start the window.
    static bool isForWindow(const QStringList& arguments);
    static bool isForWindow(int argc, char* argv[]);

    // Creates the QCoreApplication, runs what the arguments ask for and returns the exit status:
    // 0 when it ran, 2 for bad input, kExitOutputFailed when the output could not be written
    // whole, the last two with a one-line message on stderr.
    static int run(int argc, char* argv[]);
};

} // namespace deved
