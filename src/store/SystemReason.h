#pragma once

#include <QString>

namespace deved {

// Why a system call failed with `errnum`, as the end of a Spanish sentence ("no queda espacio
// en el disco"), in the program's language whatever the system's: every error a save, a read
// or the command line's output can meet is worded here, and any other is named
// ("error del sistema EPROTO (71)"), never given in the system's own words.
QString systemReason(int errnum);

} // namespace deved
