#pragma once

#include "model/FieldText.h"
#include "model/NumberText.h"
#include "ui/kit/Twips.h"

#include <QPoint>
#include <QRect>
#include <QString>

// Where the parts of one mark-sheet column lie, in twips, around its grid origin: the top-left
// corner of the cell of number 1. Every column of either view is built alike around it.
namespace deved::marksheet {

inline constexpr int kNumbers = kHighestNumber; // one cell for each number of the lottery
inline constexpr int kRows = 10; // numbers 1..10 run down the first sub-column, 11..20 the next
inline constexpr int kSubColumns = 5;
// The rows that reach into the last sub-column, which holds only 41..43.
inline constexpr int kLongRows = kNumbers - kRows * (kSubColumns - 1);

inline constexpr int kCellWidth = 135;
inline constexpr int kCellHeight = 375;
inline constexpr int kSubColumnStep = 240;
inline constexpr int kRowStep = 480;

// The cell of `number` (1..43): 1..10 down the first sub-column, 41..43 at the top of the fifth.
inline QRect cellRect(QPoint origin, int number) {
    const int subColumn = (number - 1) / kRows;
    const int row = (number - 1) % kRows;
    return QRect(origin.x() + kSubColumnStep * subColumn, origin.y() + kRowStep * row, kCellWidth,
                 kCellHeight);
}

// A 2-pixel outline around the panel and the caption above it.
inline QRect frameRect(QPoint origin) {
    return QRect(origin.x() - 240, origin.y() - 960, 1575, 5775);
}

// The grey panel behind the cells and row labels.
inline QRect panelRect(QPoint origin) {
    return QRect(origin.x() - 240, origin.y() - 120, 1575, 4935);
}

// The green caption that repeats the column's numbers.
inline QRect captionRect(QPoint origin) {
    return QRect(origin.x() - 120, origin.y() - 480, 1335, 255);
}

// The strip of row `row` (0..9) that prints the numbers of that row across its cells; the top
// three rows are longer because they also reach the fifth sub-column (41..43).
inline QRect rowLabelRect(QPoint origin, int row) {
    return QRect(origin.x() - 30, origin.y() + kRowStep * row + 90, row < kLongRows ? 1215 : 975,
                 195);
}

// "01 11 21 31  41" .. "10 20 30 40": the numbers of row `row`, two digits each; the top three
// rows add the number of the fifth sub-column after two spaces.
inline QString rowLabelText(int row) {
    QString text = twoDigits(row + 1);
    for (int subColumn = 1; subColumn < kSubColumns - 1; ++subColumn)
        text += u' ' + twoDigits(row + 1 + kRows * subColumn);
    if (row < kLongRows)
        text += QStringLiteral("  ") + twoDigits(row + 1 + kRows * (kSubColumns - 1));
    return text;
}

} // namespace deved::marksheet
