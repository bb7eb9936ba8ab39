#include "app/WindowEntry.h"

#include "app/FontConfigWarmUp.h"
#include "app/LanguageChoice.h"
#include "app/ProgramSetup.h"
#include "store/ProfileStore.h"
#include "ui/main/Form1.h"

#include <QApplication>

// Built with hidden visibility and a version script (window_module.map): this is the module's
// only exported symbol.
extern "C" __attribute__((visibility("default"))) int
deved_run_window(int argc, char* argv[], deved::FontConfigWarmUp& fonts) {
    QApplication app(argc, argv);
    deved::LanguageChoice language(QCoreApplication::arguments());
    fonts.wait(); // before the first font is looked up, in setUpProgram
    deved::setUpProgram(language);

    deved::Form1 mainWindow{deved::ProfileStore(deved::ProfileStore::defaultFolder())};
    mainWindow.show();
    return QApplication::exec();
}
