#pragma once

#include <QList>

#include <optional>

namespace deved {

// What a line must hold to win one prize tier: exactly `mainHits` of the main numbers and,
// when `withBonus` is set, the bonus number besides.
struct PrizeTier {
    int mainHits = 0;
    bool withBonus = false;
};

// The prize tiers of a game, best first: the first entry is tier 1. A line wins one tier only,
// the best one whose conditions it meets, so a line of 5 main hits and the bonus wins "5 +
// bonus" when the table has that tier and "5" otherwise. The bonus counts only where a tier
// asks for it. Another game is another table; the rule that applies it stays the same.
class PrizeTable {
public:
    explicit PrizeTable(QList<PrizeTier> tiers);

    // This game, six numbers from 1 to 43 plus a bonus: 6; 5 + bonus; 5; 4; 3.
    static const PrizeTable& sixFromFortyThree();

    int tierCount() const { return int(tiers_.size()); }
    // Tier `rank`, 1..tierCount().
    PrizeTier tier(int rank) const;

    // The best tier (1-based) won by a line with `mainHits` main hits that holds the bonus or
    // not; none when the line wins nothing.
    std::optional<int> tierFor(int mainHits, bool holdsBonus) const;

private:
    QList<PrizeTier> tiers_;
};

} // namespace deved
