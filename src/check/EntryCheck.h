#pragma once

#include "model/TicketLayout.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <array>

namespace deved {

enum class EntryProblemKind {
    NotANumber,     // a text that is no number from 1 to 43 ('44', '99', '4 4')
    Repeated,       // one number twice or more on a line, or among the draw's numbers
    BonusAmongMain, // the bonus is also one of the six main numbers
    IncompleteDraw, // some draw fields are filled in and some are not
};

// One thing wrong with what was typed: the fields it concerns and what to tell the player,
// in Spanish, saying what is wrong and what is expected. `fields` are the positions in what
// was checked: ticket fields 1..30, draw fields 1..7, or tokens 1..6 / 1..7 of a line or draw
// string. An incomplete draw is told once for the whole draw and names no field.
struct EntryProblem {
    EntryProblemKind kind = EntryProblemKind::NotANumber;
    QList<int> fields;
    QString message;

    bool operator==(const EntryProblem&) const = default;
};

enum class DrawState {
    NotYet,     // every field still empty or "00": no draw typed yet, which is no problem
    Incomplete, // some fields filled in, some not
    Complete,   // all seven filled in (the numbers may still be wrong)
};

// Checks of the ticket and the draw as typed, so that the windows can mark mistyped fields.
// They never block anything and never change a result: the run counts what is there. A field
// that is empty, blank or zeros only ("00", the program's text for a field not filled in yet,
// and "0" on the way to "05") is not filled in and is never an error, neither on the ticket
// nor in the draw. Problems come ordered by their first field. Messages are the source texts
// of the translation context "deved::EntryCheck".
class EntryCheck {
    Q_DECLARE_TR_FUNCTIONS(deved::EntryCheck)

public:
    // Ticket: a filled-in field that is no number from 1 to 43, and a number that a line holds
    // more than once (every field holding it is named). Incomplete lines are fine.
    static QList<EntryProblem> ticket(const std::array<QString, kTicketFields>& fields);
    // One line (1..5, which names it in messages); fields are named 1..6 within the line.
    static QList<EntryProblem> line(const std::array<QString, kFieldsPerLine>& fields, int line);
    // A line string of the save window, split as "Insertar manual" splits it.
    static QList<EntryProblem> lineString(const QString& lineString, int line);

    // Draw: nothing while no field is filled in. Otherwise a filled-in field that is no number
    // from 1 to 43, a number among the six main fields more than once, a bonus that is also a
    // main number (the bonus and those main fields are named), and one notice when some fields
    // are not filled in.
    static QList<EntryProblem> draw(const std::array<QString, kDrawFields>& fields);
    // The draw string, split as "Cargar Happio" splits it.
    static QList<EntryProblem> drawString(const QString& drawString);
    static DrawState drawState(const std::array<QString, kDrawFields>& fields);

    // The messages of the problems that name `field`, one per line; empty when there are none
    // (for a field's tooltip and accessible description).
    static QString fieldMessage(const QList<EntryProblem>& problems, int field);
    // All messages, one per line (for a line or draw string box).
    static QString messages(const QList<EntryProblem>& problems);

    // One line for the window: "Sorteo incompleto", "1 problema en el boleto", "2 problemas en
    // el boleto y el sorteo", "Sorteo incompleto; 1 problema en el sorteo"; empty when there
    // is nothing to say.
    static QString summary(const QList<EntryProblem>& ticket, const QList<EntryProblem>& draw);
};

} // namespace deved
