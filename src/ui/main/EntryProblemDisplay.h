#pragma once

#include "check/EntryCheck.h"
#include "model/TicketLayout.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QWidget;

namespace deved {

class VerificationRun;

// Marks what was typed wrong on the main window, as the player types and after every load:
// each ticket or draw field that the checks of EntryCheck name gets the typing mark
// (FieldMarks) with the message as its tooltip and accessible description, and one line between
// the "verificar todo" button and the ticket says how many problems the ticket and the draw
// hold ("2 problemas en el boleto y el sorteo", "Sorteo incompleto"). Nothing is blocked and
// no result changes: the check counts what is there.
class EntryProblemDisplay : public QObject {
    Q_OBJECT
public:
    // Builds its line on `window` and binds it and the marks of the ticket fields and draw
    // fields (by number, 1..30 and 1..7) to the texts of `run`.
    EntryProblemDisplay(QWidget& window, const VerificationRun& run,
                        const std::array<QLineEdit*, kTicketFields + 1>& ticketFields,
                        const std::array<QLineEdit*, kDrawFields + 1>& drawFields);

    QLabel* summary() const { return summary_; }

private:
    void checkLine(int line);
    void checkDraw();
    void showSummary();

    const VerificationRun& run_;
    std::array<QLineEdit*, kTicketFields + 1> ticketFields_;
    std::array<QLineEdit*, kDrawFields + 1> drawFields_;
    QLabel* summary_ = nullptr;
    std::array<QList<EntryProblem>, kLines> lineProblems_; // fields named 1..6 within the line
    QList<EntryProblem> drawProblems_;
    QString messages_; // all of them, as the summary's tooltip says them
};

} // namespace deved
