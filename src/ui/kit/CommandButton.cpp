/*
 * Turns Enter into a second Space for a focused button: a plain Enter press holds the button down
 * and its release clicks it, while every other key goes to QPushButton as usual.
 */
#include "ui/kit/CommandButton.h"

#include <QKeyEvent>

namespace deved {

namespace {

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setAttribute(Qt::WA_NoMousePropagation);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is masked out so that keypad Enter counts as plain, while Ctrl+Enter or
    // Shift+Enter goes to QPushButton.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!isEnter(event) || !plain) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        setDown(true);
}

void CommandButton::keyReleaseEvent(QKeyEvent* event) {
    // A modifier pressed while Enter is down does not keep the button down.
    if (!isEnter(event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    // Auto-repeat releases are skipped, and isDown() requires a press taken here first, so a held
    // Enter clicks only once.
    if (!event->isAutoRepeat() && isDown()) {
        setDown(false);
        click();
    }
}

} // namespace deved
