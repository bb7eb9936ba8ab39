/*
 * Drives one check of the ticket against the draw through three QTimers whose timeouts call
 * scanTick, countTick and highlightTick, and updateTimers keeps only the timers of the current
 * stage running. Field texts arrive through the public setters, and every result is stored through
 * a private setter that emits its signal only when the value changes. start() clears the results
 * and enters the scanning stage. The scan tick past the end switches to counting, and counting
 * line E makes the run idle, records the draw hits, status and progress, and turns the highlight
 * on.
 */
#include "check/VerificationRun.h"

#include "check/LineCount.h"
#include "check/NumberSearch.h"

namespace deved {

namespace {

// The scan cursor after field 30: the tick at 31 checks nothing, the tick at 32 hands over to
// the count timer.
constexpr int kScanEnd = kTicketFields + 2;

} // namespace

VerificationRun::VerificationRun(QObject* parent) : QObject(parent) {
    scanTimer_.setInterval(kScanIntervalMs);
    countTimer_.setInterval(kCountIntervalMs);
    highlightTimer_.setInterval(kHighlightIntervalMs);
    connect(&scanTimer_, &QTimer::timeout, this, &VerificationRun::scanTick);
    connect(&countTimer_, &QTimer::timeout, this, &VerificationRun::countTick);
    connect(&highlightTimer_, &QTimer::timeout, this, &VerificationRun::highlightTick);
}

void VerificationRun::setTicketText(int field, const QString& text) {
    // An unchanged text returns here, so existing results stay fresh and no signal goes out.
    if (ticket_.at(field - 1) == text)
        return;
    ticket_[field - 1] = text;
    // Marks the results stale only when a run's results exist: with results this is
    // setResults(true, true), and without them setResults(false, false) changes nothing.
    setResults(hasResults_, hasResults_);
    emit ticketTextChanged(field, text);
}

void VerificationRun::setDrawText(int k, const QString& text) {
    if (draw_.at(k - 1) == text)
        return;
    draw_[k - 1] = text;
    setResults(hasResults_, hasResults_);
    emit drawTextChanged(k, text);
}

void VerificationRun::start() {
    setResults(false, false);
    setMatchedDrawCount(0);
    emit runStarted();
    for (int k = 1; k <= kDrawFields; ++k)
        setDrawHit(k, false);
    setProgress(0, false);
    for (int field = 1; field <= kTicketFields; ++field)
        setMatched(field, false);
    for (int line = 1; line <= kLines; ++line) {
        setLineCount(line, 0);
        setLinePrize(line, {});
    }
    // A press while the lines are being counted: the new run counts from line A again.
    if (stage_ == Stage::Counting)
        countCounter_ = 0;
    stage_ = Stage::Scanning;
    highlighting_ = false;
    updateTimers();
    // The design colours are sent at once, because with highlighting_ false the highlight timer
    // has just stopped and will not repaint the lines.
    emit highlightChanged(HighlightStep::designColours());
    // Every run checks the whole ticket, whichever field a "Busc" press checked last.
    setScanCursor(1);
}

void VerificationRun::checkField(int field) {
    setScanCursor(field);
    // The match is cleared first, so a field whose text changed since the last check keeps no old
    // match, and only a hit below sets it again.
    setMatched(field, false);
    const QString& text = ticket_.at(field - 1);
    emit fieldChecked(field, text);
    if (text.isEmpty())
        return;
    // Only the first six draw fields are searched, and the seventh is never hit by a field check.
    const std::array<QString, kMainDrawFields> mainDraw{draw_[0], draw_[1], draw_[2],
                                                        draw_[3], draw_[4], draw_[5]};
    // Each draw field that findInMainDraw returns is marked hit and reported, and the field stays
    // matched after the first of them.
    for (const int k : findInMainDraw(text, mainDraw)) {
        emit numberFound(field, k, text);
        setDrawHit(k, true);
        setMatched(field, true);
    }
}

void VerificationRun::clearResults() {
    setResults(false, false);
    for (int k = 1; k <= kDrawFields; ++k)
        setDrawHit(k, false);
    for (int line = 1; line <= kLines; ++line) {
        setLineCount(line, 0);
        setLinePrize(line, {});
    }
    for (int field = 1; field <= kTicketFields; ++field)
        setMatched(field, false);
    emit resultsCleared();
}

void VerificationRun::startHighlighting() {
    highlighting_ = true;
    updateTimers();
}

void VerificationRun::setTicksFromClock(bool fromClock) {
    ticksFromClock_ = fromClock;
    updateTimers();
}

void VerificationRun::updateTimers() {
    const auto run = [](QTimer& timer, bool on) {
        // A running timer is left alone because QTimer::start would restart its interval and delay
        // the next tick. With ticksFromClock_ false, every timer stops.
        if (on && !timer.isActive())
            timer.start();
        else if (!on)
            timer.stop();
    };
    run(scanTimer_, ticksFromClock_ && stage_ == Stage::Scanning);
    run(countTimer_, ticksFromClock_ && stage_ == Stage::Counting);
    run(highlightTimer_, ticksFromClock_ && highlighting_);
}

void VerificationRun::stopBlinking() {
    if (!highlighting_)
        return;
    // Phase 0 is the lit step the blinking lines are left in. If it asks for a celebration,
    // stopping would cancel it, so the highlight keeps running.
    const HighlightStep lit = highlightStep(0, lineCounts_);
    if (lit.celebrate)
        return;
    highlighting_ = false;
    updateTimers();
    // The next highlighting then begins at phase 0 again.
    phaseCounter_ = 0;
    emit highlightChanged(lit);
}

bool VerificationRun::isBlinking(int line) const {
    // A line counts as blinking when phase 0 lights it, whatever phase is showing now.
    return highlighting_ && highlightStep(0, lineCounts_).line.at(line - 1).has_value();
}

void VerificationRun::scanTick() {
    // At 32, counting takes over and the cursor drops to 0, so the increment below leaves it at 1
    // for a later run. This tick checks no field but still adds the progress step that brings
    // progress to 32.
    if (scanCursor_ == kScanEnd) {
        stage_ = Stage::Counting;
        updateTimers();
        setScanCursor(0);
    }
    // The tick at 31 and the handover tick both fall outside 1..30 and check nothing.
    if (scanCursor_ >= 1 && scanCursor_ <= kTicketFields)
        checkField(scanCursor_);
    setScanCursor(scanCursor_ + 1);
    setProgress(progressStep_ + 1, progressDone_);
    // Repeated on every tick, but the status setter emits only the first time.
    setStatus(Status::Checking);
}

void VerificationRun::countTick() {
    // Because the counter rests at 5, a second or later run spends six count ticks in all: one to
    // reset, then lines A to E.
    if (countCounter_ > kLines - 1) {
        countCounter_ = 0;
        return;
    }
    countLine(countCounter_);
    ++countCounter_;
}

void VerificationRun::countLine(int c) {
    const int line = c + 1;
    const int hits = countLineHits(matched_, ticket_, line);
    setLineCount(line, hits);
    // The prize goes with the count shown: its hits, and the bonus as the line holds it now.
    std::array<QString, kFieldsPerLine> fields;
    for (int k = 0; k < kFieldsPerLine; ++k)
        fields[k] = ticket_[firstFieldOfLine(line) - 1 + k];
    LinePrize prize = prizeOfLine(fields, draw_);
    prize.mainHits = hits;
    // The tier follows the count shown: for example, 5 hits with the bonus give tier 2, and 2 hits
    // give no tier.
    prize.tier = PrizeTable::sixFromFortyThree().tierFor(hits, prize.holdsBonus);
    setLinePrize(line, prize);
    // Lines A to D end here, and only counting line E finishes the run.
    if (line != kLines)
        return;
    stage_ = Stage::Idle;
    int drawHits = 0;
    for (const bool hit : drawHit_)
        drawHits += hit ? 1 : 0;
    setMatchedDrawCount(drawHits);
    setStatus(Status::Checked);
    // The progress keeps the step the scan reached and is marked done.
    setProgress(progressStep_, true);
    highlighting_ = true;
    updateTimers();
    // The results are now present and fresh, so a later field edit marks them stale through
    // setResults(hasResults_, hasResults_).
    setResults(true, false);
    emit runFinished();
    // With blinking turned off, the lines stop at once in their lit phase unless a line of six
    // hits is being celebrated.
    if (!blinking_)
        stopBlinking();
}

void VerificationRun::setBlinking(bool blinking) {
    if (blinking_ == blinking)
        return;
    blinking_ = blinking;
    if (!blinking)
        stopBlinking();
    else if (hasResults_ && stage_ == Stage::Idle)
        startHighlighting();
}

void VerificationRun::highlightTick() {
    // A counter of 2 is the quiet third tick, which resets the phase to 0 without emitting.
    if (phaseCounter_ > 1) {
        phaseCounter_ = 0;
        return;
    }
    const HighlightStep step = highlightStep(phaseCounter_, lineCounts_);
    emit highlightChanged(step);
    if (step.celebrate) {
        // Six hits: the celebration opens and the blinking stops for good.
        highlighting_ = false;
        updateTimers();
        emit celebrationRequested();
    }
    ++phaseCounter_;
}

void VerificationRun::setScanCursor(int cursor) {
    // Like the setters below it, this emits only when the value really changes, so repeated calls
    // cause no repaint.
    if (cursor == scanCursor_)
        return;
    scanCursor_ = cursor;
    emit scanCursorChanged(cursor);
}

void VerificationRun::setMatched(int field, bool matched) {
    if (matched_.at(field - 1) == matched)
        return;
    matched_[field - 1] = matched;
    emit fieldMatchedChanged(field, matched);
}

void VerificationRun::setDrawHit(int k, bool hit) {
    if (drawHit_.at(k - 1) == hit)
        return;
    drawHit_[k - 1] = hit;
    emit drawHitChanged(k, hit);
}

void VerificationRun::setLineCount(int line, int count) {
    if (lineCounts_.at(line - 1) == count)
        return;
    lineCounts_[line - 1] = count;
    emit lineCountChanged(line, count);
}

void VerificationRun::setLinePrize(int line, const LinePrize& prize) {
    if (linePrizes_.at(line - 1) == prize)
        return;
    linePrizes_[line - 1] = prize;
    emit linePrizeChanged(line, prize);
}

void VerificationRun::setResults(bool has, bool stale) {
    hasResults_ = has;
    // hasResults_ changes silently, and only a change of the stale flag is signalled.
    if (resultsStale_ == stale)
        return;
    resultsStale_ = stale;
    emit resultsStaleChanged(stale);
}

void VerificationRun::setMatchedDrawCount(int count) {
    if (matchedDrawCount_ == count)
        return;
    matchedDrawCount_ = count;
    emit matchedDrawCountChanged(count);
}

void VerificationRun::setStatus(Status status) {
    if (status_ == status)
        return;
    status_ = status;
    emit statusChanged(status);
}

void VerificationRun::setProgress(int step, bool done) {
    // Either part changing emits both, so the bar can show the step and the done state together.
    if (progressStep_ == step && progressDone_ == done)
        return;
    progressStep_ = step;
    progressDone_ = done;
    emit progressChanged(step, done);
}

} // namespace deved
