#include "check/LineCount.h"

#include <QtGlobal>

namespace deved {

int countLineHits(const std::array<bool, kTicketFields>& matched, int line) {
    Q_ASSERT(line >= 1 && line <= kLines);
    int hits = 0;
    for (int f = firstFieldOfLine(line); f < firstFieldOfLine(line) + kFieldsPerLine; ++f)
        hits += matched[f - 1] ? 1 : 0;
    return hits;
}

} // namespace deved
