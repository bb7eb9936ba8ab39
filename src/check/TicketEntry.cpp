#include "check/TicketEntry.h"

#include "check/VerificationRun.h"
#include "model/TokenRule.h"

namespace deved {

TicketEntry::TicketEntry(VerificationRun& run, QObject* parent) : QObject(parent), run_(run) {}

void TicketEntry::setLineString(int line, const QString& text) {
    QString& current = lines_.at(line - 1);
    if (current == text)
        return;
    current = text;
    emit lineStringChanged(line, text);
}

void TicketEntry::loadLines(const std::array<QString, kLines>& lines) {
    for (int line = 1; line <= kLines; ++line)
        setLineString(line, lines[line - 1]);
    insertLines();
}

void TicketEntry::insertLines() {
    for (int line = 1; line <= kLines; ++line)
        for (int k = 1; k <= kFieldsPerLine; ++k)
            run_.setTicketText(firstFieldOfLine(line) + k - 1, tokenAt(lineString(line), k));
}

void TicketEntry::clearTicket() {
    run_.clearResults();
    for (int field = 1; field <= kTicketFields; ++field)
        run_.setTicketText(field, QString());
}

void TicketEntry::loadDraw(const QString& drawString) {
    for (int k = 1; k <= kDrawFields; ++k)
        run_.setDrawText(k, tokenAt(drawString, k));
}

} // namespace deved
