#pragma once

#include <QPushButton>

namespace deved {

// A push button of the program's windows. Enter clicks it while it has the focus, as Space
// does: pressed down on the key's press, clicked on its release, and a held key clicks once
// (a plain push button takes Enter only as a dialog's default button). Like the presses of the
// left button, presses of the other mouse buttons stay with the button: they never reach the
// window beneath, which would start a drag.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace deved
