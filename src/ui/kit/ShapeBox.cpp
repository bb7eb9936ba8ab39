#include "ui/kit/ShapeBox.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace deved {

ShapeBox::ShapeBox(QWidget* parent, const QColor& fill, bool filled)
    : QWidget(parent), fill_(fill), filled_(filled) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    updateOpaque();
}

void ShapeBox::updateOpaque() {
    // A filled box covers all its pixels: what lies beneath it is never painted for it.
    setAttribute(Qt::WA_OpaquePaintEvent, filled_ && fill_.alpha() == 255);
}

void ShapeBox::setFillColor(const QColor& color) {
    if (color == fill_)
        return;
    fill_ = color;
    updateOpaque();
    update();
}

void ShapeBox::setBorder(const QColor& color, int width) {
    border_ = color;
    borderWidth_ = width;
    update();
}

void ShapeBox::setCheckMark(bool shown) {
    if (shown == checkMark_)
        return;
    checkMark_ = shown;
    update();
}

void ShapeBox::paintCheckMark(QPainter& painter) const {
    // As high as the bar (the match bars are five pixels high at 96 dpi) and about three times
    // as wide, its short stroke on the left, drawn thick enough to read at that size.
    const qreal h = height();
    const qreal stroke = std::max(1.5, 0.4 * h);
    const QRectF r = QRectF(rect()).adjusted(0, stroke / 3, 0, -stroke / 3);
    const QPointF middle = r.center();
    const QPointF mark[] = {{middle.x() - 1.1 * h, middle.y()},
                            {middle.x() - 0.4 * h, r.bottom()},
                            {middle.x() + 1.4 * h, r.top()}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolyline(mark, 3);
    painter.restore();
}

void ShapeBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (filled_ && fill_.alpha() == 255) {
        // One fill, which the painter cuts to the region span by span: when the ticket's
        // background blinks, the region is the gaps between its 90 widgets, over a hundred
        // rectangles, and a fill for each costs three times as much. An opaque colour is
        // copied in place; only blending would hand long runs of spans to worker threads.
        painter.fillRect(event->rect(), fill_);
    } else if (filled_) {
        for (const QRect& r : event->region())
            painter.fillRect(r, fill_);
    }
    if (borderWidth_ > 0) {
        const int w = borderWidth_;
        const QRect r = rect();
        painter.fillRect(QRect(r.left(), r.top(), r.width(), w), border_);
        painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), border_);
        painter.fillRect(QRect(r.left(), r.top(), w, r.height()), border_);
        painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), border_);
    }
    if (checkMark_)
        paintCheckMark(painter);
}

} // namespace deved
