#pragma once

#include <array>

namespace deved {

// The number of matched fields on `line` (1..5), from the match flags of fields 1..30
// (index 0 of `matched` is field 1).
int countLineHits(const std::array<bool, 30>& matched, int line);

} // namespace deved
