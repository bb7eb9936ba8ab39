#pragma once

#include <QPlainTextEdit>

namespace deved {

// The check trail of the main window: a disabled text box, green on black, into which every
// check writes the number it checked.
class CheckTrail : public QPlainTextEdit {
    Q_OBJECT
public:
    CheckTrail(QWidget* parent, const QRect& geometry, const QString& name);

    // Writes `number` and a space where the box's caret is, and leaves the caret after them.
    void append(const QString& number);
};

} // namespace deved
