/*
 * Builds the prize texts from a LinePrize or from the counts per tier; sentence() and tally() both
 * take their ordinals from tier(), so a tier beyond the named ones still gets a text.
 */
#include "check/PrizeLabels.h"

#include "model/FieldText.h"
#include "model/TicketLayout.h"

#include <QStringList>

namespace deved {

namespace {

// Each ordinal a text of its own, since other languages do not write them all alike ("1st",
// "2nd"); a game with more tiers gets the pattern after them.
constexpr const char* kTierNames[] = {
    QT_TRANSLATE_NOOP("deved::PrizeLabels", "1º"), QT_TRANSLATE_NOOP("deved::PrizeLabels", "2º"),
    QT_TRANSLATE_NOOP("deved::PrizeLabels", "3º"), QT_TRANSLATE_NOOP("deved::PrizeLabels", "4º"),
    QT_TRANSLATE_NOOP("deved::PrizeLabels", "5º")};

} // namespace

QString PrizeLabels::tier(std::optional<int> tier) {
    if (!tier)
        return {};
    // Tiers 1..5 take their own translatable ordinal; any other value, zero included, takes the
    // pattern, so 7 gives "7º".
    if (*tier >= 1 && *tier <= int(std::size(kTierNames)))
        return tr(kTierNames[*tier - 1]);
    return tr("%1º").arg(*tier);
}

QString PrizeLabels::hits(const LinePrize& prize) {
    // "+C" follows holdsBonus whatever the tier: 2 hits with the bonus show "2+C".
    if (prize.holdsBonus)
        return tr("%1+C").arg(prize.mainHits);
    return QString::number(prize.mainHits);
}

QString PrizeLabels::sentence(int line, const LinePrize& prize) {
    // Whole sentences rather than pieces, so that a translation can order its words freely.
    const QString letter = lineName(line);
    QString text;
    if (prize.mainHits == 0)
        text = (prize.holdsBonus ? tr("Línea %1: solo el complementario")
                                 : tr("Línea %1: sin aciertos"))
                   .arg(letter);
    else if (prize.mainHits == 1)
        text = (prize.holdsBonus ? tr("Línea %1: 1 acierto y el complementario")
                                 : tr("Línea %1: 1 acierto"))
                   .arg(letter);
    else
        text = (prize.holdsBonus ? tr("Línea %1: %2 aciertos y el complementario")
                                 : tr("Línea %1: %2 aciertos"))
                   .arg(letter, QString::number(prize.mainHits));
    // The tier is added after the hits sentence, giving "Línea B: 5 aciertos y el complementario,
    // 2º premio".
    if (prize.tier)
        text = tr("%1, %2 premio").arg(text, tier(prize.tier));
    return text;
}

QString PrizeLabels::tally(const QList<int>& linesPerTier) {
    QStringList parts;
    for (int k = 0; k < linesPerTier.size(); ++k) {
        const int lines = linesPerTier[k];
        // Tiers won by no line are skipped.
        if (lines == 1)
            parts << tr("1 línea con %1 premio").arg(tier(k + 1));
        else if (lines > 1)
            parts << tr("%1 líneas con %2 premio").arg(lines).arg(tier(k + 1));
    }
    if (parts.isEmpty())
        return tr("Ningún premio");
    if (parts.size() == 1)
        return parts.first();
    // Only the last part is joined with "y"; counts {0, 1, 0, 0, 3} give "1 línea con 2º premio y
    // 3 líneas con 5º premio".
    const QString last = parts.takeLast();
    return tr("%1 y %2").arg(parts.join(tr(", ")), last);
}

} // namespace deved
