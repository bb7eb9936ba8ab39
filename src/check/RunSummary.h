#pragma once

#include <QCoreApplication>
#include <QString>

namespace deved {

class VerificationRun;

// What a finished check found, in one sentence for a screen reader, which reads it where the
// keyboard is when the check ends: "Comprobación terminada: Línea A: 4 aciertos, 4º premio;
// Línea B: 2 aciertos; ...; 4 números del sorteo acertados". The Spanish texts are the source
// texts of the translation context "deved::RunSummary".
class RunSummary {
    Q_DECLARE_TR_FUNCTIONS(deved::RunSummary)

public:
    // The results of `run` as its last count left them.
    static QString text(const VerificationRun& run);
};

} // namespace deved
