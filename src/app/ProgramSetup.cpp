#include "app/ProgramSetup.h"

#include "app/LanguageChoice.h"
#include "app/ProgramName.h"
#include "ui/kit/VbStyle.h"

#include <QApplication>
#include <QIcon>

namespace deved {

void setUpProgram(LanguageChoice& language) {
    language.installProgramTexts();
    language.installQtTexts();
    QApplication::setApplicationName(QString::fromLatin1(kProgramName));
    // Desktops that match windows to menu entries by name (Wayland's) find ours by its id.
    QGuiApplication::setDesktopFileName(QStringLiteral(DEVED_APP_ID));
    // Every window sets the design's fonts on its controls, but a text box lays out its first
    // (empty) text in the program's font before it gets its own: with the desktop's font that
    // would load a font, and its fallbacks, that nothing shows. The design's base font is also
    // what its message boxes were written for.
    QApplication::setFont(designFont(Face::SansSerif, 8.25));
    // The icon theme's pictures, drawn at build time; each is read when a window first asks.
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icon/%1x%1/apps/deved6.png").arg(side), QSize(side, side));
    QApplication::setWindowIcon(icon);
}

} // namespace deved
