#pragma once

#include "check/PrizeRule.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

namespace deved {

// The texts that show a prize, the same in the windows and on the command line. The Spanish
// texts are the source texts of the translation context "deved::PrizeLabels".
class PrizeLabels {
    Q_DECLARE_TR_FUNCTIONS(deved::PrizeLabels)

public:
    // "1º".."5º"; the empty text for no tier.
    static QString tier(std::optional<int> tier);

    // The main hits, with "+C" when the line holds the bonus: "5+C", "4", "2+C", "0". The mark
    // follows the bonus, not the prize, so a player sees the bonus on every line that holds it,
    // whether or not the game pays for it with those hits.
    static QString hits(const LinePrize& prize);

    // What a screen reader says for line `line` (1..5): "Línea B: 5 aciertos y el
    // complementario, 2º premio", "Línea C: 1 acierto", "Línea D: sin aciertos".
    static QString sentence(int line, const LinePrize& prize);

    // How many lines won which tier, best first: "1 línea con 2º premio y 3 líneas con 5º
    // premio"; "Ningún premio" when no line won. `linesPerTier[k]` counts the lines of tier k+1.
    static QString tally(const QList<int>& linesPerTier);
};

} // namespace deved
