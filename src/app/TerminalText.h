#pragma once

#include <QString>
#include <QStringView>

namespace deved {

// `text` as a terminal may show it to a person: every character that a terminal would act on
// rather than show is written out instead, as "\x1b" (C0 controls and DEL) or "\u202e" (C1
// controls, the bidirectional controls, the line and paragraph separators). A profile's texts
// then cannot clear the screen, move the cursor, ring the bell or turn a line around, and a
// text stays on its one line. For people only: JSON has escapes of its own.
QString visibleOnTerminal(QStringView text);

} // namespace deved
