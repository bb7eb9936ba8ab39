#pragma once

class QLineEdit;

namespace deved {

// Marks what was typed wrong in the save window, so that a bad line is seen before it is saved:
// a slot line box or the draw box whose string the checks of EntryCheck find fault with gets
// the typing mark (FieldMarks), with the messages as its tooltip and accessible description.
// The marks follow every change of a box, typed or loaded. Saving is never refused.

// `box` holds line `line` (1..5, A..E) of a slot.
void markLineBoxEntries(QLineEdit* box, int line);
// `box` holds the draw string.
void markDrawBoxEntries(QLineEdit* box);

} // namespace deved
