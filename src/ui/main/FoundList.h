#pragma once

#include <QObject>

class QListWidget;
class QRect;
class QWidget;

namespace deved {

class EmptyBoxFrame;

// The list of the main window into which a check writes the draw numbers it found. It starts
// empty, and an empty list is only a frame: until a number comes or the list takes the keyboard
// focus (it is the last stop of the window's Tab chain), a frame that paints as the empty list
// stands in its place, and the list (a QListWidget, a heavy widget to build) is built then,
// where the frame was in drawing, Tab and screen-reader order, with the focus if the frame had
// it. To a screen reader the frame is the same empty list.
class FoundList : public QObject {
    Q_OBJECT
public:
    // Puts the list on `window` at `geometry`, named `name` to assistive technology.
    FoundList(QWidget* window, const QRect& geometry, const QString& name);

    // The list, built if it is not yet.
    QListWidget* list();
    // The window's Tab chain holds this: the frame until the list is built, then the list.
    QWidget* focusStop() const;
    // Writes a found number at the end of the list.
    void add(const QString& number);
    // Empties the list.
    void clear();

private:
    EmptyBoxFrame* empty_; // the stand-in, until the list is built
    QListWidget* list_ = nullptr;
};

} // namespace deved
