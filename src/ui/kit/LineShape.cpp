#include "ui/kit/LineShape.h"

#include "ui/kit/Twips.h"

#include <QEvent>
#include <QPaintEvent>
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
    // The rectangle the line has always been given. QRect::normalized() moves the ends of a
    // line drawn up or to the left in by one pixel, so such a line loses its first pixel row.
    QRect box = QRect(a, b).normalized().adjusted(-half, -half, half + 1, half + 1);
    // A square-capped stroke of odd width along a row or a column covers `half` pixels beyond
    // its ends and on each side of its axis, and nothing more: trimmed to those pixels, the
    // rectangle is exactly what the line paints.
    fillsRect_ = (a.x() == b.x() || a.y() == b.y()) && widthPixels % 2 == 1;
    if (fillsRect_) {
        const QRect ends(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                         QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
        box &= ends.adjusted(-half, -half, half, half);
    }
    setGeometry(box);
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
    updateOpaque();
}

void LineShape::setColor(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    updateOpaque();
    update();
}

bool LineShape::paintsWholeRect() const {
    // At other pixel ratios the stroke's device pixels need not fill the scaled rectangle.
    return fillsRect_ && color_.alpha() == 255 && devicePixelRatioF() == 1.0;
}

void LineShape::updateOpaque() {
    setAttribute(Qt::WA_OpaquePaintEvent, paintsWholeRect());
}

bool LineShape::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal)
        updateOpaque();
    return QWidget::event(event);
}

void LineShape::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (paintsWholeRect()) {
        painter.fillRect(event->rect(), color_); // cut to the paint region by the painter
    } else {
        painter.setPen(QPen(color_, width_, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(from_, to_);
    }
    if (testAttribute(Qt::WA_OpaquePaintEvent) != paintsWholeRect()) {
        // The pixel ratio changed unannounced: what lies beneath must be painted again.
        updateOpaque();
        update();
    }
}

} // namespace deved
