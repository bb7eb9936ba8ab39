#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

class QPainter;

namespace deved {

// The background of a mark-sheet window: a plate of brushed metal with a bevelled edge, a screw
// in each corner and dark recesses sunk into it where the window's columns and displays sit.
// Only the grain of the metal, which is slow to make, is kept: one byte a pixel, made at the first
// paint. The sheen, edge, recesses and screws are drawn over it at each paint.
class MetalPlate {
public:
    explicit MetalPlate(QSize size); // in device-independent pixels

    // A dark recess whose floor is `rect` (device-independent pixels); its lip lies around it.
    void addRecess(const QRect& rect);

    // Paints the plate with its top left corner at the painter's origin, on a device of the given
    // pixel ratio; only what lies in `exposed` (device-independent pixels) needs painting.
    void paint(QPainter& painter, const QRect& exposed, qreal devicePixelRatio);

private:
    QSize size_;
    QList<QRect> recesses_;
    QImage grain_; // the brushed metal without its sheen: grey levels and a tinting colour table
};

} // namespace deved
