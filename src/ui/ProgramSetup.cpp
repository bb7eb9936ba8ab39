/*
 * Gives the application its name and icon, then installs Qt's own Spanish translations when they
 * load.
 */
#include "ui/ProgramSetup.h"

#include "ui/MainWindowArt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace deved {

void setUpProgram(QTranslator& spanish) {
    QApplication::setApplicationName(QStringLiteral("deved6"));
    QApplication::setWindowIcon(MainWindowArt::programIcon());
    // Qt keeps the translator by address, so the caller's object must outlive its use. A failed
    // load installs nothing.
    if (spanish.load(QStringLiteral("qtbase_es"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&spanish);
}

} // namespace deved
