/*
 * Keeps the five line-box strings and edits the ticket and draw texts held by the VerificationRun,
 * wrapping each command in replacing() so that it can be undone. A Texts snapshot holds the run's
 * ticket and draw texts together with the line strings. Undo and redo move snapshots between the
 * two deques and write the chosen one back through show(), which uses the run's setters so the
 * windows follow its signals.
 */
#include "check/TicketEntry.h"

#include "check/VerificationRun.h"
#include "model/FieldText.h"
#include "model/TokenRule.h"

namespace deved {

TicketEntry::TicketEntry(VerificationRun& run, QObject* parent) : QObject(parent), run_(run) {}

void TicketEntry::setLineString(int line, const QString& text) {
    QString& current = lines_.at(line - 1);
    // An unchanged text returns early without the signal, so show() and loadLines() emit only for
    // lines that really change.
    if (current == text)
        return;
    current = text;
    emit lineStringChanged(line, text);
}

template <typename Command> void TicketEntry::replacing(Command command) {
    Texts before = texts();
    command();
    // A command that changed nothing leaves both deques untouched and emits nothing, so the redo
    // history survives it.
    if (texts() == before)
        return;
    undo_.push_back(std::move(before));
    // Keeps at most kUndoSteps snapshots by dropping the oldest one from the front.
    if (undo_.size() > std::size_t(kUndoSteps))
        undo_.pop_front();
    redo_.clear();
    emit replaced();
}

void TicketEntry::loadLines(const std::array<QString, kLines>& lines) {
    replacing([&] {
        for (int line = 1; line <= kLines; ++line)
            setLineString(line, lines[line - 1]);
        fillFieldsFromLines();
    });
}

void TicketEntry::insertLines() {
    replacing([this] { fillFieldsFromLines(); });
}

void TicketEntry::fillFieldsFromLines() {
    for (int line = 1; line <= kLines; ++line)
        for (int k = 1; k <= kFieldsPerLine; ++k)
            run_.setTicketText(firstFieldOfLine(line) + k - 1, tokenAt(lineString(line), k));
}

void TicketEntry::clearTicket() {
    replacing([this] {
        // Results are cleared before the fields empty, so each field change finds hasResults false
        // and does not mark the results stale.
        run_.clearResults();
        for (int field = 1; field <= kTicketFields; ++field)
            run_.setTicketText(field, QString());
    });
}

void TicketEntry::loadDraw(const QString& drawString) {
    replacing([&] {
        for (int k = 1; k <= kDrawFields; ++k)
            run_.setDrawText(k, tokenAt(drawString, k));
    });
}

std::array<QString, kLines> TicketEntry::fieldLines() const {
    const std::array<QString, kTicketFields>& ticket = run_.ticketTexts();
    std::array<QString, kLines> lines;
    for (int line = 1; line <= kLines; ++line)
        lines[line - 1] = joinedFields(
            std::span(ticket).subspan(std::size_t(firstFieldOfLine(line) - 1), kFieldsPerLine));
    return lines;
}

QString TicketEntry::fieldDraw() const {
    return joinedFields(run_.drawTexts());
}

void TicketEntry::forgetUndo() {
    undo_.clear();
    redo_.clear();
}

void TicketEntry::undo() {
    if (undo_.empty())
        return;
    redo_.push_back(texts());
    // show() reads the snapshot through the reference before pop_back destroys it.
    show(undo_.back());
    undo_.pop_back();
    emit replaced();
}

void TicketEntry::redo() {
    if (redo_.empty())
        return;
    undo_.push_back(texts());
    show(redo_.back());
    redo_.pop_back();
    emit replaced();
}

TicketEntry::Texts TicketEntry::texts() const {
    return {run_.ticketTexts(), run_.drawTexts(), lines_};
}

void TicketEntry::show(const Texts& texts) {
    for (int field = 1; field <= kTicketFields; ++field)
        run_.setTicketText(field, texts.ticket[field - 1]);
    for (int k = 1; k <= kDrawFields; ++k)
        run_.setDrawText(k, texts.draw[k - 1]);
    for (int line = 1; line <= kLines; ++line)
        setLineString(line, texts.lines[line - 1]);
}

} // namespace deved
