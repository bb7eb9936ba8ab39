/*
 * Drives VerificationRun without a window through its timed phases. start() begins a scan that
 * checks one of the 30 ticket fields per scanTick, then a count over the five lines runs by
 * countTick, then a blinking highlight runs by highlightTick. The Run helper turns the clock off
 * and calls each tick by hand, so every test decides exactly when the run moves on. Signal spies
 * record checked and found fields, highlight steps, prizes and the stale flag, while the getters
 * are read between ticks.
 */
#include "check/VerificationRun.h"

#include <QSignalSpy>
#include <QTest>

using namespace deved;

// These are registered so that the spies' QVariant arguments can be read back as HighlightStep and
// LinePrize values.
Q_DECLARE_METATYPE(HighlightStep)
Q_DECLARE_METATYPE(LinePrize)

namespace {

// Six main numbers followed by the bonus 07, filling the run's draw fields 1 to 7.
const QStringList kDraw{"01", "05", "12", "23", "34", "41", "07"};

// A ticket of 30 fields: `lines` from line A on, the rest of every line a number not drawn.
QStringList ticketOf(const QList<QStringList>& lines) {
    QStringList fields;
    // List entry line*6+k becomes ticket field line*6+k+1, so line A is fields 1 to 6 and line E
    // is fields 25 to 30.
    for (int line = 0; line < 5; ++line) {
        const QStringList given = lines.value(line);
        for (int k = 0; k < 6; ++k)
            fields.append(k < given.size() ? given[k] : QStringLiteral("40"));
    }
    return fields;
}

// A line with `hits` of the draw's numbers.
QStringList lineWithHits(int hits) {
    // These are the first `hits` main numbers in draw order. For hits up to 6 the bonus is never
    // included.
    return kDraw.mid(0, hits);
}

struct Run {
    VerificationRun run;

    Run(const QStringList& ticket, const QStringList& draw = kDraw) {
        run.setTicksFromClock(false); // every tick is the test's
        setTexts(ticket, draw);
    }
    void setTexts(const QStringList& ticket, const QStringList& draw) {
        // Fields are 1-based, and a missing list entry sets an empty text.
        for (int field = 1; field <= 30; ++field)
            run.setTicketText(field, ticket.value(field - 1));
        for (int k = 1; k <= 7; ++k)
            run.setDrawText(k, draw.value(k - 1));
    }
    int scanToEnd() {
        int ticks = 0;
        while (run.isScanning()) {
            // The bound makes a scan that never ends fail the test instead of hanging it. A scan
            // takes 32 ticks, so 40 leaves room.
            if (++ticks > 40)
                qFatal("the scan does not end");
            run.scanTick();
        }
        return ticks;
    }
    int countToEnd() {
        int ticks = 0;
        while (run.isCounting()) {
            // Ten is above the five or six ticks that a count takes.
            if (++ticks > 10)
                qFatal("the count does not end");
            run.countTick();
        }
        return ticks;
    }
    // "verificar todo" and every tick up to "...OK..."; returns the count ticks it took.
    int toEnd() {
        run.start();
        scanToEnd();
        return countToEnd();
    }
    QList<int> counts() const {
        return {run.lineCount(1), run.lineCount(2), run.lineCount(3), run.lineCount(4),
                run.lineCount(5)};
    }
};

} // namespace

// The run without a window: what it checks, counts and blinks, tick by tick.
class TestVerificationRun : public QObject {
    Q_OBJECT
private slots:
    void counts_data();
    void counts();
    void scanTicksMoveTheCursorAndTheBar();
    void countingTakesAnExtraTickAfterTheFirstRun();
    void pressingAgainStartsOver_data();
    void pressingAgainStartsOver();
    void checkButtonDuringAScanIsCheckedAgainAndTheScanGoesOn();
    void clearingEmptiesTheResults();
    void highlightCycle_data();
    void highlightCycle();
    void sixHitsCelebrateOnceAndStopTheBlinking();
    void stoppedBlinkingLeavesTheLinesLit();
    void eachLineGetsItsPrizeWithItsCount();
    void resultsGoStaleWhenAFieldChangesAfterTheRun();
};

void TestVerificationRun::counts_data() {
    QTest::addColumn<QStringList>("ticket");
    QTest::addColumn<QStringList>("draw");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("matchedDraw");
    QTest::addColumn<int>("found");

    // Order on the line does not matter: all six drawn numbers give six hits.
    QTest::newRow("six on line A") << ticketOf({{"41", "34", "23", "12", "05", "01"}}) << kDraw
                                   << QList<int>{6, 0, 0, 0, 0} << 6 << 6;
    // On line C, 05, 23 and 41 are drawn, and 5 is the same number as 05. So the count and the
    // matched draw fields are 3 each, but all four fields holding a drawn number are found.
    QTest::newRow("three on line C, '5' and '23 ' read as numbers")
        << ticketOf({{}, {}, {"05", "40", "5", "23 ", "40", "41"}}) << kDraw
        << QList<int>{0, 0, 3, 0, 0} << 3 << 4;
    // A slip of the keyboard is no jackpot: the drawn 05 six times over is one hit.
    QTest::newRow("one number six times")
        << ticketOf({QStringList(6, "05")}) << kDraw << QList<int>{1, 0, 0, 0, 0} << 1 << 6;
    QTest::newRow("one number on two lines")
        << ticketOf({{"12"}, {"12"}}) << kDraw << QList<int>{1, 1, 0, 0, 0} << 1 << 2;
    QTest::newRow("the bonus alone is no hit")
        << ticketOf({{"07"}}) << kDraw << QList<int>{0, 0, 0, 0, 0} << 0 << 0;
    // 1 reads as 01 and is a hit, while 15 and 50 are neither 01 nor 05.
    QTest::newRow("digits inside other numbers are no hit")
        << ticketOf({{"1", "2", "3", "4", "15", "50"}}) << kDraw << QList<int>{1, 0, 0, 0, 0} << 1
        << 1;
    // 00 is not a lottery number, so it matches nothing, not even another 00.
    QTest::newRow("zeros against a draw of zeros")
        << QStringList(30, "00") << QStringList(7, "00") << QList<int>{0, 0, 0, 0, 0} << 0 << 0;
    // 07 and 7 are one number, so a single ticket field matches draw fields 1 and 3. That gives
    // one hit on the line, two matched draw fields and two numberFound signals.
    QTest::newRow("a number drawn twice hits both draw fields")
        << ticketOf({{"07"}}) << QStringList{"07", "01", "7", "02", "03", "04", "05"}
        << QList<int>{1, 0, 0, 0, 0} << 2 << 2;
}

void TestVerificationRun::counts() {
    QFETCH(QStringList, ticket);
    QFETCH(QStringList, draw);
    QFETCH(QList<int>, expected);
    QFETCH(int, matchedDraw);
    QFETCH(int, found);
    Run r(ticket, draw);
    QSignalSpy foundSpy(&r.run, &VerificationRun::numberFound);
    QSignalSpy finished(&r.run, &VerificationRun::runFinished);
    // A first run counts in five ticks, one per line.
    QCOMPARE(r.toEnd(), 5);
    QCOMPARE(r.counts(), expected);
    QCOMPARE(r.run.matchedDrawCount(), matchedDraw);
    QCOMPARE(foundSpy.count(), found);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(r.run.status(), VerificationRun::Status::Checked);
    QVERIFY(r.run.progressDone());
    QVERIFY(r.run.isHighlighting());
    // Only lines counted as zero are checked, and none of their fields may be marked.
    for (int field = 1; field <= 30; ++field) {
        const int line = (field - 1) / 6 + 1;
        if (expected[line - 1] == 0)
            QVERIFY(!r.run.isMatched(field));
    }
    QVERIFY(!r.run.isDrawHit(7)); // the bonus field is never searched
}

void TestVerificationRun::scanTicksMoveTheCursorAndTheBar() {
    Run r(ticketOf({{"05"}}));
    QSignalSpy checked(&r.run, &VerificationRun::fieldChecked);
    QSignalSpy found(&r.run, &VerificationRun::numberFound);
    r.run.start();
    QVERIFY(r.run.isScanning());
    QVERIFY(!r.run.isHighlighting());
    QCOMPARE(r.run.scanCursor(), 1);
    QCOMPARE(r.run.progressStep(), 0);

    r.run.scanTick();
    QCOMPARE(r.run.scanCursor(), 2);
    QCOMPARE(r.run.progressStep(), 1);
    QCOMPARE(r.run.status(), VerificationRun::Status::Checking);
    // 05 is draw field 2, so numberFound carries ticket field 1, draw field 2 and the field's
    // text.
    QVERIFY(r.run.isMatched(1));
    QCOMPARE(found.takeFirst(), (QVariantList{1, 2, QString("05")}));

    // Ticks 2 to 30 check the other fields, 31 checks nothing, 32 hands over to the count.
    for (int tick = 2; tick <= 31; ++tick)
        r.run.scanTick();
    QCOMPARE(r.run.scanCursor(), 32);
    QVERIFY(r.run.isScanning());
    r.run.scanTick();
    QVERIFY(!r.run.isScanning());
    QVERIFY(r.run.isCounting());
    QCOMPARE(r.run.scanCursor(), 1); // ready for the next run
    QCOMPARE(r.run.progressStep(), VerificationRun::kProgressSteps);
    // There is one fieldChecked per field, in field order, and none for ticks 31 and 32.
    QCOMPARE(checked.count(), 30);
    for (int field = 1; field <= 30; ++field)
        QCOMPARE(checked[field - 1][0].toInt(), field);
}

void TestVerificationRun::countingTakesAnExtraTickAfterTheFirstRun() {
    Run r(ticketOf({}));
    // Each run after a finished run needs one count tick more: 5 the first time, then 6.
    QCOMPARE(r.toEnd(), 5);
    QCOMPARE(r.toEnd(), 6);
    QCOMPARE(r.toEnd(), 6);
}

void TestVerificationRun::pressingAgainStartsOver_data() {
    QTest::addColumn<int>("scanTicks");  // before the second press
    QTest::addColumn<int>("countTicks"); // after the scan, before the second press
    QTest::newRow("while scanning") << 10 << 0;
    // The 40 ticks are capped by isScanning, so the scan runs out after its 32 ticks and two count
    // ticks follow.
    QTest::newRow("while counting") << 40 << 2;
}

void TestVerificationRun::pressingAgainStartsOver() {
    QFETCH(int, scanTicks);
    QFETCH(int, countTicks);
    Run r(ticketOf({{}, {"01", "05", "12"}}));
    r.run.start();
    for (int i = 0; i < scanTicks && r.run.isScanning(); ++i)
        r.run.scanTick();
    for (int i = 0; i < countTicks; ++i)
        r.run.countTick();
    QSignalSpy started(&r.run, &VerificationRun::runStarted);
    r.run.start();
    // The second press sends a single runStarted and resets the cursor, the progress and the
    // counts at once.
    QCOMPARE(started.count(), 1);
    QCOMPARE(r.run.scanCursor(), 1);
    QCOMPARE(r.run.progressStep(), 0);
    QVERIFY(!r.run.progressDone());
    QVERIFY(!r.run.isCounting()); // an old count does not run on into the new scan
    QCOMPARE(r.counts(), (QList<int>{0, 0, 0, 0, 0}));
    // The interrupted run does not add the extra count tick that follows a finished run, so the
    // count takes 5 ticks.
    r.scanToEnd();
    QCOMPARE(r.countToEnd(), 5); // counted from line A again
    // Line B's 01, 05 and 12 give three hits.
    QCOMPARE(r.counts(), (QList<int>{0, 3, 0, 0, 0}));
}

void TestVerificationRun::checkButtonDuringAScanIsCheckedAgainAndTheScanGoesOn() {
    Run r(ticketOf({lineWithHits(6)}));
    // Checking field 20 before any run leaves the cursor on that field.
    r.run.checkField(20);
    QCOMPARE(r.run.scanCursor(), 20);
    r.run.start(); // every run checks the whole ticket
    QCOMPARE(r.run.scanCursor(), 1);
    for (int i = 0; i < 3; ++i)
        r.run.scanTick();
    QSignalSpy checked(&r.run, &VerificationRun::fieldChecked);
    // Field 2 is pressed after the scan has passed fields 1 to 3. The next two fieldChecked
    // signals report fields 2 and 3, so the scan goes on from the pressed field.
    r.run.checkField(2);
    r.run.scanTick();
    r.run.scanTick();
    QCOMPARE(checked.count(), 3);
    QCOMPARE(checked[1][0].toInt(), 2);
    QCOMPARE(checked[2][0].toInt(), 3);
    r.scanToEnd();
    r.countToEnd();
    // Going back over fields 2 and 3 still leaves line A at six hits.
    QCOMPARE(r.counts(), (QList<int>{6, 0, 0, 0, 0}));
}

void TestVerificationRun::clearingEmptiesTheResults() {
    Run r(ticketOf({lineWithHits(4)}));
    r.toEnd();
    QCOMPARE(r.run.lineCount(1), 4);
    // clearResults drops the counts, the ticket matches and the draw hits together.
    r.run.clearResults();
    QCOMPARE(r.counts(), (QList<int>{0, 0, 0, 0, 0}));
    for (int field = 1; field <= 4; ++field)
        QVERIFY(!r.run.isMatched(field));
    for (int k = 1; k <= 7; ++k)
        QVERIFY(!r.run.isDrawHit(k));
}

void TestVerificationRun::highlightCycle_data() {
    QTest::addColumn<QList<int>>("hits"); // per line
    QTest::addColumn<QList<int>>("lit");  // the lines that blink
    QTest::addColumn<bool>("frame");
    QTest::addColumn<bool>("background");
    // Lines with 3 or more hits blink. By these rows, the frame lights when a line has 4 or 5
    // hits, and the background lights only for 5.
    QTest::newRow("3 and 4") << QList<int>{3, 0, 4, 0, 0} << QList<int>{1, 3} << true << false;
    QTest::newRow("threes leave the frame")
        << QList<int>{0, 3, 0, 0, 3} << QList<int>{2, 5} << false << false;
    QTest::newRow("five") << QList<int>{0, 0, 0, 0, 5} << QList<int>{5} << true << true;
    QTest::newRow("0 to 2 never blink")
        << QList<int>{0, 1, 2, 0, 0} << QList<int>{} << false << false;
}

void TestVerificationRun::highlightCycle() {
    QFETCH(QList<int>, hits);
    QFETCH(QList<int>, lit);
    QFETCH(bool, frame);
    QFETCH(bool, background);
    QList<QStringList> lines;
    for (const int n : hits)
        lines.append(lineWithHits(n));
    Run r(ticketOf(lines));
    r.toEnd();
    // The spy is created after the run, so it records only highlight ticks.
    QSignalSpy steps(&r.run, &VerificationRun::highlightChanged);
    // Phase 0 lights yellow, phase 1 orange, the third tick changes nothing; then again.
    const QList<std::optional<BlinkColor>> colours{BlinkColor::Yellow, BlinkColor::Orange,
                                                   std::nullopt, BlinkColor::Yellow};
    for (const std::optional<BlinkColor>& colour : colours) {
        steps.clear();
        r.run.highlightTick();
        if (!colour) {
            QCOMPARE(steps.count(), 0);
            continue;
        }
        // Each lit tick sends one step with the colours of every line, the frame and the
        // background, plus the celebrate flag.
        const auto step = steps.takeFirst()[0].value<HighlightStep>();
        for (int line = 1; line <= 5; ++line)
            QCOMPARE(step.line[line - 1], lit.contains(line) ? colour : std::nullopt);
        QCOMPARE(step.frame, frame ? colour : std::nullopt);
        // The background, a large area, is lit green and stays so: it never flashes.
        QCOMPARE(step.background, background ? std::optional(BlinkColor::Green) : std::nullopt);
        QVERIFY(!step.celebrate);
    }

    // A new run puts every target back to its design colour and blinks nothing while it runs.
    steps.clear();
    // start() sends exactly one step, which returns every target to Design.
    r.run.start();
    QCOMPARE(steps.count(), 1);
    const auto reset = steps.takeFirst()[0].value<HighlightStep>();
    for (const auto& line : reset.line)
        QCOMPARE(line, std::optional(BlinkColor::Design));
    QCOMPARE(reset.frame, std::optional(BlinkColor::Design));
    QCOMPARE(reset.background, std::optional(BlinkColor::Design));
    QVERIFY(!r.run.isHighlighting());
}

void TestVerificationRun::sixHitsCelebrateOnceAndStopTheBlinking() {
    Run r(ticketOf({lineWithHits(3), lineWithHits(6)}));
    r.toEnd();
    QSignalSpy celebrate(&r.run, &VerificationRun::celebrationRequested);
    QSignalSpy steps(&r.run, &VerificationRun::highlightChanged);
    // With a six-hit line, the first highlight tick requests the celebration once and ends the
    // highlight.
    r.run.highlightTick();
    QCOMPARE(celebrate.count(), 1);
    QVERIFY(!r.run.isHighlighting());
    // Line A blinks in the same step; nothing blinks after it.
    const auto step = steps.takeFirst()[0].value<HighlightStep>();
    QCOMPARE(step.line[0], std::optional(BlinkColor::Yellow));
    QVERIFY(step.celebrate);
}

void TestVerificationRun::stoppedBlinkingLeavesTheLinesLit() {
    Run r(ticketOf({lineWithHits(3), lineWithHits(5)}));
    r.toEnd();
    r.run.highlightTick();
    r.run.highlightTick(); // orange now
    QSignalSpy steps(&r.run, &VerificationRun::highlightChanged);
    // Two ticks left the lines orange. stopBlinking sends one last steady step with lines A and B
    // and the frame in yellow and the background in green, whatever phase they were in.
    r.run.stopBlinking();
    QVERIFY(!r.run.isHighlighting());
    const auto lit = steps.takeFirst()[0].value<HighlightStep>();
    QCOMPARE(lit.line[0], std::optional(BlinkColor::Yellow));
    QCOMPARE(lit.line[1], std::optional(BlinkColor::Yellow));
    QCOMPARE(lit.frame, std::optional(BlinkColor::Yellow));
    QCOMPARE(lit.background, std::optional(BlinkColor::Green));
    // Until the next run blinks again.
    r.toEnd();
    QVERIFY(r.run.isHighlighting());

    // Six hits are celebrated first: nothing stops that.
    Run six(ticketOf({lineWithHits(6)}));
    six.toEnd();
    six.run.stopBlinking();
    // A pending celebration keeps the highlight running past stopBlinking.
    QVERIFY(six.run.isHighlighting());
}

// The prize rule is tested on its own; here the run gives each line the prize of its count.
void TestVerificationRun::eachLineGetsItsPrizeWithItsCount() {
    // Line B is five main numbers plus the bonus 07, and line E is the bonus alone.
    Run r(ticketOf({lineWithHits(6),
                    {"01", "05", "12", "23", "34", "07"},
                    lineWithHits(5),
                    lineWithHits(3),
                    {"07"}}));
    r.toEnd();
    // Each LinePrize lists main hits, bonus held and tier. Line E holds the bonus with no hits and
    // gets no tier.
    const QList<LinePrize> expected{
        {6, false, 1}, {5, true, 2}, {5, false, 3}, {3, false, 5}, {0, true, std::nullopt}};
    for (int line = 1; line <= 5; ++line)
        QCOMPARE(r.run.linePrize(line), expected[line - 1]);
    QCOMPARE(r.counts(), (QList<int>{6, 5, 5, 3, 0})); // 5 + bonus counts as 5

    QSignalSpy prizes(&r.run, &VerificationRun::linePrizeChanged);
    // A new run clears all five prizes and sends one linePrizeChanged per line.
    r.run.start();
    for (int line = 1; line <= 5; ++line)
        QCOMPARE(r.run.linePrize(line), LinePrize{});
    QCOMPARE(prizes.count(), 5);
}

void TestVerificationRun::resultsGoStaleWhenAFieldChangesAfterTheRun() {
    Run r(ticketOf({lineWithHits(4)}));
    QSignalSpy stale(&r.run, &VerificationRun::resultsStaleChanged);
    r.run.setTicketText(2, "09"); // no results yet: nothing goes stale
    // With field 2 now 09, line A has three hits: 01, 12 and 23.
    r.toEnd();
    QVERIFY(r.run.hasResults());
    r.run.setTicketText(2, "09"); // the same text is no change
    QVERIFY(!r.run.resultsStale());
    // A change to the bonus field also makes the results stale.
    r.run.setDrawText(7, "08");
    QVERIFY(r.run.resultsStale());
    // The results are already stale, so this sends no second resultsStaleChanged.
    r.run.setTicketText(3, "10");
    QCOMPARE(stale.count(), 1);
    // The counts stay; the next run or "borrar" makes the results whole again.
    QCOMPARE(r.run.lineCount(1), 3);
    r.toEnd();
    QVERIFY(!r.run.resultsStale());
    r.run.setTicketText(3, "12");
    QVERIFY(r.run.resultsStale());
    r.run.clearResults();
    QVERIFY(!r.run.resultsStale());
    QVERIFY(!r.run.hasResults());
    r.run.setTicketText(3, QString()); // "borrar" empties the fields after the results
    QVERIFY(!r.run.resultsStale());
    // The four signals are: stale after the draw edit, whole after the run, stale after field 3
    // changed, and whole after clearResults.
    QCOMPARE(stale.count(), 4);
}

QTEST_GUILESS_MAIN(TestVerificationRun)
#include "tst_verification_run.moc"
