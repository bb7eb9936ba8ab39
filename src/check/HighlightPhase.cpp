#include "check/HighlightPhase.h"

namespace deved {

HighlightStep highlightStep(int phase, const std::array<QString, kLines>& hitCounts) {
    HighlightStep step;
    if (phase != 0 && phase != 1)
        return step;
    const BlinkColor lit = phase == 0 ? BlinkColor::Yellow : BlinkColor::Orange;
    for (int i = 0; i < kLines; ++i) {
        const QString& count = hitCounts[i];
        if (count == QLatin1String("3") || count == QLatin1String("4") ||
            count == QLatin1String("5")) {
            step.line[i] = lit;
            if (count != QLatin1String("3"))
                step.frame = lit;
            if (count == QLatin1String("5"))
                step.background = phase == 0 ? BlinkColor::Black : BlinkColor::Green;
        } else if (count == QLatin1String("6") && phase == 0) {
            step.celebrate = true;
        }
    }
    return step;
}

} // namespace deved
