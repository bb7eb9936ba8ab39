#pragma once

#include "check/HighlightPhase.h"
#include "check/PrizeRule.h"
#include "model/TicketLayout.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>

namespace deved {

// The checking run of "verificar todo", without widgets: it checks the ticket against the draw
// one field per scan tick, counts one line per count tick and then blinks the lines with three
// to five hits on the highlight timer, asking for the celebration when a line holds all six.
//
// It is given the texts of the ticket and draw fields as they change and owns everything the
// run decides: the scan cursor, the matched flags of the 30 fields and the hit flags of the
// draw, the five line counts, the count and phase counters, the status and the progress (one
// step per scan tick). It owns its three timers too. Windows show what it emits and never feed
// anything back but the field texts and the user's commands.
//
// One run: start() resets the results and starts the scan at field 1. Each scan tick checks the
// field under the cursor and moves the cursor and the progress bar on; the tick after field 30
// moves the cursor to 32, and the tick at 32 hands over to the count timer. Each count tick
// counts one line, A to E; after E the draw fields that were hit are counted, the status and the
// progress say the check is done and the highlight timer runs again. The count counter rests at 5
// after a run, so every later run spends its first count tick putting it back to 0. The highlight
// cycle is three ticks long: phase 0 (lit yellow), phase 1 (orange) and one tick without change.
class VerificationRun : public QObject {
    Q_OBJECT
public:
    static constexpr int kScanIntervalMs = 50;
    static constexpr int kCountIntervalMs = 50;
    static constexpr int kHighlightIntervalMs = 100;
    // The progress moves one step per scan tick: 0 at the start of a run, 32 once scanned.
    static constexpr int kProgressSteps = kTicketFields + 2;

    // What the status says: nothing checked yet, a scan running, or the last run counted.
    enum class Status { NotChecked, Checking, Checked };

    explicit VerificationRun(QObject* parent = nullptr);

    // --- The texts checked: what the ticket fields 1..30 and draw fields 1..7 hold now ---------
    void setTicketText(int field, const QString& text);
    void setDrawText(int k, const QString& text);
    const std::array<QString, kTicketFields>& ticketTexts() const { return ticket_; }
    const std::array<QString, kDrawFields>& drawTexts() const { return draw_; }

    // --- Commands ------------------------------------------------------------------------------
    // "verificar todo": resets the results and starts the scan at field 1. Pressed again during
    // a run, it starts over.
    void start();
    // A "Busc" press: checks one field, and the scan, if one runs, goes on after it.
    void checkField(int field);
    // "borrar": no field matched, no draw field hit, every count 0.
    void clearResults();
    // Lets the highlight timer run, as it does from start-up on.
    void startHighlighting();
    // Stops the blinking: the lines that blink stay lit as in the first phase, and the
    // highlight timer rests until the next run. A line of six hits is celebrated all the same:
    // then nothing stops.
    void stopBlinking();
    // Whether the lines of a run blink (the default), or light up and stay lit, as if the
    // blinking were stopped at once after every run ("Sin parpadeo"). Turned off while lines
    // blink, they stop, lit; turned on again while a run's results show, they blink again.
    void setBlinking(bool blinking);
    bool blinks() const { return blinking_; }

    // --- Timer steps, public so that tests can drive a run tick by tick --------------------------
    void scanTick();
    void countTick();
    void highlightTick();

    // --- State ---------------------------------------------------------------------------------
    int scanCursor() const { return scanCursor_; }
    bool isMatched(int field) const { return matched_.at(field - 1); }
    bool isDrawHit(int k) const { return drawHit_.at(k - 1); }
    int lineCount(int line) const { return lineCounts_.at(line - 1); }
    const std::array<int, kLines>& lineCounts() const { return lineCounts_; }
    int matchedDrawCount() const { return matchedDrawCount_; }
    // What each line won, as counted by the last run: its hits are the line's count.
    const LinePrize& linePrize(int line) const { return linePrizes_.at(line - 1); }
    // A run has counted every line, and no new run or "borrar" has cleared its results since.
    bool hasResults() const { return hasResults_; }
    // The results no longer describe the fields: a ticket or draw field changed after the run.
    bool resultsStale() const { return resultsStale_; }
    Status status() const { return status_; }
    int progressStep() const { return progressStep_; }
    // The run that made the progress has counted every line (until the next run starts).
    bool progressDone() const { return progressDone_; }
    bool isScanning() const { return stage_ == Stage::Scanning; }
    bool isCounting() const { return stage_ == Stage::Counting; }
    bool isHighlighting() const { return highlighting_; }
    // Line `line` (1..5) blinks now: the highlight runs and lights it.
    bool isBlinking(int line) const;

    // Whether the timers tick the run (the default). Tests and tools that take every step
    // themselves turn it off: the run then moves only when they call the tick methods.
    void setTicksFromClock(bool fromClock);

signals:
    void ticketTextChanged(int field, const QString& text);
    void drawTextChanged(int k, const QString& text);
    void scanCursorChanged(int cursor);
    void fieldMatchedChanged(int field, bool matched);
    void drawHitChanged(int k, bool hit);
    // A field was checked: the trail shows its text.
    void fieldChecked(int field, const QString& text);
    // The field's number is in draw field `drawField`: the found list gains it and the draw
    // field shows it selected, with the keyboard.
    void numberFound(int field, int drawField, const QString& text);
    void lineCountChanged(int line, int count);
    void linePrizeChanged(int line, const LinePrize& prize);
    void resultsStaleChanged(bool stale);
    void matchedDrawCountChanged(int count);
    void statusChanged(VerificationRun::Status status);
    void progressChanged(int step, bool done);
    // A new run began: the found list and the trail start empty.
    void runStarted();
    // The run counted its last line.
    void runFinished();
    // "borrar" cleared the results.
    void resultsCleared();
    void highlightChanged(const HighlightStep& step);
    // A line holds all six numbers; the blinking has stopped for good.
    void celebrationRequested();

private:
    enum class Stage { Idle, Scanning, Counting };

    // Runs the timer of each step that is due now, and no other.
    void updateTimers();
    void setScanCursor(int cursor);
    void setMatched(int field, bool matched);
    void setDrawHit(int k, bool hit);
    void setLineCount(int line, int count);
    void setLinePrize(int line, const LinePrize& prize);
    void setResults(bool has, bool stale);
    void setMatchedDrawCount(int count);
    void setStatus(Status status);
    void setProgress(int step, bool done);
    void countLine(int c);

    std::array<QString, kTicketFields> ticket_;
    std::array<QString, kDrawFields> draw_;

    int scanCursor_ = 1; // the field the next scan tick checks; 31 and 32 end the scan
    std::array<bool, kTicketFields> matched_{};
    std::array<bool, kDrawFields> drawHit_{};
    std::array<int, kLines> lineCounts_{};
    std::array<LinePrize, kLines> linePrizes_{};
    bool hasResults_ = false;
    bool resultsStale_ = false;
    int matchedDrawCount_ = 0;
    int countCounter_ = 0; // the line the count timer counts next (0..4), 5 when done
    int phaseCounter_ = 0; // the highlight phase of the next tick
    Status status_ = Status::NotChecked;
    int progressStep_ = 0;
    bool progressDone_ = false;

    Stage stage_ = Stage::Idle;
    bool highlighting_ = false;
    bool blinking_ = true;
    bool ticksFromClock_ = true;
    QTimer scanTimer_;
    QTimer countTimer_;
    QTimer highlightTimer_;
};

} // namespace deved
