#pragma once

#include "model/TicketLayout.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QLabel;

namespace deved {

class MainWindow;
class PrizeTag;

// What each line won, shown on the main window beside the design's results, which stay as they
// are: after a check, each hit count gets its prize tier at its right ("2º"), with the hits and
// "+C" under it when the line holds the bonus number ("5+C"), and the ticket fields that hold the
// bonus get a ring (FieldMarks). Both clear, as the counts do, with "borrar" and at the start of
// the next check.
//
// Once a ticket or draw field changes after a check, the results describe another ticket: the
// tiers and rings give way to one notice under the ticket, and the counts' accessible
// descriptions say the same, until the next check or "borrar". The match bars and the counts
// stay, as the design keeps them.
//
// Each count is named for screen readers with the sentence of its line ("Línea B: 5 aciertos y
// el complementario, 2º premio").
//
// A line's tag and "5+C" are built the first time they show something, the notice the first
// time results go stale: the window starts without them.
class PrizeDisplay : public QObject {
    Q_OBJECT
public:
    // The notice shown under the ticket while the results are of an earlier ticket.
    static QString staleNoticeText();

    // Builds its labels on `window` and binds them to the window's checking run.
    explicit PrizeDisplay(MainWindow& window);

    // The tiers of the last check while they describe the ticket (for the ticket view), none
    // before a check has ended, while results are stale and after "borrar".
    std::array<std::optional<int>, kLines> currentTiers() const;

    // Built if they are not yet.
    PrizeTag* tier(int line);    // "2º", lines 1..5
    QLabel* bonusHits(int line); // "5+C"
    QLabel* staleNotice();

private:
    void buildLine(int line);
    void showLine(int line);
    void showStale(bool stale);

    MainWindow& window_;
    std::array<PrizeTag*, kLines + 1> tiers_{};
    std::array<QLabel*, kLines + 1> bonusHits_{};
    std::array<QString, kLines + 1> countDescriptions_; // the counts' own, while the notice is up
    QLabel* staleNotice_ = nullptr;
    bool staleShown_ = false;
};

} // namespace deved
