#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

class QTextStream;

namespace deved {

// What `deved6 --check` was asked to do.
struct CheckRequest {
    QString profile = QStringLiteral("ZE6"); // the window's first profile
    QString folder;                          // empty: ProfileStore::defaultFolder()
    // Slot 1 unless another is named: the ticket the window loads when it starts, so that a
    // plain --check answers what "verificar todo" shows first.
    int slot = 1;
    bool allSlots = false;
    std::optional<QString> draw; // --draw; otherwise the draw saved in the profile
    bool json = false;
};

// The check without a window: reads the profile's saved tickets (never writes the file),
// checks them against the saved draw or the one given, and prints per line the numbers, the
// main hits, the bonus and the tier, and the total, as text or as one JSON document.
class CheckCommand {
    Q_DECLARE_TR_FUNCTIONS(deved::CheckCommand)

public:
    // Prints the result on standard output and returns 0; on bad input (a refused profile name,
    // a missing or unreadable profile, a draw that is not six different numbers from 1 to 43
    // and a different bonus) prints one line to `err` and returns 2; when the result cannot be
    // written whole, says so on `err` and returns kExitOutputFailed (see CommandOutput).
    static int run(const CheckRequest& request, QTextStream& err);
};

} // namespace deved
