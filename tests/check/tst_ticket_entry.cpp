/*
 * Drives TicketEntry's undo and redo over a VerificationRun with clock ticks turned off. Each test
 * reads the run's ticket and draw texts to see which step an undo or redo restored.
 */
#include "check/TicketEntry.h"
#include "check/VerificationRun.h"

#include <QTest>

using namespace deved;

// The undo of the ticket's commands, without a window: how far back it goes and what it
// forgets.
class TestTicketEntry : public QObject {
    Q_OBJECT
private slots:
    void undoGoesBackTheLastStepsAndRedoForward();
    void aCommandThatChangesNothingLeavesNoStep();
    void aNewCommandForgetsTheRedo();
};

namespace {

std::array<QString, kLines> linesStartingWith(int number) {
    return {QString::number(number).rightJustified(2, u'0'), {}, {}, {}, {}};
}

} // namespace

void TestTicketEntry::undoGoesBackTheLastStepsAndRedoForward() {
    VerificationRun run;
    run.setTicksFromClock(false);
    TicketEntry entry(run);
    // There are twenty-five loads, and each puts its number into field 1 of line A. The checks
    // below take kUndoSteps as 20, so the five oldest steps fall out of the history.
    for (int number = 1; number <= TicketEntry::kUndoSteps + 5; ++number)
        entry.loadLines(linesStartingWith(number));
    QCOMPARE(run.ticketTexts()[0], "25");
    for (int step = 1; step <= TicketEntry::kUndoSteps; ++step) {
        QVERIFY(entry.canUndo());
        entry.undo();
        // After `step` undos, field 1 holds the number 25 - step, written with two digits.
        QCOMPARE(run.ticketTexts()[0], QString::number(25 - step).rightJustified(2, u'0'));
        QCOMPARE(entry.lineString(1), run.ticketTexts()[0]);
    }
    QVERIFY(!entry.canUndo()); // the oldest steps are gone
    // An undo with nothing left to undo changes nothing, so the oldest kept state, 05, remains.
    entry.undo();
    QCOMPARE(run.ticketTexts()[0], "05");
    for (int step = 1; step <= TicketEntry::kUndoSteps; ++step)
        entry.redo();
    QCOMPARE(run.ticketTexts()[0], "25");
    QVERIFY(!entry.canRedo());
}

void TestTicketEntry::aCommandThatChangesNothingLeavesNoStep() {
    VerificationRun run;
    run.setTicksFromClock(false);
    TicketEntry entry(run);
    entry.clearTicket(); // an empty ticket cleared
    entry.insertLines(); // empty lines into empty fields
    // Neither command changed a field, so neither one was recorded as a step.
    QVERIFY(!entry.canUndo());
}

void TestTicketEntry::aNewCommandForgetsTheRedo() {
    VerificationRun run;
    run.setTicksFromClock(false);
    TicketEntry entry(run);
    entry.loadLines(linesStartingWith(7));
    entry.undo();
    QVERIFY(entry.canRedo());
    // A new command after an undo drops the undone load from redo.
    entry.loadDraw(QStringLiteral("01 02 03 04 05 06 07"));
    QVERIFY(!entry.canRedo());
    // This undo takes back only the draw, because the line load was already undone.
    entry.undo();
    QCOMPARE(run.drawTexts()[0], QString());
}

QTEST_MAIN(TestTicketEntry)
#include "tst_ticket_entry.moc"
