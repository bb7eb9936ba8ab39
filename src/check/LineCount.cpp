#include "check/LineCount.h"

#include "model/TicketLayout.h"

namespace deved {

int countLineHits(const std::array<bool, 30>& matched, int line) {
    int hits = 0;
    for (int f = firstFieldOfLine(line); f < firstFieldOfLine(line) + kFieldsPerLine; ++f)
        hits += matched[f - 1] ? 1 : 0;
    return hits;
}

} // namespace deved
