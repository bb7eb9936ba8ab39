#pragma once

#include "check/HighlightPhase.h"
#include "model/TicketLayout.h"

#include <QObject>

#include <array>

class QLineEdit;
class QWidget;

namespace deved {

class BlinkingLabel;
class FlatButton;
class LineShape;
class ShapeBox;
class VerificationRun;

// The ticket block of the main window, bound to the checking run: a black panel holding the 30
// number fields (lines A..E of six), each with its match bar above it (red, or green with a
// check mark when its number was drawn) and its "Busc" button below, framed by red lines; the
// letters A..E left of the lines with a tick line each, and right of the panel each line's hit
// count with the yellow connector that leads to it. The letters, ticks, counts, connectors,
// frame and panel are what blinks for a line of three to five hits.
//
// "Busc", or F3 in a field, checks that field; a click on a blinking count stops the blinking.
// A field holds the run's ticket text and gives it what the player types.
class TicketPanel : public QObject {
    Q_OBJECT
public:
    // Builds the block on `window` and binds it to `run`.
    TicketPanel(QWidget& window, VerificationRun& run);

    // By number, as the player counts them: fields 1..30, lines 1..5 (element 0 unused).
    const std::array<QLineEdit*, kTicketFields + 1>& fields() const { return fields_; }
    const std::array<BlinkingLabel*, kLines + 1>& hitCounts() const { return hitCounts_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void nameForScreenReaders();
    void showMatch(int field, bool matched);
    void showHighlight(const HighlightStep& step);
    void setLineColour(int line, BlinkColor colour);
    void backWithPicture(BlinkingLabel* label);

    QWidget& window_;
    VerificationRun& run_;
    ShapeBox* panel_ = nullptr;
    std::array<QLineEdit*, kTicketFields + 1> fields_{};
    std::array<ShapeBox*, kTicketFields + 1> matchBars_{};
    std::array<FlatButton*, kTicketFields + 1> checkButtons_{};
    std::array<LineShape*, 6> frameLines_{}; // 1..5: top, bottom, left, two pieces on the right
    std::array<BlinkingLabel*, kLines + 1> lineLetters_{};
    std::array<LineShape*, kLines + 1> tickLines_{};
    std::array<BlinkingLabel*, kLines + 1> hitCounts_{};
    std::array<LineShape*, kLines + 1> connectors_{};
};

} // namespace deved
