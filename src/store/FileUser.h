#pragma once

#include <sys/fsuid.h>
#include <sys/types.h>

namespace deved {

// The user as the system's checks of files see it (the file-system user id, which is the
// effective one unless changed). setfsuid() with an id that is no id changes nothing, and
// returns the current one.
inline uid_t currentFileUser() {
    return uid_t(setfsuid(uid_t(-1)));
}

} // namespace deved
