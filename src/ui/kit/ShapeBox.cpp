#include "ui/kit/ShapeBox.h"

#include <QPaintEvent>
#include <QPainter>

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
}

} // namespace deved
