#pragma once

#include <QPixmap>
#include <QSize>

namespace deved {

// The save window's background picture, drawn by the program: a dark charcoal board with a
// title band, a few lottery balls and a small marked ticket in the free column on the right.
// The picture is laid out for the window's design size and scales with it.
class SaveWindowArt {
public:
    static QPixmap render(QSize size, qreal devicePixelRatio);
};

} // namespace deved
