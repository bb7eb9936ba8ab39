/*
 * The constructor works out every line's fields, prize and problems, together with the draw checks
 * and the counts per tier, so the getters only read stored results.
 */
#include "check/PrizeSummary.h"

#include "check/PrizeLabels.h"
#include "model/StringFields.h"

#include <QtGlobal>

#include <numeric>

namespace deved {

PrizeSummary::PrizeSummary(const std::array<QString, kSummaryLines>& lineStrings,
                           const std::array<QString, kDrawFields>& draw, const PrizeTable& table)
    : drawState_(EntryCheck::drawState(draw)), drawProblems_(EntryCheck::draw(draw)),
      linesPerTier_(table.tierCount(), 0) {
    for (int k = 0; k < kSummaryLines; ++k) {
        SummaryLine& entry = lines_[std::size_t(k)];
        entry.slot = k / kLines + 1;
        entry.line = k % kLines + 1;
        entry.fields = lineStringFields(lineStrings[std::size_t(k)]);
        entry.prize = prizeOfLine(entry.fields, draw, table);
        entry.problems = EntryCheck::line(entry.fields, entry.line);
        // linesPerTier_ has table.tierCount() entries, and tier t is counted at index t - 1.
        if (entry.prize.tier)
            ++linesPerTier_[*entry.prize.tier - 1];
    }
}

const SummaryLine& PrizeSummary::line(int slot, int line) const {
    Q_ASSERT(slot >= 1 && slot <= kSummarySlots && line >= 1 && line <= kLines);
    return lines_[std::size_t(kLines * (slot - 1) + line - 1)];
}

int PrizeSummary::winningLines() const {
    // Each winning line is counted in exactly one tier, so the sum is the number of winning lines.
    return std::accumulate(linesPerTier_.begin(), linesPerTier_.end(), 0);
}

QString PrizeSummary::tally() const {
    return PrizeLabels::tally(linesPerTier_);
}

} // namespace deved
