// Build-time tool: writes the program's icon, drawn by deved::MainWindowArt::programIcon(), as
// PNG files in the layout of the freedesktop "hicolor" icon theme:
//
//   render_icon <folder>   writes <folder>/<n>x<n>/apps/deved6.png for every size it is drawn at
//
// so that desktops show the same icon as the program's own windows.

#include "ui/art/MainWindowArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // Drawing needs a platform, showing nothing needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QIcon icon = deved::MainWindowArt::programIcon();
    if (icon.availableSizes().isEmpty()) {
        std::fprintf(stderr, "the program's icon has no sizes\n");
        return 1;
    }
    for (const QSize& size : icon.availableSizes()) {
        const QString apps =
            QStringLiteral("%1/%2x%3/apps").arg(folder).arg(size.width()).arg(size.height());
        const QString path = apps + QStringLiteral("/deved6.png");
        const QPixmap pixmap = icon.pixmap(size);
        if (pixmap.size() != size || !QDir().mkpath(apps) || !pixmap.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
