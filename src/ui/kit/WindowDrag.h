#pragma once

#include <QPoint>

class QWidget;

namespace deved {

// Lets the user drag a borderless window by a press on its background: the window follows the
// mouse until the button is released. Call it from the background's mouse-press handler with
// the press position in global coordinates.
//
// The window manager moves the window where it can (QWindow::startSystemMove); where the
// platform refuses, the window is moved here with the mouse.
void startWindowDrag(QWidget* window, QPoint globalPressPosition);

} // namespace deved
