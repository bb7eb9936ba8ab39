#pragma once

#include "model/TicketLayout.h"
#include "ui/marksheet/MarkSheetColumn.h"
#include "ui/marksheet/MarkSheetWindow.h"

#include <QString>

#include <array>

class QLabel;

namespace deved {

class FlatButton;
class MarkSheetPanel;
class ShapeBox;

// The draw view "Atari Bango": the draw as a mark sheet, one column of 43 cells with the six
// main numbers marked and captioned, and the bonus number apart in large digits.
//
// It is a snapshot: it shows the draw it was last opened with until it is opened again.
class DrawSheetWindow : public MarkSheetWindow {
    Q_OBJECT
public:
    explicit DrawSheetWindow(QWidget* parent = nullptr);

    // Fills the view from the 7 draw field texts (six main numbers, then the bonus) and shows it.
    void open(const std::array<QString, kDrawFields>& draw);

    bool isMarked(int number) const; // 1..43
    bool rowLabelsVisible() const;

    QLabel* caption() const { return column_.caption(); }      // Label1: the six main numbers
    MarkSheetPanel* Label7() const { return column_.panel(); } // the panel with the cells
    ShapeBox* Shape6() const { return column_.frame(); }
    QLabel* Label8() const { return label8_; }             // title "Atari Bango"
    QLabel* Label2() const { return label2_; }             // bonus display
    QLabel* bonusCaption() const { return bonusCaption_; } // "Complementario" above it
    FlatButton* Command10() const { return command10_; }   // "X": hides the view

private:
    MarkSheetColumn column_;
    QLabel* label8_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* bonusCaption_ = nullptr;
    FlatButton* command10_ = nullptr;
};

} // namespace deved
