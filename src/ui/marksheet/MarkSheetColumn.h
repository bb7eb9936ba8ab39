#pragma once

#include <QPoint>
#include <QString>

#include <span>

class QLabel;
class QWidget;

namespace deved {

class MarkSheetPanel;
class ShapeBox;

// One column of a mark sheet, built on a window around its grid origin: the grey panel with
// the 43 cells and the row labels, the frame around it and the green caption above the cells.
// The parts are the window's children; this class only keeps them together.
//
// The parts keep the design's names as object names. For the column at `index` (0 for the
// window's first column, up to 4 for line E of the ticket view): the panel "Label7(index)", the
// frame "Shape6(index)" and the caption "Label1".."Label5" (index + 1). The cells and the row
// labels are painted on the panel, not controls of their own.
class MarkSheetColumn {
public:
    // `gridOrigin`: the top-left corner of the cell of number 1, in the window's twips.
    MarkSheetColumn(QWidget* window, QPoint gridOrigin, int index);

    MarkSheetPanel* panel() const { return panel_; }
    ShapeBox* frame() const { return frame_; }
    QLabel* caption() const { return caption_; }

    // Shows six number texts: the caption joins them with single spaces whatever they hold, and
    // exactly the cells of the texts that read as numbers 1..43 are marked. Other texts mark
    // nothing.
    void showNumbers(std::span<const QString, 6> texts);

private:
    MarkSheetPanel* panel_ = nullptr;
    ShapeBox* frame_ = nullptr;
    QLabel* caption_ = nullptr;
};

} // namespace deved
