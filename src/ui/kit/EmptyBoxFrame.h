#pragma once

#include <QFrame>

namespace deved {

// An empty text box or list as the style paints it, without the box: the frame of a scroll
// area and, inside it, the base colour of its viewport. A window puts one where a box starts
// empty and builds the box when it first has something to show or takes the focus (CheckTrail,
// FoundList): standard boxes are heavy to build and lay out, and an empty one shows only this.
class EmptyBoxFrame : public QFrame {
    Q_OBJECT
public:
    // At `geometry` on `parent`, in the box's colours, named `name` to assistive technology.
    EmptyBoxFrame(QWidget* parent, const QRect& geometry, const QPalette& colours,
                  const QString& name);

    // Puts `box`, a child of the same parent, where this frame is: its geometry, colours and
    // name, its place among the parent's children (drawing and screen-reader order) and in the
    // Tab chain, and the keyboard focus if the frame has it. Then the frame goes (deleted later:
    // this may run within its own focus event).
    void handOver(QWidget* box);

signals:
    // The frame took the keyboard focus: a focusable stand-in builds its box then, and handOver
    // passes the focus on for the same reason (Tab, a click, ...).
    void focusTaken();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    Qt::FocusReason focusReason_ = Qt::OtherFocusReason; // how the frame last took the focus
};

} // namespace deved
