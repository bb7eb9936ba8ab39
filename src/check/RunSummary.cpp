#include "check/RunSummary.h"

#include "check/PrizeLabels.h"
#include "check/VerificationRun.h"

#include <QStringList>

namespace deved {

QString RunSummary::text(const VerificationRun& run) {
    // Each line as its count is named, so that the summary and the counts read alike.
    QStringList lines;
    for (int line = 1; line <= kLines; ++line)
        lines << PrizeLabels::sentence(line, run.linePrize(line));
    const int drawHits = run.matchedDrawCount();
    const QString draw = drawHits == 0   ? tr("ningún número del sorteo acertado")
                         : drawHits == 1 ? tr("1 número del sorteo acertado")
                                         : tr("%1 números del sorteo acertados").arg(drawHits);
    return tr("Comprobación terminada: %1; %2").arg(lines.join(QStringLiteral("; ")), draw);
}

} // namespace deved
