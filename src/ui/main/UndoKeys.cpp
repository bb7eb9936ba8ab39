/*
 * Handles Ctrl+Z and Ctrl+Shift+Z in two places. Window shortcuts send them to the ticket entry.
 * An event filter on each box sees the keys first and spends the box's own typing history before
 * falling back to the entry. When the entry reports a replacement, forgetTyping wipes each box's
 * history so the next undo reaches the entry.
 */
#include "ui/main/UndoKeys.h"

#include "check/TicketEntry.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

namespace deved {

namespace {

// Compared as an exact combination, so Ctrl+Shift+Z with any further modifier is not redo here.
const QKeyCombination kRedo(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);

} // namespace

UndoKeys::UndoKeys(QWidget& window, TicketEntry& entry, const QList<QLineEdit*>& boxes)
    : QObject(&window), entry_(entry), boxes_(boxes) {
    connect(new QShortcut(QKeySequence::Undo, &window), &QShortcut::activated, &entry,
            &TicketEntry::undo);
    connect(new QShortcut(QKeySequence(kRedo), &window), &QShortcut::activated, &entry,
            &TicketEntry::redo);
    for (QLineEdit* box : boxes_)
        box->installEventFilter(this);
    connect(&entry, &TicketEntry::replaced, this, &UndoKeys::forgetTyping);
}

bool UndoKeys::eventFilter(QObject* watched, QEvent* event) {
    // Taken here, before the boxes' typing rule, which lets no control character through.
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* box = static_cast<QLineEdit*>(watched);
    if (key->matches(QKeySequence::Undo)) {
        if (box->isUndoAvailable())
            box->undo();
        else
            entry_.undo();
        // The key is consumed even when neither history had anything to undo, so the box never
        // handles it itself.
        return true;
    }
    if (key->keyCombination() == kRedo) {
        if (box->isRedoAvailable())
            box->redo();
        else
            entry_.redo();
        return true;
    }
    return false;
}

void UndoKeys::forgetTyping() {
    for (QLineEdit* box : boxes_) {
        // Boxes with no history need no reset.
        if (!box->isUndoAvailable() && !box->isRedoAvailable())
            continue;
        // Saved because setText moves the caret to the end.
        const int caret = box->cursorPosition();
        box->setText(box->text()); // a text set anew has no history
        box->setCursorPosition(caret);
    }
}

} // namespace deved
