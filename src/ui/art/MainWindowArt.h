#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace deved {

// The main window's pictures, drawn by the program: the background, the options panel, the
// menu button in its normal and hover states, and the program's icon.
namespace MainWindowArt {

QPixmap background(QSize size, qreal devicePixelRatio);
// The same as a picture in memory.
QImage backgroundImage(QSize size, qreal devicePixelRatio);
QPixmap optionsPanel(QSize size, qreal devicePixelRatio);
QPixmap menuButton(QSize size, bool hover, qreal devicePixelRatio); // normal and under the mouse
// The program's icon at 16 to 256 pixels. Drawn at build time (packaging/render_icon.cpp) into
// the icon theme's files, which the program also carries for its windows.
QIcon programIcon();

} // namespace MainWindowArt

} // namespace deved
