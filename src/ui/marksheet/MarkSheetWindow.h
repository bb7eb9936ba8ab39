#pragma once

#include "ui/art/MetalPlate.h"

#include <QWidget>

class QColor;

namespace deved {

class FlatButton;

// A borderless mark-sheet window: a separate window without a task-bar entry, painted on a
// brushed-metal plate, that the user drags by a press of any mouse button on the plate itself.
// Presses on its labels, panels (and so on the cells they paint), boxes and buttons never drag;
// its frames let a press through to the plate beneath them. Esc closes it.
class MarkSheetWindow : public QWidget {
    Q_OBJECT
public:
    MarkSheetWindow(const QString& title, int widthTwips, int heightTwips, QWidget* parent);

protected:
    MetalPlate& plate() { return plate_; }

    // The "X" button ("Command10") at `twips` in a window's corner, in the design's look; the
    // window connects it to its own close step.
    FlatButton* makeCloseButton(const QRect& twips, const QColor& background);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    MetalPlate plate_;
};

} // namespace deved
