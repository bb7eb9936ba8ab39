#include "ui/main/PrizeDisplay.h"

#include "check/PrizeLabels.h"
#include "check/VerificationRun.h"
#include "model/FieldText.h"
#include "model/NumberText.h"
#include "ui/kit/BlinkingLabel.h"
#include "ui/kit/DesignControls.h"
#include "ui/kit/FieldMarks.h"
#include "ui/kit/PrizeTag.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"

#include <QLabel>
#include <QLineEdit>

namespace deved {

namespace {

// The tiers sit in the free strip right of the counts, clear of the slot buttons and the line
// boxes' frame: the tag a little narrower than "5+C" under it.
constexpr int kTierWidthTwips = 300;
constexpr int kBonusHitsWidthTwips = 330;
// The notice takes the free strip under the ticket's frame, as wide as the ticket and the
// counts.
constexpr int kNoticeLeftTwips = 1080;
constexpr int kNoticeTopTwips = 6990;
constexpr int kNoticeWidthTwips = 4920;
constexpr int kNoticeHeightTwips = 270;

} // namespace

QString PrizeDisplay::staleNoticeText() {
    return tr("Resultado anterior: pulse verificar todo");
}

PrizeDisplay::PrizeDisplay(QWidget& window, const VerificationRun& run,
                           const std::array<BlinkingLabel*, kLines + 1>& hitCounts,
                           const std::array<QLineEdit*, kTicketFields + 1>& ticketFields)
    : QObject(&window), run_(run), hitCounts_(hitCounts), ticketFields_(ticketFields) {
    for (int line = 1; line <= kLines; ++line) {
        // The tier in the upper half of the count's height, "5+C" in the lower.
        const QRect count = hitCounts_[line]->geometry();
        const QRect upper(count.right() + 1, count.top(), px(kTierWidthTwips), count.height() / 2);
        tiers_[line] =
            new PrizeTag(&window, upper.adjusted(0, 1, 0, -1), boldFont(Face::SansSerif, 9.75));
        tiers_[line]->setObjectName(designName("prizeTier", line));
        const QRect lower(upper.left(), upper.bottom() + 1, px(kBonusHitsWidthTwips),
                          count.height() - upper.height());
        bonusHits_[line] =
            makeLabel(&window, QString(), lower, palette::white, boldFont(Face::SansSerif, 8.25));
        bonusHits_[line]->setObjectName(designName("bonusHits", line));
    }
    staleNotice_ = makeLabel(
        &window, staleNoticeText(),
        twipsRect(kNoticeLeftTwips, kNoticeTopTwips, kNoticeWidthTwips, kNoticeHeightTwips),
        palette::yellow, boldFont(Face::SansSerif, 8.25));
    staleNotice_->setObjectName(QStringLiteral("staleNotice"));
    staleNotice_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    staleNotice_->hide();

    for (int line = 1; line <= kLines; ++line)
        showLine(line);
    connect(&run, &VerificationRun::linePrizeChanged, this, [this](int line) { showLine(line); });
    connect(&run, &VerificationRun::resultsStaleChanged, this, [this](bool stale) {
        staleNotice_->setVisible(stale);
        for (int line = 1; line <= kLines; ++line)
            showLine(line);
    });
}

void PrizeDisplay::showLine(int line) {
    const LinePrize& prize = run_.linePrize(line);
    // Results of an earlier ticket name no prize of this one.
    const bool stale = run_.resultsStale();
    QLabel* count = hitCounts_[line];
    count->setAccessibleName(PrizeLabels::sentence(line, prize));
    count->setAccessibleDescription(stale ? staleNoticeText()
                                          : tr("Aciertos de la línea %1").arg(lineName(line)));
    tiers_[line]->setTier(stale ? std::nullopt : prize.tier);
    bonusHits_[line]->setText(!stale && prize.holdsBonus ? PrizeLabels::hits(prize) : QString());

    // The ring goes round each field of the line that holds the bonus number.
    const std::optional<int> bonus =
        !stale && prize.holdsBonus ? usableBonus(run_.drawTexts()) : std::nullopt;
    for (int k = 0; k < kFieldsPerLine; ++k) {
        const int field = firstFieldOfLine(line) + k;
        const bool holds = bonus && readLotteryNumber(run_.ticketTexts()[field - 1]) == bonus;
        FieldMarks::of(ticketFields_[field])->setBonus(holds);
    }
}

std::array<std::optional<int>, kLines> PrizeDisplay::currentTiers() const {
    std::array<std::optional<int>, kLines> tiers;
    if (run_.hasResults() && !run_.resultsStale())
        for (int line = 1; line <= kLines; ++line)
            tiers[line - 1] = run_.linePrize(line).tier;
    return tiers;
}

} // namespace deved
