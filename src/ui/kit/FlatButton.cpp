#include "ui/kit/FlatButton.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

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

    if (hasFocus()) {
        painter.setPen(QPen(text_, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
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
    painter.setFont(font());
    painter.setPen(isEnabled() ? text_ : text_.lighter(160));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());
}

} // namespace deved
