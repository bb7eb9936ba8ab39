#pragma once

#include <QByteArray>
#include <QCoreApplication>

class QTextStream;

namespace deved {

// The whole output of a command, for scripts that trust the exit status: written to standard
// output in full and checked, so that a full disk, a quota, a file-size limit or a closed
// output never passes for success.
//
// A command builds its output first (a report, a document, the help) and prints it once, last.
class CommandOutput {
    Q_DECLARE_TR_FUNCTIONS(deved::CommandOutput)

public:
    // Writes `bytes` to standard output and closes a copy of it, which reports what a file
    // system only finds out then (a network folder's full disk). Returns `status` once every byte
    // is out; otherwise says why on `err` in one line and returns kExitOutputFailed. When the
    // output is a regular file, it is cut back to what it held before: a part of a document, which
    // might look whole, is never left behind.
    static int print(const QByteArray& bytes, QTextStream& err, int status);

    // Keeps the three standard descriptors taken when the program was started without them
    // (`deved6 --check >&-`): the next file the program opened would get the number of the
    // missing output, and the output would go into that file. A missing descriptor is taken by
    // /dev/null opened for reading only, so that writing to it fails as writing to a closed
    // output does, and print() says so. To be called first thing in main().
    static void holdStandardDescriptors();
};

} // namespace deved
