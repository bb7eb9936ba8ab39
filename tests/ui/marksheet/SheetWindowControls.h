#pragma once

// The controls of the two mark-sheet views that tests drive or read, by role. Lines count 1..5
// (A..E), as the player counts them; the design's arrays behind them count from 0.

#include "ui/ControlLookup.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/PrizeTag.h"
#include "ui/kit/ShapeBox.h"
#include "ui/marksheet/DrawSheetWindow.h"
#include "ui/marksheet/MarkSheetPanel.h"
#include "ui/marksheet/TicketSheetWindow.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace deved::testing {

// The "X" of either view: it hides the view.
inline FlatButton* closeButton(const MarkSheetWindow& view) {
    return control<FlatButton>(view, "Command10");
}

// --- The ticket view ----------------------------------------------------------------------------

// The green caption over the column of `line`, its six numbers joined with single spaces.
inline QLabel* caption(const TicketSheetWindow& view, int line) {
    return control<QLabel>(view, QStringLiteral("Label%1").arg(line));
}

// The grey panel of `line`'s column, which paints its 43 cells and its row labels.
inline MarkSheetPanel* panel(const TicketSheetWindow& view, int line) {
    return control<MarkSheetPanel>(view, "Label7", line - 1);
}

// The outline around `line`'s column, its header included.
inline ShapeBox* frame(const TicketSheetWindow& view, int line) {
    return control<ShapeBox>(view, "Shape6", line - 1);
}

// The red letter "A".."E" at the top of `line`'s column.
inline QLabel* letter(const TicketSheetWindow& view, int line) {
    return control<QLabel>(view, "Label8", line - 1);
}

// The prize tier of `line` ("2º"), right of its letter; hidden while it names no prize.
inline PrizeTag* tierTag(const TicketSheetWindow& view, int line) {
    return control<PrizeTag>(view, "prizeTier", line);
}

// The box that lists all 30 numbers; the user may type in it.
inline QPlainTextEdit* numbersBox(const TicketSheetWindow& view) {
    return control<QPlainTextEdit>(view, "Text2");
}

// "VER los Numeros" / "NO ver los Numeros": shows or hides the row labels of every column.
inline FlatButton* numbersToggle(const TicketSheetWindow& view) {
    return control<FlatButton>(view, "Command1");
}

// --- The draw view ------------------------------------------------------------------------------

// The green caption over the column: the six main numbers joined with single spaces.
inline QLabel* caption(const DrawSheetWindow& view) {
    return control<QLabel>(view, "Label1");
}

// The outline around the column, its header included.
inline ShapeBox* frame(const DrawSheetWindow& view) {
    return control<ShapeBox>(view, "Shape6", 0);
}

// The bonus number in large digits, right of the column.
inline QLabel* bonusDisplay(const DrawSheetWindow& view) {
    return control<QLabel>(view, "Label2");
}

// "Complementario" above the bonus display.
inline QLabel* bonusCaption(const DrawSheetWindow& view) {
    return control<QLabel>(view, "bonusCaption");
}

} // namespace deved::testing
