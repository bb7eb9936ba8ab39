/*
 * Shifts a window that is larger than its screen's free area so that its top right corner lies on
 * that area.
 */
#include "ui/kit/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace deved {

void keepTopRightCornerOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (frame.width() <= free.width() && frame.height() <= free.height())
        return;
    // Clamping the frame's right edge and top gives the smallest shift; it is measured on the
    // frame geometry and added to pos().
    const int right = std::clamp(frame.right(), free.left(), free.right());
    const int top = std::clamp(frame.top(), free.top(), free.bottom());
    window->move(window->pos() + QPoint(right - frame.right(), top - frame.top()));
}

} // namespace deved
