#include "app/ProgramSetup.h"
#include "store/ProfileStore.h"
#include "ui/main/Form1.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTranslator spanish;
    deved::setUpProgram(spanish);

    deved::Form1 mainWindow{deved::ProfileStore(deved::ProfileStore::defaultFolder())};
    mainWindow.show();
    return QApplication::exec();
}
