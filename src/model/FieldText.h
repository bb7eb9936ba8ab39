#pragma once

#include "model/TicketLayout.h"

#include <QString>
#include <QStringView>

#include <array>
#include <span>

namespace deved {

// How the program writes numbers, lines and field texts wherever it shows them: the report of
// the command line, the prize summary, the mark sheets and the messages about mistyped fields.

// A number with at least two digits: 5 as "05", 43 as "43".
QString twoDigits(int number);

// The letter of ticket line `line` (1..5) as text: "A".."E".
QString lineName(int line);

// True for a field text that is not filled in: empty, blanks, or zeros only ("00").
bool isUnfilled(QStringView text);

// A field as tables show it: a number with two digits, "--" for a field not filled in, and
// anything else as typed (without blanks around it), so that a mistyped field can be found.
QString shownField(const QString& text);

// The six fields of a line as shownField() shows them, separated by spaces.
QString shownLine(const std::array<QString, kFieldsPerLine>& fields);

// The fields as one line or draw string, which tokenAt() splits into the same fields again:
// each field without blanks around it, one space between two fields, and no spaces after the
// last filled field ("01 05  23 34 41" for a line whose third field is empty).
QString joinedFields(std::span<const QString> fields);

} // namespace deved
