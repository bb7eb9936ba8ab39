#include "check/HighlightPhase.h"

namespace deved {

HighlightStep HighlightStep::designColours() {
    HighlightStep step;
    step.line.fill(BlinkColor::Design);
    step.frame = BlinkColor::Design;
    step.background = BlinkColor::Design;
    return step;
}

HighlightStep highlightStep(int phase, const std::array<int, kLines>& hitCounts) {
    HighlightStep step;
    if (phase != 0 && phase != 1)
        return step;
    const BlinkColor lit = phase == 0 ? BlinkColor::Yellow : BlinkColor::Orange;
    for (int i = 0; i < kLines; ++i) {
        const int hits = hitCounts[i];
        if (hits >= 3 && hits <= 5) {
            step.line[i] = lit;
            if (hits >= 4)
                step.frame = lit;
            // The background is a large area: it takes its lit colour and keeps it, since an
            // area that size alternating three times a second or more can set off seizures.
            if (hits == 5)
                step.background = BlinkColor::Green;
        } else if (hits == kFieldsPerLine && phase == 0) {
            step.celebrate = true;
        }
    }
    return step;
}

} // namespace deved
