#include "app/CommandLine.h"
#include "app/WindowModule.h"

int main(int argc, char* argv[]) {
    // Decided before any application object exists: the command line must not create the
    // QApplication that would ask for a display, nor load the window module that links Qt Gui
    // and Qt Widgets.
    if (!deved::CommandLine::isForWindow(argc, argv))
        return deved::CommandLine::run(argc, argv);
    return deved::WindowModule::ofThisProgram().run(argc, argv);
}
