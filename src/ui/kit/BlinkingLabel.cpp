#include "ui/kit/BlinkingLabel.h"

#include "ui/kit/VbStyle.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

namespace deved {

void BlinkingLabel::setTextColor(const QColor& color) {
    for (const auto& [known, palette] : palettes_) {
        if (known == color) {
            setPalette(palette);
            return;
        }
    }
    deved::setTextColor(this, color);
    palettes_.emplace_back(color, palette());
}

void BlinkingLabel::setBackgroundPicture(const QPixmap& picture) {
    if (picture.isNull() && background_.isNull())
        return; // see-through already
    background_ = picture;
    looks_.clear();
    // The looks cover every pixel: Qt need not fill anything beneath them.
    setAttribute(Qt::WA_OpaquePaintEvent, !background_.isNull());
    update();
}

bool BlinkingLabel::drawsLooks() const {
    // A look is what a label paints for plain text with no frame, margin, indent or wrapping,
    // at the pixel ratio of its picture.
    return !background_.isNull() && background_.devicePixelRatio() == devicePixelRatioF() &&
           frameWidth() == 0 && margin() == 0 && indent() <= 0 && !wordWrap() &&
           textFormat() != Qt::RichText &&
           !(textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
}

void BlinkingLabel::paintEvent(QPaintEvent* event) {
    if (background_.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (drawsLooks()) {
        painter.drawPixmap(0, 0, currentLook());
        return;
    }
    // Opaque all the same: the picture beneath (scaled, on a screen it was not made for), and
    // the label's own painting over it.
    painter.drawPixmap(rect(), background_);
    painter.end();
    QLabel::paintEvent(event);
}

const QPixmap& BlinkingLabel::currentLook() {
    const QColor color = palette().color(foregroundRole());
    for (const Look& look : looks_)
        if (look.text == text() && look.color == color && look.alignment == alignment())
            return look.picture;

    // What a label paints for plain text without frame, margin or indent: the text through
    // the style, aligned in the whole label.
    QPixmap picture(background_.size());
    picture.setDevicePixelRatio(background_.devicePixelRatio());
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, background_);
    painter.setFont(font());
    QStyleOption option;
    option.initFrom(this);
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                      (layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight
                                                            : Qt::TextForceRightToLeft);
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(),
                          foregroundRole());
    painter.end();
    if (looks_.size() == kMaxLooks)
        looks_.erase(looks_.begin());
    looks_.push_back({text(), color, alignment(), picture});
    return looks_.back().picture;
}

void BlinkingLabel::changeEvent(QEvent* event) {
    // The looks hold text laid out in the label's font and style.
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
        looks_.clear();
        break;
    default:
        break;
    }
    // The palettes kept for the text colours hold the program's other colours too.
    if (event->type() == QEvent::ApplicationPaletteChange)
        palettes_.clear();
    QLabel::changeEvent(event);
}

} // namespace deved
