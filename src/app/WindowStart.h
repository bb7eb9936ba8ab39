#pragma once

namespace deved {

// Opens the program's window: creates the QApplication, speaks the language that --lang asks
// for, sets the program up (ProgramSetup) and shows the main window on the user's profiles.
// Returns the exit status when the window closes. Without a display to open it on, says so on
// stderr in one line and returns kExitNoWindow, where Qt itself would abort.
int startWindow(int argc, char* argv[]);

} // namespace deved
