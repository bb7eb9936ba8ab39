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
        // A field matches only when it reads as a number; one edited since its check is not
        // counted.
        const std::optional<int> number = readLotteryNumber(texts[f - 1]);
        if (number && !counted[*number]) {
            counted[*number] = true;
            ++hits;
        }
    }
    return hits;
}

} // namespace deved
