#include "ui/save/SaveWindowVerticalLabel.h"

#include <QFontMetricsF>
#include <QPainter>

#include <vector>

namespace deved {

namespace {

struct Glyph {
    QString text;
    QRectF ink;  // tight bounds around the glyph, upright, relative to its origin
    qreal width; // the room the glyph takes on its side: its upright height
    bool blank;  // a space: takes its upright advance and draws nothing
};

} // namespace

SaveWindowVerticalLabel::SaveWindowVerticalLabel(const QString& text, const QColor& color,
                                                 QWidget* parent)
    : QWidget(parent), text_(text), color_(color) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAccessibleName(text);
}

void SaveWindowVerticalLabel::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    setAccessibleName(text);
    update();
}

void SaveWindowVerticalLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void SaveWindowVerticalLabel::paintEvent(QPaintEvent*) {
    const QFontMetricsF metrics(font());
    std::vector<Glyph> glyphs;
    qreal inkWidth = 0;
    qreal inkHeight = 0; // of the tallest glyph on its side: its upright width
    for (const char32_t codePoint : text_.toUcs4()) {
        const QString glyphText = QString::fromUcs4(&codePoint, 1);
        Glyph glyph{glyphText, metrics.tightBoundingRect(glyphText), 0,
                    glyphText.trimmed().isEmpty()};
        glyph.width = glyph.blank ? metrics.horizontalAdvance(glyphText) : glyph.ink.height();
        inkWidth += glyph.width;
        if (!glyph.blank)
            inkHeight = qMax(inkHeight, glyph.ink.width());
        glyphs.push_back(glyph);
    }
    if (glyphs.empty() || inkWidth <= 0)
        return;

    // Glyphs lying on their side need some air between them. A caption too long for its label
    // gives up some of that air first, then is drawn smaller rather than cut; so is one whose
    // glyphs are taller than the label. One pixel stays free above and below for the glyphs'
    // smoothed edges.
    const QRectF room = QRectF(contentsRect()).adjusted(0, 1, 0, -1);
    const qreal gaps = qreal(glyphs.size() - 1);
    const qreal preferredGap = metrics.height() * 0.15;
    const qreal minimumGap = metrics.height() * 0.08;
    qreal scale = qMin(1.0, (room.width() - minimumGap * gaps) / inkWidth);
    if (inkHeight > 0)
        scale = qMin(scale, room.height() / inkHeight);
    const qreal gap =
        gaps > 0 ? qBound(minimumGap, (room.width() - inkWidth * scale) / gaps, preferredGap) : 0;
    const qreal runWidth = inkWidth * scale + gap * gaps;

    qreal x = room.left();
    if (alignment_ & Qt::AlignHCenter)
        x += (room.width() - runWidth) / 2;
    else if (alignment_ & Qt::AlignRight)
        x += room.width() - runWidth;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(color_);
    for (const Glyph& glyph : glyphs) {
        if (!glyph.blank) {
            painter.save();
            painter.translate(x + glyph.width * scale / 2, room.center().y());
            painter.rotate(-90);
            painter.scale(scale, scale);
            painter.drawText(-glyph.ink.center(), glyph.text);
            painter.restore();
        }
        x += glyph.width * scale + gap;
    }
}

} // namespace deved
