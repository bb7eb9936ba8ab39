#include "ui/WindowActivation.h"

#include <QApplication>
#include <QWidget>

namespace deved {

void showInFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void handBackActivation(QWidget* hiding) {
    QWidget* owner = hiding->parentWidget() ? hiding->parentWidget()->window() : nullptr;
    // By the time a window hears that it hides, it has already lost the keyboard: no window of
    // the program having it means this one had it (hiding is always the user's doing here).
    QWidget* active = QApplication::activeWindow();
    if (owner && owner->isVisible() && (active == nullptr || active == hiding))
        owner->activateWindow();
}

} // namespace deved
