#pragma once

#include <QStringList>

namespace deved {

class ProfileStore;

// The profiles a selector offers: the two the program has always offered ("ZE6", "Zavidar")
// and every other profile file in the store's folder, sorted. A file counts when its name,
// without ".ini", is a name a profile may have and is written as such a name is (NFC); other
// files of the folder, and folders, are left out.
QStringList availableProfiles(const ProfileStore& store);

} // namespace deved
