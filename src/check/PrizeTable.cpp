/*
 * Holds the prize tiers in best-first order and finds the first tier that a line's main hits and
 * bonus satisfy.
 */
#include "check/PrizeTable.h"

#include <QtGlobal>

#include <utility>

namespace deved {

PrizeTable::PrizeTable(QList<PrizeTier> tiers) : tiers_(std::move(tiers)) {}

const PrizeTable& PrizeTable::sixFromFortyThree() {
    static const PrizeTable table({{6, false}, {5, true}, {5, false}, {4, false}, {3, false}});
    return table;
}

PrizeTier PrizeTable::tier(int rank) const {
    Q_ASSERT(rank >= 1 && rank <= tierCount());
    return tiers_[rank - 1];
}

std::optional<int> PrizeTable::tierFor(int mainHits, bool holdsBonus) const {
    for (int k = 0; k < tierCount(); ++k) {
        const PrizeTier& tier = tiers_[k];
        // A tier that asks for the bonus matches only a line holding it, and the other tiers
        // accept either. So 5 hits with the bonus stop at tier 2, and 5 hits without it reach tier
        // 3.
        if (tier.mainHits == mainHits && (holdsBonus || !tier.withBonus))
            return k + 1;
    }
    return std::nullopt;
}

} // namespace deved
