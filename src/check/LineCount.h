#pragma once

#include "model/TicketLayout.h"

#include <array>

namespace deved {

// The number of matched fields on `line` (1..5), from the match flags of fields 1..30
// (index 0 of `matched` is field 1).
int countLineHits(const std::array<bool, kTicketFields>& matched, int line);

} // namespace deved
