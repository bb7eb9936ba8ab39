#pragma once

class QWidget;

namespace deved {

// Called from a window's show event. A window larger than its screen's free part (a small
// screen, or a large scale) is moved just so far that its top right corner, where every window
// of the program has its "X", lies on that part; the rest of the window may then lie off the
// screen's left or bottom edge. A window that fits stays where it is.
void keepTopRightCornerOnScreen(QWidget* window);

} // namespace deved
