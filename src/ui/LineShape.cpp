/*
 * A widget sized to the line's bounding box plus its pen width, which paints one square-capped
 * line between endpoints kept in its own coordinates.
 */
#include "ui/LineShape.h"

#include "ui/Twips.h"

#include <QPainter>

namespace deved {

LineShape::LineShape(QWidget* parent, QPoint fromTwips, QPoint toTwips, int widthPixels,
                     const QColor& color)
    : QWidget(parent), width_(widthPixels), color_(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    const QPoint a = twipsPoint(fromTwips.x(), fromTwips.y());
    const QPoint b = twipsPoint(toTwips.x(), toTwips.y());
    const int half = widthPixels / 2;
    // The box grows by half the width on each side and by one more pixel right and down. For
    // example, ends at pixels (10,10) and (50,10) with width 3 give a 44 by 4 box at (9,9), with
    // the ends at (1,1) and (41,1).
    const QRect box = QRect(a, b).normalized().adjusted(-half, -half, half + 1, half + 1);
    setGeometry(box);
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
}

void LineShape::setColor(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    update();
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(color_, width_, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(from_, to_);
}

} // namespace deved
