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
    // The icon as the desktop's icon theme has it once installed, else the program's own copy
    // of the theme's pictures; either is read only when a platform asks for the icon.
    QIcon::setFallbackSearchPaths(QIcon::fallbackSearchPaths() << QStringLiteral(":/icon"));
    if (QIcon::themeName().isEmpty()) // no desktop: its icon themes are still there
        QIcon::setThemeName(QStringLiteral("hicolor"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("deved6")));
}

} // namespace deved
