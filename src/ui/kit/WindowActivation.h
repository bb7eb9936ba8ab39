#pragma once

class QHideEvent;
class QWidget;

namespace deved {

// Shows a secondary window, or brings it forward if it is shown already, and gives it the
// keyboard: choosing a window that lies under another must not look as if nothing happened.
void showInFront(QWidget* window);

// Called from a secondary window's hide event: if it had the keyboard, the window that owns it
// (the main window) gets it back. Without this the keyboard would go to no window of the
// program where no window manager hands it on.
void handBackActivation(QWidget* hiding, const QHideEvent* event);

// Called when a message box that `window` opened has been answered: the same for the window
// that asked.
void takeBackActivation(QWidget* window);

} // namespace deved
