#pragma once

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>

namespace deved {

// The background of a mark-sheet window: a plate of brushed metal with a bevelled edge, a screw
// in each corner and dark recesses sunk into it where the window's columns and displays sit.
// It is drawn with QPainter on first use and kept, so painting the window only copies it.
class MetalPlate {
public:
    explicit MetalPlate(QSize size); // in device-independent pixels

    // A dark recess whose floor is `rect` (device-independent pixels); its lip lies around it.
    void addRecess(const QRect& rect);

    // The plate for a screen of the given pixel ratio.
    const QPixmap& pixmap(qreal devicePixelRatio);

private:
    QPixmap render(qreal devicePixelRatio) const;

    QSize size_;
    QList<QRect> recesses_;
    QPixmap cache_;
};

} // namespace deved
