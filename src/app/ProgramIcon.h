#pragma once

#include <QImage>

#include <future>

namespace deved {

// The program's icon, for every window. Its ball is drawn on a thread of the pool while the
// main window is built; the number on it, which needs a font, on the main thread, which has
// that font loaded by then (a font loaded on another thread meanwhile would hold up the main
// window's own in Qt's font database).
class ProgramIcon {
public:
    ProgramIcon(); // starts drawing the ball
    // Gives the application the icon. Call before the first window is shown: the window gets it
    // as it is made, where a window already on the screen would be sent it.
    void apply();

private:
    std::future<QImage> ball_;
};

} // namespace deved
