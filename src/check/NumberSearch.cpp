#include "check/NumberSearch.h"

#include "model/NumberText.h"

namespace deved {

bool sameLotteryNumber(QStringView ticketText, QStringView drawText) {
    const std::optional<int> ticket = readLotteryNumber(ticketText);
    return ticket && ticket == readLotteryNumber(drawText);
}

QList<int> findInMainDraw(QStringView ticketText, const std::array<QString, 6>& mainDraw) {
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
