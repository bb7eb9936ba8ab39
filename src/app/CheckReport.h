#pragma once

#include "check/PrizeSummary.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <array>

namespace deved {

// What a check found, with what it was made from.
struct CheckOutcome {
    QString profile;
    QString file;                          // the profile file read
    std::array<QString, kDrawFields> draw; // the seven draw fields checked against
    bool drawFromOption = false;           // --draw rather than the profile's saved draw
    QList<int> askedSlots;                 // the slots asked for, ascending
    PrizeSummary summary;                  // slots not asked for are empty and win nothing
};

// The two forms in which the command line prints a check.
class CheckReport {
    Q_DECLARE_TR_FUNCTIONS(deved::CheckReport)

public:
    // A table for people: one row per line of the slots asked for, its problems below it, the
    // total last. Control characters from the profile or the command line are written out
    // (visibleOnTerminal), so that the table cannot act on the terminal.
    static QString text(const CheckOutcome& outcome);

    // One JSON document for scripts, with the same facts (fields listed in docs/command-line.md).
    // Its texts come from tr() like the table's; CheckCommand asks for the source texts, so that
    // the document is the same in every language.
    static QByteArray json(const CheckOutcome& outcome);
};

} // namespace deved
