#include "ui/kit/FlatButton.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionFocusRect>

#include <vector>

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
    const bool sunken = isDown() || isChecked();
    if (background_.alpha() == 255)
        painter.drawImage(0, 0, face(sunken));
    else
        paintFace(painter, sunken);

    if (hasFocus()) {
        painter.setPen(QPen(text_, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

const QImage& FlatButton::face(bool sunken) const {
    // An opaque face is the same picture for every button of the same size, colours, font and
    // caption (the ticket's thirty "Busc"), so it is drawn once and copied. The few looks of
    // the program's buttons are kept, the oldest going first.
    struct Look {
        QSize size;
        qreal ratio;
        QRgb background;
        QRgb text;
        bool sunken;
        bool enabled;
        QFont font;
        QString caption;
        QImage picture;
    };
    static std::vector<Look> looks;
    constexpr std::size_t kMaxLooks = 64;
    const qreal ratio = devicePixelRatioF();
    for (const Look& look : looks)
        if (look.size == size() && look.ratio == ratio && look.background == background_.rgba() &&
            look.text == text_.rgba() && look.sunken == sunken && look.enabled == isEnabled() &&
            look.caption == text() && look.font == font())
            return look.picture;

    // Plain pictures in memory, not pixmaps, since they outlive the application.
    QImage picture(size() * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    paintFace(painter, sunken);
    painter.end();
    if (looks.size() == kMaxLooks)
        looks.erase(looks.begin());
    looks.push_back({size(), ratio, background_.rgba(), text_.rgba(), sunken, isEnabled(), font(),
                     text(), picture});
    return looks.back().picture;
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
