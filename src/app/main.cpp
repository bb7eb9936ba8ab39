#include "app/CommandLine.h"
#include "app/LanguageChoice.h"
#include "app/ProgramSetup.h"
#include "store/ProfileStore.h"
#include "ui/main/Form1.h"

#include <QApplication>

namespace {

// The program's window, started as it always was.
int runWindow(int argc, char* argv[]) {
    QApplication app(argc, argv);
    deved::LanguageChoice language(QCoreApplication::arguments());
    deved::setUpProgram(language);

    deved::Form1 mainWindow{deved::ProfileStore(deved::ProfileStore::defaultFolder())};
    mainWindow.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    // Decided before any application object exists: the command line must not create the
    // QApplication that would ask for a display.
    if (!deved::CommandLine::isForWindow(argc, argv))
        return deved::CommandLine::run(argc, argv);
    return runWindow(argc, argv);
}
