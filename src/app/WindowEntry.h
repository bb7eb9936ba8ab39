#pragma once

// The one entry point of the window module (deved6-window.so): everything the program needs
// for its windows, Qt Gui and Qt Widgets included, lives in that module, so that the deved6
// executable links Qt Core only and its command line starts as fast as any Qt Core program.
// The executable loads the module (WindowModule) only when it opens its window.

namespace deved {

class FontConfigWarmUp;

// The name under which the module exports its entry point, for dlsym().
inline constexpr char kWindowEntryName[] = "deved_run_window";

// The entry point's type: main()'s arguments and fontconfig's set-up, begun by the executable,
// in; the exit status out.
using WindowEntry = int (*)(int argc, char* argv[], FontConfigWarmUp& fonts);

} // namespace deved

// Creates the QApplication, waits for `fonts`, sets the program up (ProgramSetup), shows the
// main window and runs until it closes. Every start of the window goes through here, the one
// place where the application object is made.
extern "C" int deved_run_window(int argc, char* argv[], deved::FontConfigWarmUp& fonts);
