#pragma once

#include "model/TicketLayout.h"

#include <QObject>

#include <array>

class QLabel;
class QLineEdit;
class QWidget;

namespace deved {

class ShapeBox;
class VerificationRun;

// The draw block of the main window, bound to the checking run: the six main number fields and
// the large bonus field, each with a bar that lights green, with a check mark, when a ticket
// number is found in it (the bonus is never searched), and the count of draw fields found. A
// field holds the run's draw text and gives it what the player types; a number found selects
// its field, which takes the keyboard.
class DrawPanel : public QObject {
    Q_OBJECT
public:
    // Builds the block on `window` and binds it to `run`.
    DrawPanel(QWidget& window, VerificationRun& run);

    // The fields by number, 1..7 (element 0 unused).
    const std::array<QLineEdit*, kDrawFields + 1>& fields() const { return fields_; }

private:
    void showHit(int k, bool hit);

    std::array<QLineEdit*, kDrawFields + 1> fields_{};
    std::array<ShapeBox*, kDrawFields + 1> hitBars_{};
    QLabel* hitCount_ = nullptr;
};

} // namespace deved
