#pragma once

#include <QObject>

class QPlainTextEdit;
class QRect;
class QWidget;

namespace deved {

class EmptyBoxFrame;

// The check trail of the main window: a disabled text box into which every check writes the
// number it checked. It starts empty, and an empty box is only a frame: until the first number
// comes, a plain frame that paints as the empty box stands in its place, and the text box (a
// QPlainTextEdit, a heavy widget to build and lay out) is built then, in the same place among
// the window's controls. To a screen reader the two are the same text box.
class CheckTrail : public QObject {
    Q_OBJECT
public:
    // Puts the trail on `window` at `geometry`, named `name` to assistive technology.
    CheckTrail(QWidget* window, const QRect& geometry, const QString& name);

    // The text box, built if it is not yet.
    QPlainTextEdit* box();
    // Writes `number` and a space where the box's caret is, and leaves the caret after them.
    void append(const QString& number);
    // Empties the box.
    void clear();

private:
    EmptyBoxFrame* empty_; // the stand-in, until the box is built
    QPlainTextEdit* box_ = nullptr;
};

} // namespace deved
