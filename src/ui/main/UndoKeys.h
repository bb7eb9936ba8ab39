#pragma once

#include <QList>
#include <QObject>

class QLineEdit;
class QWidget;

namespace deved {

class TicketEntry;

// Ctrl+Z and Ctrl+Shift+Z of the main window: they undo and redo the ticket entry's commands
// (TicketEntry::undo, redo), from anywhere in the window. In one of its text boxes the keys
// first undo and redo the box's own typing, as in any text box; once it has none left, the
// commands. After a command the boxes forget their typing, which the command's undo brings back
// with everything else: the next Ctrl+Z undoes the command, wherever the keyboard is.
class UndoKeys : public QObject {
    Q_OBJECT
public:
    UndoKeys(QWidget& window, TicketEntry& entry, const QList<QLineEdit*>& boxes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void forgetTyping();

    TicketEntry& entry_;
    QList<QLineEdit*> boxes_;
};

} // namespace deved
