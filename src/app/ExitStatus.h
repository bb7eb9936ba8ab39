#pragma once

#include "app/ProgramName.h"
#include "app/TerminalText.h"

#include <QString>
#include <QTextStream>

namespace deved {

// The command line's exit statuses, for scripts: the check ran (whatever it found), or the
// input was bad and nothing was checked.
inline constexpr int kExitChecked = 0;
inline constexpr int kExitBadInput = 2;
// The window cannot open: there is no display to open it on.
inline constexpr int kExitNoWindow = 1;
// The output could not be written whole (a full disk, a closed output, a file-size limit).
// EX_IOERR of sysexits.h, the status that BSD tools give for an input or output error: a
// number apart from 1 and 2, so that a script can tell a lost output from a refused command.
inline constexpr int kExitOutputFailed = 74;

// Says on `err`, in one line that names the program as the usual tools do, why the input was
// refused, and gives the status for it. What the user typed may hold line breaks or terminal
// controls: they are shown written out, so that the message stays one line and harmless.
inline int refuseInput(QTextStream& err, const QString& message) {
    err << kProgramName << ": " << visibleOnTerminal(message) << Qt::endl;
    return kExitBadInput;
}

} // namespace deved
