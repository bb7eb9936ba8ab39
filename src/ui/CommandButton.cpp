/*
 * A push button that Enter presses the way Space does: a plain Return or keypad Enter holds it
 * down, releasing Enter clicks it, and every other key goes to QPushButton.
 */
#include "ui/CommandButton.h"

#include <QKeyEvent>

namespace deved {

namespace {

bool isPlainEnter(const QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // KeypadModifier is masked out because keypad Enter carries it; any other modifier sends the
    // key on to QPushButton.
    return enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setAttribute(Qt::WA_NoMousePropagation);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (!isPlainEnter(event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        setDown(true);
}

void CommandButton::keyReleaseEvent(QKeyEvent* event) {
    // A modifier pressed while Enter is down does not keep the button down.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    // The isDown check means a release whose press was not taken here, such as Shift+Enter, clicks
    // nothing.
    if (!event->isAutoRepeat() && isDown()) {
        setDown(false);
        click();
    }
}

} // namespace deved
