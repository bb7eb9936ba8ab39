#pragma once

#include "model/TicketLayout.h"
#include "store/ProfileLayout.h"

#include <QString>

#include <array>

namespace deved {

class ProfileStore;

// What the save window holds of a profile: the draw string and the lines A..E of the five
// saved tickets, line j (0..4) of slot k (0..4) at index 5k + j. The main window keeps them
// here until the save window is first needed, so that start-up need not build that window.
struct SaveWindowCopies {
    static constexpr int kSlotLines = profile::kSlots * kLines;

    QString draw;
    std::array<QString, kSlotLines> lines;

    // Reads them all from one opening of the profile's file; missing keys read as empty.
    static SaveWindowCopies read(const ProfileStore& store, const QString& profile);
};

} // namespace deved
