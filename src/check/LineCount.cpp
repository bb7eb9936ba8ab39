#include "check/LineCount.h"

#include "model/NumberText.h"

#include <QtGlobal>

#include <bitset>

namespace deved {

int countLineHits(const std::array<bool, kTicketFields>& matched,
                  const std::array<QString, kTicketFields>& texts, int line) {
    Q_ASSERT(line >= 1 && line <= kLines);
    std::bitset<kHighestNumber + 1> counted;
    int hits = 0;
    for (int f = firstFieldOfLine(line); f < firstFieldOfLine(line) + kFieldsPerLine; ++f) {
        if (!matched[f - 1])
            continue;
        // The texts are read as the line is counted: a matched field edited since its check
        // counts by its new text (as its bar still counts), or not at all if that is no number.
        const std::optional<int> number = readLotteryNumber(texts[f - 1]);
        if (number && !counted[*number]) {
            counted[*number] = true;
            ++hits;
        }
    }
    return hits;
}

} // namespace deved
