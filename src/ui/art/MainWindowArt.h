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
// The same in two steps, for a picture begun on another thread: the shapes, which any thread
// may draw, then the numbers and lettering, on the thread that shows the window. Text needs
// fonts, and a font that another thread loads holds up the window's own in Qt's font
// database; the window's thread has loaded these ones by the time it paints.
QImage backgroundShapes(QSize size, qreal devicePixelRatio);
void paintBackgroundLettering(QImage& shapes);
QPixmap optionsPanel(QSize size, qreal devicePixelRatio);
QPixmap menuButton(QSize size, bool hover, qreal devicePixelRatio); // bt1M, bt2M
// The sizes of the icon: windows need the small ones only (up to 64 pixels); a desktop's icon
// theme also wants the large ones (up to 256).
enum class IconSizes { Window, Desktop };
QIcon programIcon(IconSizes sizes = IconSizes::Window);
// The same in two steps, as the background: the ball at the largest size, which any thread may
// draw, then the icon with the ball's number, on the thread that shows the windows.
QImage programIconBall(IconSizes sizes = IconSizes::Window);
QIcon programIcon(QImage ball, IconSizes sizes = IconSizes::Window);

} // namespace MainWindowArt

} // namespace deved
