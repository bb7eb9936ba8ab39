#pragma once

#include <QString>

namespace deved {

// Why a system call failed with `errnum`, as the end of a Spanish sentence ("no queda espacio
// en el disco"). The usual failures of a save are worded here so that they read in Spanish
// whatever the system's language; any other comes from the system in the user's language.
QString systemReason(int errnum);

} // namespace deved
