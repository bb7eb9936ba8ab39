#pragma once

namespace deved {

// The program's name: the executable, the user's data folder (~/.local/share/deved6) and the
// first word of --version. The window and the command line set it alike, so that both find
// the same profiles.
inline constexpr char kProgramName[] = "deved6";

} // namespace deved
