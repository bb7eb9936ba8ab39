#pragma once

#include "model/TicketLayout.h"
#include "ui/marksheet/MarkSheetColumn.h"
#include "ui/marksheet/MarkSheetWindow.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class QPlainTextEdit;

namespace deved {

class FlatButton;
class PrizeTag;

// The ticket view "Tekki": the ticket as a mark sheet, one column of 43 cells for each line A
// to E with the line's numbers as its caption, and all 30 numbers in a text box. A toggle shows
// or hides the numbers printed across the rows of cells.
//
// It is a snapshot: it shows the ticket it was last opened with until it is opened again.
//
// Its controls, with their object names (the design's names, whose arrays count from 0: line A
// is element 0):
// - one column per line, left to right A..E (see MarkSheetColumn): caption "Label1".."Label5"
//   with the line's six numbers, panel "Label7(0)".."Label7(4)" with the cells and the row
//   labels, frame "Shape6(0)".."Shape6(4)";
// - over each column its letter "A".."E" ("Label8(0)".."Label8(4)") and, right of the letter,
//   the line's prize tier after a check ("prizeTier(1)".."prizeTier(5)", by line; the design
//   has no tags);
// - right of the columns the numbers box with all 30 numbers ("Text2"), under it the numbers
//   toggle ("Command1"), and the "X" in the top right corner ("Command10").
class TicketSheetWindow : public MarkSheetWindow {
    Q_OBJECT
public:
    explicit TicketSheetWindow(QWidget* parent = nullptr);

    using Tiers = std::array<std::optional<int>, kLines>;

    // Fills the view from the 30 ticket field texts (lines A..E, six each) and shows it, with
    // the prize tier of each line beside its letter where one is given (the last check's).
    void open(const std::array<QString, kTicketFields>& ticket, const Tiers& tiers = {});

    // Line 1..5 is A..E; number 1..43.
    bool isMarked(int line, int number) const;
    // Whether the numbers are printed across the rows of cells (the toggle's state).
    bool rowLabelsVisible() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const MarkSheetColumn& column(int line) const { return columns_.at(line - 1); }
    void setRowLabelsShown(bool shown);
    void toggleNumbers();
    void closeView();

    std::vector<MarkSheetColumn> columns_; // lines A..E
    std::array<PrizeTag*, kLines> tierTags_{};
    QPlainTextEdit* numbersBox_ = nullptr;
    FlatButton* numbersToggle_ = nullptr;
    bool numbersShown_ = false; // the numbers printed across the rows of cells
};

} // namespace deved
