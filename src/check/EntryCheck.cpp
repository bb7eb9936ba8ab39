/*
 * Turns the texts typed on the ticket, on one line or in the draw into lists of EntryProblem that
 * the windows use to mark fields. ticket() cuts the thirty fields into lines, checks each with
 * line() and moves the field positions back to ticket numbering. lineString() and drawString()
 * split a string first and then reuse line() and draw(). line() and draw() collect problems from
 * the helpers above and end with a stable sort by first field. fieldMessage(), messages() and
 * summary() only read lists that are already built.
 */
#include "check/EntryCheck.h"

#include "model/FieldText.h"
#include "model/NumberText.h"
#include "model/StringFields.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <span>

namespace deved {

namespace {

// The positions (1-based, ascending) of each number that `fields` hold more than once.
std::map<int, QList<int>> repeatedNumbers(std::span<const QString> fields) {
    // std::map keeps the numbers ascending, and fields are visited in order, so each number's
    // positions also ascend.
    std::map<int, QList<int>> positions;
    for (std::size_t k = 0; k < fields.size(); ++k)
        if (const std::optional<int> number = readLotteryNumber(fields[k]))
            positions[*number] << int(k) + 1;
    // Numbers held once are dropped: "05", "5", "12" give {5: [1, 2], 12: [3]}, which becomes {5:
    // [1, 2]}.
    std::erase_if(positions, [](const auto& entry) { return entry.second.size() < 2; });
    return positions;
}

// A filled-in field `field` whose text is no number from 1 to 43. Digits are shown as typed
// ("44"); anything else between quotes, so that blanks inside it can be seen.
EntryProblem notANumber(const QString& text, int field) {
    // Blanks around the text are trimmed before the digit test, so " 44 " shows as 44 and "4 4"
    // shows as «4 4».
    const QString shown = text.trimmed();
    const bool digitsOnly =
        std::all_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); });
    return {EntryProblemKind::NotANumber,
            {field},
            EntryCheck::tr("%1 no es un número de 1 a 43")
                .arg(digitsOnly ? shown : QStringLiteral("«%1»").arg(shown))};
}

void sortByFirstField(QList<EntryProblem>& problems) {
    // The incomplete draw names no field and goes last.
    const auto first = [](const EntryProblem& p) {
        // No position a problem can name is above kTicketFields, so a problem without fields sorts
        // after all the others. The stable sort keeps a NotANumber ahead of a Repeated on the same
        // first field, because it was appended first.
        return p.fields.isEmpty() ? kTicketFields + 1 : p.fields.first();
    };
    std::stable_sort(
        problems.begin(), problems.end(),
        [&](const EntryProblem& a, const EntryProblem& b) { return first(a) < first(b); });
}

} // namespace

QList<EntryProblem> EntryCheck::line(const std::array<QString, kFieldsPerLine>& fields, int line) {
    QList<EntryProblem> problems;
    for (int k = 0; k < kFieldsPerLine; ++k) {
        const QString& text = fields[std::size_t(k)];
        // A field that reads as a number cannot also be NotANumber; its repeats are found by
        // repeatedNumbers below.
        if (isUnfilled(text) || readLotteryNumber(text))
            continue;
        problems << notANumber(text, k + 1);
    }
    const QString letter = lineName(line);
    for (const auto& [number, positions] : repeatedNumbers(fields)) {
        const QString message =
            positions.size() == 2
                ? tr("el %1 está dos veces en la línea %2").arg(twoDigits(number), letter)
                : tr("el %1 está %2 veces en la línea %3")
                      .arg(twoDigits(number), QString::number(positions.size()), letter);
        // positions count from 1 within the line, and ticket() shifts them afterwards.
        problems << EntryProblem{EntryProblemKind::Repeated, positions, message};
    }
    sortByFirstField(problems);
    return problems;
}

QList<EntryProblem> EntryCheck::ticket(const std::array<QString, kTicketFields>& fields) {
    QList<EntryProblem> problems;
    for (int line = 1; line <= kLines; ++line) {
        std::array<QString, kFieldsPerLine> lineFields;
        const int first = firstFieldOfLine(line);
        std::copy_n(fields.begin() + (first - 1), kFieldsPerLine, lineFields.begin());
        for (EntryProblem problem : EntryCheck::line(lineFields, line)) {
            for (int& field : problem.fields)
                field += first - 1;
            problems << problem;
        }
    }
    return problems;
}

QList<EntryProblem> EntryCheck::lineString(const QString& lineString, int line) {
    return EntryCheck::line(lineStringFields(lineString), line);
}

DrawState EntryCheck::drawState(const std::array<QString, kDrawFields>& fields) {
    const auto unfilled = std::count_if(fields.begin(), fields.end(),
                                        [](const QString& text) { return isUnfilled(text); });
    if (unfilled == kDrawFields)
        return DrawState::NotYet;
    return unfilled == 0 ? DrawState::Complete : DrawState::Incomplete;
}

QList<EntryProblem> EntryCheck::draw(const std::array<QString, kDrawFields>& fields) {
    QList<EntryProblem> problems;
    // An untouched draw gives an empty list, not even the incomplete notice.
    if (drawState(fields) == DrawState::NotYet)
        return problems;

    int unfilled = 0;
    for (int k = 0; k < kDrawFields; ++k) {
        const QString& text = fields[std::size_t(k)];
        if (isUnfilled(text)) {
            ++unfilled;
            continue;
        }
        if (!readLotteryNumber(text))
            problems << notANumber(text, k + 1);
    }

    // Repeats are looked for among the six main fields only; a bonus equal to a main number is
    // told separately below.
    const std::span<const QString> main(fields.data(), kMainDrawFields);
    for (const auto& [number, positions] : repeatedNumbers(main)) {
        const QString message =
            positions.size() == 2 ? tr("el %1 está dos veces en el sorteo").arg(twoDigits(number))
                                  : tr("el %1 está %2 veces en el sorteo")
                                        .arg(twoDigits(number), QString::number(positions.size()));
        problems << EntryProblem{EntryProblemKind::Repeated, positions, message};
    }

    // Main fields that are no number read as an empty optional, which never equals the bonus. With
    // bonus "12" and main field 3 holding "12", the problem names fields {3, 7}.
    if (const std::optional<int> bonus = readLotteryNumber(fields[kDrawFields - 1])) {
        QList<int> named;
        for (int k = 0; k < kMainDrawFields; ++k)
            if (readLotteryNumber(fields[std::size_t(k)]) == bonus)
                named << k + 1;
        if (!named.isEmpty())
            problems << EntryProblem{EntryProblemKind::BonusAmongMain, named << kDrawFields,
                                     tr("el complementario no puede ser uno de los seis números")};
    }

    if (unfilled > 0) {
        QString message;
        // When the one missing field is the bonus, the message names it; otherwise it gives how
        // many numbers are missing.
        if (unfilled == 1 && isUnfilled(fields[kDrawFields - 1]))
            message = tr("sorteo incompleto: falta el complementario");
        else if (unfilled == 1)
            message = tr("sorteo incompleto: falta 1 número");
        else
            message = tr("sorteo incompleto: faltan %1 números").arg(unfilled);
        // Names no field, so sortByFirstField puts it last and fieldMessage never shows it on a
        // field.
        problems << EntryProblem{EntryProblemKind::IncompleteDraw, {}, message};
    }
    sortByFirstField(problems);
    return problems;
}

QList<EntryProblem> EntryCheck::drawString(const QString& drawString) {
    return draw(drawStringFields(drawString));
}

// Messages keep the order of the list, so a field's tooltip follows the sorted order.
QString EntryCheck::fieldMessage(const QList<EntryProblem>& problems, int field) {
    QStringList found;
    for (const EntryProblem& problem : problems)
        if (problem.fields.contains(field))
            found << problem.message;
    return found.join(QLatin1Char('\n'));
}

QString EntryCheck::messages(const QList<EntryProblem>& problems) {
    QStringList all;
    for (const EntryProblem& problem : problems)
        all << problem.message;
    return all.join(QLatin1Char('\n'));
}

QString EntryCheck::summary(const QList<EntryProblem>& ticket, const QList<EntryProblem>& draw) {
    const auto isIncomplete = [](const EntryProblem& p) {
        return p.kind == EntryProblemKind::IncompleteDraw;
    };
    const bool incomplete = std::any_of(draw.begin(), draw.end(), isIncomplete);
    const auto inTicket = ticket.size();
    // draw() adds at most one IncompleteDraw, so subtracting one leaves the real problems.
    // Example: a draw with [Repeated, IncompleteDraw] and an empty ticket gives inDraw 1 and
    // "Sorteo incompleto; 1 problema en el sorteo".
    const auto inDraw = draw.size() - (incomplete ? 1 : 0);

    QStringList parts;
    if (incomplete)
        parts << tr("Sorteo incompleto");
    // With no problems and a complete draw, parts stays empty and the result is the empty text.
    if (inTicket + inDraw == 1)
        parts << (inTicket ? tr("1 problema en el boleto") : tr("1 problema en el sorteo"));
    else if (inTicket > 0 && inDraw > 0)
        parts << tr("%1 problemas en el boleto y el sorteo").arg(inTicket + inDraw);
    else if (inTicket > 0)
        parts << tr("%1 problemas en el boleto").arg(inTicket);
    else if (inDraw > 0)
        parts << tr("%1 problemas en el sorteo").arg(inDraw);
    return parts.join(QStringLiteral("; "));
}

} // namespace deved
