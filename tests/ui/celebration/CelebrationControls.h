#pragma once

// The two controls of the celebration screen, by role.

#include "ui/ControlLookup.h"
#include "ui/celebration/CelebrationWindow.h"

#include <QLabel>

namespace deved::testing {

// "Salir": a click hides the window.
inline QLabel* exitLink(const CelebrationWindow& window) {
    return control<QLabel>(window, "Label1");
}

// The congratulation, "............. OMEDETOU .............".
inline QLabel* caption(const CelebrationWindow& window) {
    return control<QLabel>(window, "Label2", 0);
}

} // namespace deved::testing
