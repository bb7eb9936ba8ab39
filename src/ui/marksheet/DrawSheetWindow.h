#pragma once

#include "model/TicketLayout.h"
#include "ui/marksheet/MarkSheetColumn.h"
#include "ui/marksheet/MarkSheetWindow.h"

#include <QString>

#include <array>

class QLabel;

namespace deved {

// The draw view "Atari Bango": the draw as a mark sheet, one column of 43 cells with the six
// main numbers marked and captioned, and the bonus number apart in large digits.
//
// It is a snapshot: it shows the draw it was last opened with until it is opened again.
//
// Its controls, top to bottom, with their object names (the design's names):
// - the title "Atari Bango" ("Label8(0)") over the column;
// - the column (see MarkSheetColumn): caption "Label1" with the six main numbers, panel
//   "Label7(0)" with the cells and the row labels, which are always shown, frame "Shape6(0)";
// - right of it the bonus display ("Label2") in large green digits, and above it the caption
//   "Complementario" ("bonusCaption"), which the design does not have;
// - the "X" in the top right corner ("Command10"), which hides the view.
class DrawSheetWindow : public MarkSheetWindow {
    Q_OBJECT
public:
    explicit DrawSheetWindow(QWidget* parent = nullptr);

    // Fills the view from the 7 draw field texts (six main numbers, then the bonus) and shows it.
    void open(const std::array<QString, kDrawFields>& draw);

    bool isMarked(int number) const; // 1..43
    bool rowLabelsVisible() const;

private:
    MarkSheetColumn column_;
    QLabel* bonusDisplay_ = nullptr;
};

} // namespace deved
