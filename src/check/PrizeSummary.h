#pragma once

#include "check/EntryCheck.h"
#include "check/PrizeRule.h"
#include "check/PrizeTable.h"
#include "model/TicketLayout.h"

#include <QList>
#include <QString>

#include <array>

namespace deved {

// Every saved ticket of a profile against one draw, at once and without a timer: the
// summary window and the command line show it. A saved ticket ("slot") is five line strings.
inline constexpr int kSummarySlots = 5;
inline constexpr int kSummaryLines = kSummarySlots * kLines;

// One saved line.
struct SummaryLine {
    int slot = 1; // 1..5
    int line = 1; // 1..5, A..E
    // The six field texts "Insertar manual" makes of the line string.
    std::array<QString, kFieldsPerLine> fields;
    LinePrize prize;
    QList<EntryProblem> problems; // naming fields 1..6 of the line
};

class PrizeSummary {
public:
    // `lineStrings[5 * (slot - 1) + (line - 1)]` is line `line` of slot `slot`, the order of the
    // save window's slot line boxes. `draw` holds the draw's seven field texts.
    PrizeSummary(const std::array<QString, kSummaryLines>& lineStrings,
                 const std::array<QString, kDrawFields>& draw,
                 const PrizeTable& table = PrizeTable::sixFromFortyThree());

    const std::array<SummaryLine, kSummaryLines>& lines() const { return lines_; }
    const SummaryLine& line(int slot, int line) const;

    DrawState drawState() const { return drawState_; }
    const QList<EntryProblem>& drawProblems() const { return drawProblems_; }

    // How many lines won each tier: entry k counts tier k + 1.
    const QList<int>& linesPerTier() const { return linesPerTier_; }
    int winningLines() const;
    // "1 línea con 2º premio y 3 líneas con 5º premio", or "Ningún premio".
    QString tally() const;

private:
    std::array<SummaryLine, kSummaryLines> lines_;
    DrawState drawState_ = DrawState::NotYet;
    QList<EntryProblem> drawProblems_;
    QList<int> linesPerTier_;
};

} // namespace deved
