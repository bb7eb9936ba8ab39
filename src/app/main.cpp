#include "app/CommandLine.h"
#include "app/FontConfigWarmUp.h"
#include "app/WindowModule.h"

int main(int argc, char* argv[]) {
    // Decided before any application object exists: the command line must not create the
    // QApplication that would ask for a display, nor load the window module that links Qt Gui
    // and Qt Widgets.
    if (!deved::CommandLine::isForWindow(argc, argv))
        return deved::CommandLine::run(argc, argv);
    // Fontconfig reads its configuration while the module loads Qt Gui and Qt Widgets and the
    // window builds its application object.
    deved::FontConfigWarmUp fonts;
    return deved::WindowModule::ofThisProgram().run(argc, argv, fonts);
}
