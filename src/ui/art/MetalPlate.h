#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

#include <vector>

class QPainter;

namespace deved {

// A piece of a plate's grain: the levels of a rectangle of device pixels.
struct GrainPiece {
    QRect rect;
    QImage levels;
};

// The background of a mark-sheet window: a plate of brushed metal with a bevelled edge, a screw
// in each corner and dark recesses sunk into it where the window's columns and displays sit.
// Only the grain of the metal, which is slow to make, is kept: one byte a pixel, made at the first
// paint, and only where the recesses' floors do not cover it. The sheen, edge, recesses and screws
// are drawn over it at each paint.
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
    // The brushed metal without its sheen, in pieces: grey levels and a tinting colour table.
    std::vector<GrainPiece> grain_;
    qreal grainScale_ = 0; // the pixel ratio it was made for
};

} // namespace deved
