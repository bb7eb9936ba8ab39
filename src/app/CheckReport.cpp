/*
 * Turns a CheckOutcome into the command line's two outputs: an aligned text table and an indented
 * JSON document. Both walk the same lines through linesAskedFor, so they list the same lines of
 * the asked slots in the summary's order. numberOrNull gives the JSON a number for each field that
 * readLotteryNumber reads, and null for any other. The table is built as rows first and padded
 * afterwards, so each column's width is known before anything is written.
 */
#include "app/CheckReport.h"

#include "app/TerminalText.h"
#include "check/EntryCheck.h"
#include "check/PrizeLabels.h"
#include "model/FieldText.h"
#include "model/NumberText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>

namespace deved {

namespace {

// Keeps the summary's lines whose slot is in askedSlots, in the summary's own order. The pointers
// point into outcome.summary, so they are valid only while the outcome lives.
QList<const SummaryLine*> linesAskedFor(const CheckOutcome& outcome) {
    QList<const SummaryLine*> lines;
    for (const SummaryLine& line : outcome.summary.lines())
        if (outcome.askedSlots.contains(line.slot))
            lines << &line;
    return lines;
}

// A field that readLotteryNumber does not read becomes JSON null rather than a number.
QJsonValue numberOrNull(const QString& text) {
    const std::optional<int> number = readLotteryNumber(text);
    return number ? QJsonValue(*number) : QJsonValue(QJsonValue::Null);
}

} // namespace

QString CheckReport::text(const CheckOutcome& outcome) {
    // Every text that comes from the profile or the command line is shown as a terminal may
    // show it: a field holding an escape sequence must not redraw the screen.
    QString report;
    report += tr("Perfil %1: %2").arg(outcome.profile, visibleOnTerminal(outcome.file)) +
              QLatin1Char('\n');
    QStringList main;
    for (int k = 0; k < kMainDrawFields; ++k)
        main << visibleOnTerminal(shownField(outcome.draw[std::size_t(k)]));
    // The first kMainDrawFields fields are joined by single spaces, and the bonus is the draw's
    // last field.
    report += (outcome.drawFromOption ? tr("Sorteo: %1, complementario %2 (de --draw)")
                                      : tr("Sorteo: %1, complementario %2 (guardado en el perfil)"))
                  .arg(main.join(QLatin1Char(' ')),
                       visibleOnTerminal(shownField(outcome.draw[kDrawFields - 1]))) +
              QStringLiteral("\n\n");

    // The rows first, so that each column is as wide as its widest cell.
    QList<QStringList> rows{{tr("TEKI"), tr("Línea"), tr("Números"), tr("Aciertos"),
                             tr("Complementario"), tr("Premio")}};
    const QList<const SummaryLine*> lines = linesAskedFor(outcome);
    for (const SummaryLine* line : lines)
        rows << QStringList{QString::number(line->slot),
                            lineName(line->line),
                            visibleOnTerminal(shownLine(line->fields)),
                            QString::number(line->prize.mainHits),
                            line->prize.holdsBonus ? tr("sí") : tr("no"),
                            line->prize.tier ? PrizeLabels::tier(line->prize.tier)
                                             : QStringLiteral("-")};
    // Each column starts at zero and is raised to its longest cell in any row, header included.
    // For example, a header of 5 characters and a cell of 7 give a width of 7.
    QList<qsizetype> widths(rows.first().size(), 0);
    for (const QStringList& row : rows)
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    // Each cell before it takes its width plus two. With widths 4 and 5, the third column, and so
    // each problem line, starts after 13 spaces.
    const qsizetype problemIndent = widths[0] + widths[1] + 4; // under "Números"

    for (qsizetype r = 0; r < rows.size(); ++r) {
        QString row;
        for (qsizetype c = 0; c < rows[r].size(); ++c)
            row += c + 1 < rows[r].size() ? rows[r][c].leftJustified(widths[c] + 2) : rows[r][c];
        report += row + QLatin1Char('\n');
        // Row 0 is the header and has no line. Row r holds lines[r - 1], because rows were
        // appended in the same order as lines.
        if (r == 0)
            continue;
        for (const EntryProblem& problem : lines[r - 1]->problems)
            report += QString(problemIndent, QLatin1Char(' ')) +
                      tr("problema: %1").arg(visibleOnTerminal(problem.message)) +
                      QLatin1Char('\n');
    }
    report += QLatin1Char('\n') + tr("Total: %1").arg(outcome.summary.tally()) + QLatin1Char('\n');
    return report;
}

QByteArray CheckReport::json(const CheckOutcome& outcome) {
    QJsonArray mainNumbers;
    for (int k = 0; k < kMainDrawFields; ++k)
        mainNumbers << numberOrNull(outcome.draw[std::size_t(k)]);
    const QJsonObject draw{{QStringLiteral("numbers"), mainNumbers},
                           {QStringLiteral("bonus"), numberOrNull(outcome.draw[kDrawFields - 1])},
                           {QStringLiteral("source"), outcome.drawFromOption
                                                          ? QStringLiteral("--draw")
                                                          : QStringLiteral("profile")}};

    QJsonArray lines;
    for (const SummaryLine* line : linesAskedFor(outcome)) {
        QJsonArray fields, numbers, problems;
        for (const QString& field : line->fields) {
            fields << field;
            numbers << numberOrNull(field);
        }
        for (const EntryProblem& problem : line->problems)
            problems << problem.message;
        const LinePrize& prize = line->prize;
        lines << QJsonObject{
            {QStringLiteral("slot"), line->slot},
            {QStringLiteral("line"), lineName(line->line)},
            {QStringLiteral("fields"), fields},
            {QStringLiteral("numbers"), numbers},
            {QStringLiteral("hits"), prize.mainHits},
            {QStringLiteral("bonus"), prize.holdsBonus},
            {QStringLiteral("tier"), prize.tier ? QJsonValue(*prize.tier) : QJsonValue()},
            {QStringLiteral("label"), PrizeLabels::sentence(line->line, prize)},
            {QStringLiteral("problems"), problems}};
    }

    QJsonArray slotNumbers, linesPerTier;
    for (const int slot : outcome.askedSlots)
        slotNumbers << slot;
    for (const int count : outcome.summary.linesPerTier())
        linesPerTier << count;
    // winningLines and total come from the whole summary. Slots that were not asked for hold empty
    // lines that win nothing, so both figures cover only the asked slots.
    const QJsonObject document{{QStringLiteral("profile"), outcome.profile},
                               {QStringLiteral("file"), outcome.file},
                               {QStringLiteral("draw"), draw},
                               {QStringLiteral("slots"), slotNumbers},
                               {QStringLiteral("lines"), lines},
                               {QStringLiteral("linesPerTier"), linesPerTier},
                               {QStringLiteral("winningLines"), outcome.summary.winningLines()},
                               {QStringLiteral("total"), outcome.summary.tally()}};
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

} // namespace deved
