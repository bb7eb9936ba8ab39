#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace deved {

// The main window's pictures, drawn by the program: the background, the options panel, the
// menu button in its normal and hover states, and the program's icon.
namespace MainWindowArt {

QPixmap background(QSize size, qreal devicePixelRatio);
QPixmap optionsPanel(QSize size, qreal devicePixelRatio);
QPixmap menuButton(QSize size, bool hover, qreal devicePixelRatio); // bt1M, bt2M
QIcon programIcon();

} // namespace MainWindowArt

} // namespace deved
