#pragma once

namespace deved {

class SaveWindow;

// Marks what was typed wrong in the save window, so that a bad line is seen before it is saved:
// each slot line box and the draw box whose string the checks of EntryCheck find fault with gets
// the typing mark (FieldMarks), with the messages as its tooltip and accessible description.
// The marks follow every change of a box, typed or loaded. Saving is never refused.
void markSaveWindowEntries(SaveWindow& window);

} // namespace deved
