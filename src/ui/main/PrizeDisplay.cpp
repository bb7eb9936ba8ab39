#include "ui/main/PrizeDisplay.h"

#include "check/PrizeLabels.h"
#include "check/VerificationRun.h"
#include "model/NumberText.h"
#include "ui/kit/DesignControls.h"
#include "ui/kit/FieldMarks.h"
#include "ui/kit/PrizeTag.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"
#include "ui/main/MainWindow.h"

#include <QLabel>
#include <QLineEdit>

#include <utility>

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

PrizeDisplay::PrizeDisplay(MainWindow& window) : QObject(&window), window_(window) {
    const VerificationRun& run = window.run();
    for (int line = 1; line <= kLines; ++line)
        showLine(line);
    connect(&run, &VerificationRun::linePrizeChanged, this, [this](int line) { showLine(line); });
    connect(&run, &VerificationRun::resultsStaleChanged, this, &PrizeDisplay::showStale);
}

PrizeTag* PrizeDisplay::tier(int line) {
    buildLine(line);
    return tiers_.at(line);
}

QLabel* PrizeDisplay::bonusHits(int line) {
    buildLine(line);
    return bonusHits_.at(line);
}

QLabel* PrizeDisplay::staleNotice() {
    if (!staleNotice_) {
        staleNotice_ = makeLabel(
            &window_, staleNoticeText(),
            twipsRect(kNoticeLeftTwips, kNoticeTopTwips, kNoticeWidthTwips, kNoticeHeightTwips),
            palette::yellow, boldFont(Face::SansSerif, 8.25));
        staleNotice_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        staleNotice_->hide();
    }
    return staleNotice_;
}

void PrizeDisplay::buildLine(int line) {
    if (tiers_.at(line))
        return;
    // The tier in the upper half of the count's height, "5+C" in the lower.
    const QRect count = window_.Label3(line)->geometry();
    const QRect upper(count.right() + 1, count.top(), px(kTierWidthTwips), count.height() / 2);
    tiers_[line] =
        new PrizeTag(&window_, upper.adjusted(0, 1, 0, -1), boldFont(Face::SansSerif, 9.75));
    const QRect lower(upper.left(), upper.bottom() + 1, px(kBonusHitsWidthTwips),
                      count.height() - upper.height());
    bonusHits_[line] =
        makeLabel(&window_, QString(), lower, palette::white, boldFont(Face::SansSerif, 8.25));
    bonusHits_[line]->show(); // with the window, or now if it already shows
}

void PrizeDisplay::showLine(int line) {
    const VerificationRun& run = window_.run();
    const LinePrize& prize = run.linePrize(line);
    window_.Label3(line)->setAccessibleName(PrizeLabels::sentence(line, prize));
    // Results of an earlier ticket name no prize of this one.
    const bool shown = !run.resultsStale();
    const std::optional<int> tier = shown ? prize.tier : std::nullopt;
    const QString hits = shown && prize.holdsBonus ? PrizeLabels::hits(prize) : QString();
    if (tier || !hits.isEmpty() || tiers_.at(line)) {
        buildLine(line);
        tiers_[line]->setTier(tier);
        bonusHits_[line]->setText(hits);
    }

    // The ring goes round each field of the line that holds the bonus number.
    const std::optional<int> bonus =
        shown && prize.holdsBonus ? usableBonus(run.drawTexts()) : std::nullopt;
    for (int k = 0; k < kFieldsPerLine; ++k) {
        const int field = firstFieldOfLine(line) + k;
        const bool holds = bonus && readLotteryNumber(run.ticketTexts()[field - 1]) == bonus;
        FieldMarks::of(window_.numeros(field))->setBonus(holds);
    }
}

std::array<std::optional<int>, kLines> PrizeDisplay::currentTiers() const {
    std::array<std::optional<int>, kLines> tiers;
    const VerificationRun& run = window_.run();
    if (run.hasResults() && !run.resultsStale())
        for (int line = 1; line <= kLines; ++line)
            tiers[line - 1] = run.linePrize(line).tier;
    return tiers;
}

void PrizeDisplay::showStale(bool stale) {
    if (stale || staleNotice_)
        staleNotice()->setVisible(stale);
    const bool wasStale = std::exchange(staleShown_, stale);
    for (int line = 1; line <= kLines; ++line) {
        QLabel* count = window_.Label3(line);
        if (stale && !wasStale) {
            countDescriptions_[line] = count->accessibleDescription();
            count->setAccessibleDescription(staleNoticeText());
        } else if (!stale && wasStale) {
            count->setAccessibleDescription(countDescriptions_[line]);
        }
        showLine(line);
    }
}

} // namespace deved
