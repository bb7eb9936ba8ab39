#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

namespace deved {

// The save window's background picture, drawn by the program: a dark charcoal board with a
// title band, a few lottery balls and a small marked ticket in the free column on the right.
// The picture is laid out for the window's design size and scales with it. It is drawn at each
// paint rather than kept, which would take as much memory as the window itself; only the board's
// pinstripes are kept, at one bit a pixel: drawing their many lines costs more than all the rest,
// and lines cut to a part of the window may come out a device pixel off the whole.
class SaveWindowArt {
public:
    // Paints the picture for a window of `size` (device-independent pixels) with its top left
    // corner at the painter's origin, on a device of the given pixel ratio; only what lies in
    // `exposed` needs painting.
    void paint(QPainter& painter, QSize size, qreal devicePixelRatio, const QRect& exposed);

    // Where a title in the title band can be read whole in a window `width` wide: below the
    // window's frame and above the rule that ends the band.
    static QRect titleRoom(int width);

private:
    QImage stripes_;
};

} // namespace deved
