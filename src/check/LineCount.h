#pragma once

#include "model/TicketLayout.h"

#include <QString>

#include <array>

namespace deved {

// The hits of `line` (1..5): how many drawn numbers its fields hold, from the match flags of
// fields 1..30 and their texts (index 0 is field 1). A number a line holds twice ('05' and '5',
// a typing slip: a ticket line holds six different numbers) counts once, so that a line of one
// drawn number repeated is one hit, not a false jackpot.
int countLineHits(const std::array<bool, kTicketFields>& matched,
                  const std::array<QString, kTicketFields>& texts, int line);

} // namespace deved
