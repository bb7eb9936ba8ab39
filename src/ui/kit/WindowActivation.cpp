#include "ui/kit/WindowActivation.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QWidget>
#include <QWindow>

namespace deved {

void showInFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void handBackActivation(QWidget* hiding, const QHideEvent* event) {
    // Hidden by the desktop (minimised), a window keeps its place in the program.
    if (event->spontaneous())
        return;
    QWidget* owner = hiding->parentWidget() ? hiding->parentWidget()->window() : nullptr;
    // While its hide event is sent, the window that had the keyboard is still the focus window.
    if (owner && owner->isVisible() && hiding->windowHandle() &&
        QGuiApplication::focusWindow() == hiding->windowHandle())
        owner->activateWindow();
}

void takeBackActivation(QWidget* window) {
    // A window manager gives the keyboard back to the window beneath; without one, no window
    // has it (or only the message box, which is gone).
    const QWindow* focus = QGuiApplication::focusWindow();
    if (window->isVisible() && (focus == nullptr || !focus->isVisible()))
        window->activateWindow();
}

} // namespace deved
