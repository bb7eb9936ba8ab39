/*
 * Draws the shared lottery ball and the stripe texture with a QPainter. Each drawing step saves
 * and restores the painter, so its pen, brush, clip and hints do not leak to the caller. The ball
 * is built in layers: an optional offset shadow, a radially shaded body lit from the upper left,
 * and a white disc. The number and a gloss highlight are then drawn over them, so the
 * font-dependent part can come later.
 */
#include "ui/art/ArtworkShapes.h"

#include "ui/kit/VbStyle.h"

#include <QPainter>
#include <QRadialGradient>

namespace deved::artwork {

void paintLotteryBall(QPainter& painter, QPointF centre, qreal radius, const QColor& colour,
                      const QString& number, Shadow shadow, int numberPixels) {
    paintLotteryBallBody(painter, centre, radius, colour, shadow);
    paintLotteryBallNumber(painter, centre, radius, number, numberPixels);
}

void paintLotteryBallBody(QPainter& painter, QPointF centre, qreal radius, const QColor& colour,
                          Shadow shadow) {
    painter.save();
    painter.setPen(Qt::NoPen);
    if (shadow == Shadow::Soft) {
        painter.setBrush(QColor(0, 0, 0, 70));
        // The shadow sits down and right by 0.12 and 0.18 of the radius, away from the light.
        painter.drawEllipse(centre + QPointF(radius * 0.12, radius * 0.18), radius, radius);
    }

    // The gradient is centred up and to the left with 1.3 times the radius, so the lower right rim
    // ends in the darkest shade.
    QRadialGradient shade(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
    shade.setColorAt(0.0, colour.lighter(170));
    shade.setColorAt(0.45, colour);
    shade.setColorAt(1.0, colour.darker(260));
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);

    // The white disc that carries the number.
    painter.setBrush(QColor(250, 250, 245));
    painter.drawEllipse(centre, radius * 0.55, radius * 0.55);
    painter.restore();
}

void paintLotteryBallNumber(QPainter& painter, QPointF centre, qreal radius, const QString& number,
                            int numberPixels) {
    painter.save();
    QFont font = boldFont(Face::SansSerif, 9);
    // For example, a radius of 20 without numberPixels gives 14-pixel digits, and any radius below
    // about 8.6 stays at 6.
    font.setPixelSize(numberPixels > 0 ? numberPixels : qMax(6, int(radius * 0.7)));
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 30));
    const QRectF ball(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    painter.drawText(ball, Qt::AlignCenter, number);

    // Highlight.
    const QPointF glint = centre + QPointF(-radius * 0.4, -radius * 0.5);
    QRadialGradient gloss(glint, radius * 0.45);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(glint, radius * 0.45, radius * 0.45);
    painter.restore();
}

void paintDiagonalStripes(QPainter& painter, const QRect& area, const QColor& colour, int step) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setPen(QPen(colour, 1));
    const int height = area.height();
    // Starting a full height left of the area lets the slanted lines reach its lower left corner
    // too, and the clip trims whatever overhangs.
    for (int x = area.left() - height; x < area.right(); x += step)
        painter.drawLine(QPoint(x, area.bottom()), QPoint(x + height, area.top()));
    painter.restore();
}

} // namespace deved::artwork
