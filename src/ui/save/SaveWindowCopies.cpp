/*
 * Reads a profile's draw string and every slot line in one batched store call, then unpacks the
 * entries into the flat copies.
 */
#include "ui/save/SaveWindowCopies.h"

#include "store/ProfileStore.h"

namespace deved {

SaveWindowCopies SaveWindowCopies::read(const ProfileStore& store, const QString& profile) {
    QList<ProfileEntry> entries;
    entries.append({profile::drawSection(), profile::drawKey(), {}});
    for (int k = 0; k < profile::kSlots; ++k)
        for (int line = 1; line <= kLines; ++line)
            entries.append({profile::slotSection(k), profile::lineKey(line), {}});
    store.LeeVarios(profile, entries);

    SaveWindowCopies copies;
    copies.draw = entries[0].value;
    // Entry 0 holds the draw, so slot line i sits at entry i + 1; the loops above add slot by
    // slot, then line by line, which matches index 5k + j.
    for (int i = 0; i < kSlotLines; ++i)
        copies.lines[size_t(i)] = entries[i + 1].value;
    return copies;
}

} // namespace deved
