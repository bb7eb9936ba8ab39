#include "ui/kit/FlatButton.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace deved {

FlatButton::FlatButton(const QString& caption, const QColor& background, QWidget* parent)
    : CommandButton(caption, parent), background_(background) {
    setAttribute(Qt::WA_NoSystemBackground);
    updateOpaque();
}

void FlatButton::updateOpaque() {
    // The face is filled edge to edge: what lies beneath is never painted for the button.
    setAttribute(Qt::WA_OpaquePaintEvent, background_.alpha() == 255);
}

bool FlatButton::event(QEvent* event) {
    const bool handled = CommandButton::event(event);
    // Styles that draw button frames of their own clear the opaque flag when they polish.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        updateOpaque();
    return handled;
}

void FlatButton::setBackgroundColor(const QColor& color) {
    if (color == background_)
        return;
    background_ = color;
    updateOpaque();
    update();
}

void FlatButton::setTextColor(const QColor& color) {
    if (color == text_)
        return;
    text_ = color;
    update();
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFace(painter, isDown() || isChecked());
    if (isCheckable() && isChecked())
        paintSelected(painter);

    if (hasFocus()) {
        painter.setPen(QPen(text_, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void FlatButton::paintSelected(QPainter& painter) const {
    // A selected option is told apart by more than its sunken bevel (one pixel of shade): a
    // deep inset along its top and left, and a check mark left of its caption.
    const QRect r = rect();
    const QColor dark = background_.darker(300);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 2), dark);
    painter.fillRect(QRect(r.left(), r.top(), 2, r.height()), dark);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(text_, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal middle = r.height() / 2.0 + 1;
    const qreal unit = std::min(r.height() / 6.0, 3.0);
    const QPointF start(r.left() + 4, middle);
    painter.drawPolyline(QList<QPointF>{start, start + QPointF(unit * 0.8, unit),
                                        start + QPointF(unit * 2.2, -unit * 1.2)});
    painter.restore();
}

void FlatButton::paintFace(QPainter& painter, bool sunken) const {
    const QRect r = rect();
    painter.fillRect(r, sunken ? background_.darker(115) : background_);

    const QColor light = background_.lighter(150);
    const QColor dark = background_.darker(200);
    painter.setPen(sunken ? dark : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(sunken ? light : dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());

    QRect textRect = r.adjusted(1, 1, -1, -1);
    if (sunken)
        textRect.translate(1, 1);
    if (isCheckable() && isChecked())
        textRect.setLeft(textRect.left() + 8); // room for the check mark
    painter.setFont(font());
    painter.setPen(isEnabled() ? text_ : text_.lighter(160));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());
}

} // namespace deved
