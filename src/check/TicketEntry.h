#pragma once

#include "model/TicketLayout.h"

#include <QObject>
#include <QString>

#include <array>

namespace deved {

class VerificationRun;

// The ticket and the draw as the player fills them in the main window, without widgets: the
// five line strings of the line boxes, and the commands that fill the ticket's 30 fields from
// them or fill the draw's 7 fields from a draw string. The fields' texts are the run's
// (VerificationRun::setTicketText, setDrawText): the window shows them from there.
class TicketEntry : public QObject {
    Q_OBJECT
public:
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

signals:
    void lineStringChanged(int line, const QString& text);

private:
    VerificationRun& run_;
    std::array<QString, kLines> lines_;
};

} // namespace deved
