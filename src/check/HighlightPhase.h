#pragma once

#include "model/TicketLayout.h"

#include <array>
#include <optional>

namespace deved {

// The colours of the prize highlight. `Design` puts every target back to its own design colour
// (counts and connectors yellow, letters, tick lines and the frame red, the background black).
enum class BlinkColor { Design, Yellow, Orange, Green, Black };

// What one step of the prize highlight changes. A line's colour goes to its hit count, its
// letter, its connector and its tick line; an empty optional leaves the target as it is.
struct HighlightStep {
    std::array<std::optional<BlinkColor>, kLines> line;
    std::optional<BlinkColor> frame;      // the five lines around the ticket
    std::optional<BlinkColor> background; // the filled rectangle behind the ticket fields
    bool celebrate = false;               // a line holds all six numbers

    // Every target back to its design colour: the look before any blinking.
    static HighlightStep designColours();
};

// The phase step of the highlight timer, from the five lines' hit counts: phase 0 lights lines
// with 3, 4 or 5 hits in yellow (with the frame for 4 and 5) and asks for the celebration on six
// hits; phase 1 turns the same targets orange. A line of 5 turns the background green in both
// phases: it is lit, steadily, while the lines blink. Any other phase, and lines with other
// counts, change nothing.
HighlightStep highlightStep(int phase, const std::array<int, kLines>& hitCounts);

} // namespace deved
