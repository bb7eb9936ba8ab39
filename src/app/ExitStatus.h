#pragma once

#include "app/ProgramName.h"

#include <QString>
#include <QTextStream>

namespace deved {

// The command line's exit statuses, for scripts: the check ran (whatever it found), or the
// input was bad and nothing was checked.
inline constexpr int kExitChecked = 0;
inline constexpr int kExitBadInput = 2;
// The window cannot open: there is no display to open it on.
inline constexpr int kExitNoWindow = 1;

// Says on `err`, in one line that names the program as the usual tools do, why the input was
// refused, and gives the status for it.
inline int refuseInput(QTextStream& err, const QString& message) {
    err << kProgramName << ": " << message << Qt::endl;
    return kExitBadInput;
}

} // namespace deved
