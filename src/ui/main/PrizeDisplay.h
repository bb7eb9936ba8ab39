#pragma once

#include "model/TicketLayout.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace deved {

class BlinkingLabel;
class PrizeTag;
class VerificationRun;

// What each line won, shown on the main window beside the design's results, which stay as they
// are: after a check, each hit count gets its prize tier at its right ("2º"), with the hits and
// "+C" under it when the line holds the bonus number ("5+C"), and the ticket fields that hold the
// bonus get a ring (FieldMarks). Both clear, as the counts do, with "borrar" and at the start of
// the next check.
//
// Once a ticket or draw field changes after a check, the results describe another ticket: the
// tiers and rings give way to one notice under the ticket until the next check or "borrar".
// The match bars and the counts stay, as the design keeps them.
//
// For screen readers it owns the counts' name and description: each count is named with the
// sentence of its line ("Línea B: 5 aciertos y el complementario, 2º premio"), and described as
// the line's hits, or with the notice while the results are of an earlier ticket.
class PrizeDisplay : public QObject {
    Q_OBJECT
public:
    // The notice shown under the ticket while the results are of an earlier ticket.
    static QString staleNoticeText();

    // Builds its labels on `window` beside the hit counts (by line, 1..5) and binds them, the
    // counts' names and the rings of the ticket fields (by number, 1..30) to `run`.
    PrizeDisplay(QWidget& window, const VerificationRun& run,
                 const std::array<BlinkingLabel*, kLines + 1>& hitCounts,
                 const std::array<QLineEdit*, kTicketFields + 1>& ticketFields);

    // The tiers of the last check while they describe the ticket (for the ticket view), none
    // before a check has ended, while results are stale and after "borrar".
    std::array<std::optional<int>, kLines> currentTiers() const;

    PrizeTag* tier(int line) const { return tiers_.at(line); }        // "2º", lines 1..5
    QLabel* bonusHits(int line) const { return bonusHits_.at(line); } // "5+C"
    QLabel* staleNotice() const { return staleNotice_; }

private:
    void showLine(int line);

    const VerificationRun& run_;
    std::array<BlinkingLabel*, kLines + 1> hitCounts_;
    std::array<QLineEdit*, kTicketFields + 1> ticketFields_;
    std::array<PrizeTag*, kLines + 1> tiers_{};
    std::array<QLabel*, kLines + 1> bonusHits_{};
    QLabel* staleNotice_ = nullptr;
};

} // namespace deved
