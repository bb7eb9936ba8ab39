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
// The same as a picture in memory, which any thread may draw.
QImage backgroundImage(QSize size, qreal devicePixelRatio);
QPixmap optionsPanel(QSize size, qreal devicePixelRatio);
QPixmap menuButton(QSize size, bool hover, qreal devicePixelRatio); // bt1M, bt2M
// The sizes of the icon: windows need the small ones only (up to 64 pixels); a desktop's icon
// theme also wants the large ones (up to 256).
enum class IconSizes { Window, Desktop };
QIcon programIcon(IconSizes sizes = IconSizes::Window);

} // namespace MainWindowArt

} // namespace deved
