#include "store/ProfileStore.h"
#include "ui/Form1.h"
#include "ui/MainWindowArt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("deved6"));
    QApplication::setWindowIcon(deved::MainWindowArt::programIcon());

    // The interface is Spanish, Qt's own buttons ("Sí", "Cancelar") included.
    QTranslator qtSpanish;
    if (qtSpanish.load(QStringLiteral("qtbase_es"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtSpanish);

    deved::Form1 mainWindow(deved::ProfileStore(deved::ProfileStore::defaultFolder()));
    mainWindow.show();
    return QApplication::exec();
}
