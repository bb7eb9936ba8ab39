#pragma once

#include "model/TicketLayout.h"

#include <QObject>
#include <QString>

#include <array>
#include <deque>

namespace deved {

class VerificationRun;

// The ticket and the draw as the player fills them in the main window, without widgets: the
// five line strings of the line boxes, and the commands that fill the ticket's 30 fields from
// them or fill the draw's 7 fields from a draw string. The fields' texts are the run's
// (VerificationRun::setTicketText, setDrawText): the window shows them from there.
//
// Every command that replaces what is in the fields or the line boxes can be undone: undo()
// brings back the ticket, the draw and the line boxes as they were before it, redo() what the
// undo took away (typing included), for the last kUndoSteps commands.
class TicketEntry : public QObject {
    Q_OBJECT
public:
    static constexpr int kUndoSteps = 20;

    explicit TicketEntry(VerificationRun& run, QObject* parent = nullptr);

    // The line string of line `line` (1..5, A..E): what its line box holds.
    const QString& lineString(int line) const { return lines_.at(line - 1); }
    // The player typed into line box `line`.
    void setLineString(int line, const QString& text);

    // A saved ticket: its five lines into the line boxes, then into the fields.
    void loadLines(const std::array<QString, kLines>& lines);
    // "<<<< Insertar manual": field k of line L becomes token k of line string L, for every
    // line; a line box with fewer than six numbers leaves the rest of its line empty.
    void insertLines();
    // "borrar": the run's results cleared, then every ticket field emptied; the draw, the line
    // boxes and the run's status stay.
    void clearTicket();
    // "Abrir Atari Bango": draw field k becomes token k of `drawString`, for the seven fields.
    void loadDraw(const QString& drawString);

    // The fields as they would be saved: each line's six fields, and the draw's seven, as one
    // string that "Insertar manual" or "Abrir Atari Bango" splits into the same fields again.
    std::array<QString, kLines> fieldLines() const;
    QString fieldDraw() const;

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    void undo();
    void redo();
    // What start-up filled in is where undoing stops.
    void forgetUndo();

signals:
    void lineStringChanged(int line, const QString& text);
    // A command, an undo or a redo changed the texts: what was typed before it is the undo's
    // now, not the text boxes' own.
    void replaced();

private:
    // Everything a command may replace.
    struct Texts {
        std::array<QString, kTicketFields> ticket;
        std::array<QString, kDrawFields> draw;
        std::array<QString, kLines> lines;
        bool operator==(const Texts&) const = default;
    };
    Texts texts() const;
    void show(const Texts& texts);
    // Runs `command`, and remembers what it replaced when it changed anything.
    template <typename Command> void replacing(Command command);
    void fillFieldsFromLines();

    VerificationRun& run_;
    std::array<QString, kLines> lines_;
    std::deque<Texts> undo_; // oldest first
    std::deque<Texts> redo_;
};

} // namespace deved
