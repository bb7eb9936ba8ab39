#pragma once

#include "model/TicketLayout.h"

#include <QString>

#include <array>

namespace deved {

// The six field texts that "Insertar manual" puts into a line from its line string, and the
// seven that "Cargar Happio" puts into the draw from the draw string: tokens 1..6 and 1..7 of
// the string, taken with tokenAt(). Code that reads saved strings without a window (the prize
// summary, the command line) splits them here so that it sees exactly what the fields show.
std::array<QString, kFieldsPerLine> lineStringFields(const QString& lineString);
std::array<QString, kDrawFields> drawStringFields(const QString& drawString);

} // namespace deved
