#include "app/WindowStart.h"

#include "app/ExitStatus.h"
#include "app/LanguageChoice.h"
#include "app/ProgramSetup.h"
#include "store/ProfileStore.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QTextStream>

#include <cstring>

namespace deved {

namespace {

// Whether Qt has somewhere to open a window: a platform named on the command line or in
// QT_QPA_PLATFORM (Qt reports its own problems with it), or a desktop session.
bool hasDisplay(int argc, char* argv[]) {
    for (int k = 1; k < argc; ++k)
        if (std::strncmp(argv[k], "-platform", 9) == 0 ||
            std::strncmp(argv[k], "--platform", 10) == 0)
            return true;
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Says in one line, in the language --lang asks for, that the window needs a display.
int refuseWithoutDisplay(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    LanguageChoice language(QCoreApplication::arguments());
    language.installProgramTexts();
    QTextStream err(stderr);
    err << kProgramName << ": "
        << QCoreApplication::translate("deved::WindowStart",
                                       "no hay pantalla donde abrir la ventana (ni DISPLAY ni "
                                       "WAYLAND_DISPLAY); la opción --check funciona sin ella")
        << Qt::endl;
    return kExitNoWindow;
}

} // namespace

int startWindow(int argc, char* argv[]) {
    if (!hasDisplay(argc, argv))
        return refuseWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    LanguageChoice language(QCoreApplication::arguments());
    setUpProgram(language);

    MainWindow mainWindow{ProfileStore(ProfileStore::defaultFolder())};
    mainWindow.show();
    return QApplication::exec();
}

} // namespace deved
