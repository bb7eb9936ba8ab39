/*
 * Gives save-window boxes live problem marks: each box is checked at once, then again on every
 * text change.
 */
#include "ui/save/SaveWindowEntryMarks.h"

#include "check/EntryCheck.h"
#include "ui/kit/FieldMarks.h"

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

void markLineBoxEntries(QLineEdit* box, int line) {
    // Marking before connecting also covers text already in the box; the box as context drops the
    // connection along with it.
    markLine(box, line);
    QObject::connect(box, &QLineEdit::textChanged, box, [box, line] { markLine(box, line); });
}

void markDrawBoxEntries(QLineEdit* box) {
    markDraw(box);
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { markDraw(box); });
}

} // namespace deved
