#pragma once

#include "model/TicketLayout.h"
#include "ui/marksheet/MarkSheetColumn.h"
#include "ui/marksheet/MarkSheetWindow.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace deved {

class FlatButton;
class MarkSheetPanel;
class PrizeTag;
class ShapeBox;

// The ticket view "Tekki": the ticket as a mark sheet, one column of 43 cells for each line A
// to E with the line's numbers as its caption, and all 30 numbers in a text box. A toggle shows
// or hides the numbers printed across the rows of cells.
//
// It is a snapshot: it shows the ticket it was last opened with until it is opened again.
class TicketSheetWindow : public MarkSheetWindow {
    Q_OBJECT
public:
    explicit TicketSheetWindow(QWidget* parent = nullptr);

    using Tiers = std::array<std::optional<int>, kLines>;

    // Fills the view from the 30 ticket field texts (lines A..E, six each) and shows it, with
    // the prize tier of each line beside its letter where one is given (the last check's).
    void open(const std::array<QString, kTicketFields>& ticket, const Tiers& tiers = {});

    // Column 0..4 is line A..E; number 1..43.
    bool isMarked(int column, int number) const;
    QColor markColor(int column, int number) const;
    bool rowLabelsVisible() const;

    QLabel* caption(int column) const { return columns_.at(column).caption(); } // Label1..Label5
    MarkSheetPanel* Label7(int column) const { return columns_.at(column).panel(); } // panels
    ShapeBox* Shape6(int column) const { return columns_.at(column).frame(); }       // frames
    QLabel* Label8(int column) const { return letters_.at(column); } // column letters "A".."E"
    PrizeTag* tier(int column) const { return tiers_.at(column); }   // "2º" beside the letter
    QPlainTextEdit* Text2() const { return text2_; }                 // numbers box: all 30 numbers
    FlatButton* Command1() const { return command1_; }               // number toggle
    FlatButton* Command10() const { return command10_; }             // "X": hides the view

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static constexpr int kColumns = kLines; // one column for each line of the ticket

    void setRowLabelsShown(bool shown);
    void toggleNumbers();
    void closeView();

    std::vector<MarkSheetColumn> columns_;
    std::array<QLabel*, kColumns> letters_{};
    std::array<PrizeTag*, kColumns> tiers_{};
    QPlainTextEdit* text2_ = nullptr;
    FlatButton* command1_ = nullptr;
    FlatButton* command10_ = nullptr;
    bool numbersShown_ = false; // the numbers printed across the rows of cells
};

} // namespace deved
