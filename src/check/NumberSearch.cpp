/*
 * Reads the ticket text once and compares it as a number with each main draw field, collecting the
 * 1-based positions that match; a ticket text that is no number returns an empty list at once.
 */
#include "check/NumberSearch.h"

#include "model/NumberText.h"

namespace deved {

QList<int> findInMainDraw(QStringView ticketText,
                          const std::array<QString, kMainDrawFields>& mainDraw) {
    QList<int> hits;
    const std::optional<int> ticket = readLotteryNumber(ticketText);
    if (!ticket)
        return hits;
    for (int i = 0; i < int(mainDraw.size()); ++i) {
        if (readLotteryNumber(mainDraw[i]) == ticket)
            hits.append(i + 1);
    }
    return hits;
}

} // namespace deved
