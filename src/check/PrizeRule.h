#pragma once

#include "check/PrizeTable.h"
#include "model/TicketLayout.h"

#include <QString>

#include <array>
#include <optional>

namespace deved {

// What one ticket line won against a draw.
struct LinePrize {
    int mainHits = 0;        // how many of the six main numbers the line holds
    bool holdsBonus = false; // the line holds the bonus number (see usableBonus)
    std::optional<int> tier; // 1 is the best; none when the line wins nothing

    bool operator==(const LinePrize&) const = default;
};

// The draw's bonus number when it can count: a number from 1 to 43 that is none of the six main
// numbers. A bonus typed as one of them makes the draw wrong, and a wrong draw gives no prize
// through its bonus.
std::optional<int> usableBonus(const std::array<QString, kDrawFields>& draw);

// The prize of a line of six field texts against the draw's seven (six main numbers, then the
// bonus). Every text is read as a number from 1 to 43 (readLotteryNumber): '5' and '05' are
// the same number, and '00', an empty text or '44' are no number and hit nothing. A number the
// line holds twice counts once.
LinePrize prizeOfLine(const std::array<QString, kFieldsPerLine>& line,
                      const std::array<QString, kDrawFields>& draw,
                      const PrizeTable& table = PrizeTable::sixFromFortyThree());

} // namespace deved
