#include "ui/save/SaveWindowEntryMarks.h"

#include "check/EntryCheck.h"
#include "model/TicketLayout.h"
#include "store/ProfileSession.h"
#include "ui/kit/FieldMarks.h"
#include "ui/save/SaveWindow.h"

#include <QLineEdit>

namespace deved {

namespace {

void markLine(QLineEdit* box, int line) {
    FieldMarks::of(box)->setProblem(
        EntryCheck::messages(EntryCheck::lineString(box->text(), line)));
}

void markDraw(QLineEdit* box) {
    FieldMarks::of(box)->setProblem(EntryCheck::messages(EntryCheck::drawString(box->text())));
}

} // namespace

void markSaveWindowEntries(SaveWindow& window) {
    for (int i = 0; i < ProfileSession::kSlotLines; ++i) {
        QLineEdit* box = window.SAV(i);
        const int line = i % kLines + 1; // box 5k + j holds line j of its slot
        markLine(box, line);
        QObject::connect(box, &QLineEdit::textChanged, box, [box, line] { markLine(box, line); });
    }
    QLineEdit* draw = window.happio();
    markDraw(draw);
    QObject::connect(draw, &QLineEdit::textChanged, draw, [draw] { markDraw(draw); });
}

} // namespace deved
