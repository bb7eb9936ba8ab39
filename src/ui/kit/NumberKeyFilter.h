#pragma once

#include <QObject>

class QLineEdit;

namespace deved {

// Applies the typing rule of number fields to a text box: digits pass, "." and space arrive
// as a space, and every other key that produces a character is discarded (Backspace and
// Enter too). Keys that produce no character (Delete, arrows, Tab) are left alone.
class NumberKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Installs one shared filter on `edit`.
    static void install(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Limits what the user can type or paste into a text box to `limit` characters; a longer paste
// is cut to fit. Unlike QLineEdit::setMaxLength, the limit does not cut texts set by code: a
// stored line string longer than the box takes, or a token with its trailing space ('05 ' in a
// two-character field), is shown whole.
void setTypingLimit(QLineEdit* edit, int limit);

// Sets a text box's text the way commands do: the caret goes to the start, so code that fills
// a line box never looks like the user typing its last character.
void setTextFromCode(QLineEdit* edit, const QString& text);

} // namespace deved
