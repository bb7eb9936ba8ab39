#include "ui/MainWindowArt.h"

#include "ui/Twips.h"
#include "ui/VbStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>

namespace deved::MainWindowArt {

namespace {

QPixmap blankPixmap(QSize size, qreal devicePixelRatio) {
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A glossy lottery ball with its number, lit from the upper left.
void drawBall(QPainter& painter, QPointF centre, qreal radius, const QColor& colour, int number) {
    QRadialGradient shade(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
    shade.setColorAt(0.0, colour.lighter(170));
    shade.setColorAt(0.45, colour);
    shade.setColorAt(1.0, colour.darker(260));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);

    // The white disc that carries the number.
    painter.setBrush(QColor(250, 250, 245));
    painter.drawEllipse(centre, radius * 0.55, radius * 0.55);
    QFont font = boldFont(Face::SansSerif, 9);
    font.setPixelSize(qMax(6, int(radius * 0.7)));
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 30));
    const QRectF disc(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    painter.drawText(disc, Qt::AlignCenter, QString::number(number));

    // Highlight.
    QRadialGradient gloss(centre + QPointF(-radius * 0.4, -radius * 0.5), radius * 0.45);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(centre + QPointF(-radius * 0.4, -radius * 0.5), radius * 0.45,
                        radius * 0.45);
}

} // namespace

QPixmap background(QSize size, qreal devicePixelRatio) {
    QPixmap pixmap = blankPixmap(size, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), size);

    // A deep night-blue glow over black, brightest behind the draw.
    QRadialGradient glow(QPointF(size.width() * 0.3, size.height() * 0.12), size.width() * 0.9);
    glow.setColorAt(0.0, QColor(18, 34, 64));
    glow.setColorAt(0.55, QColor(8, 12, 26));
    glow.setColorAt(1.0, QColor(0, 0, 0));
    painter.fillRect(area, glow);

    // A fine diagonal sheen, like the texture of a printed ticket; faint enough to need no
    // antialiasing, which would make it the slowest part of the picture.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(255, 255, 255, 9), 1));
    for (int x = -size.height(); x < size.width(); x += 6)
        painter.drawLine(QPoint(x, size.height()), QPoint(x + size.height(), 0));
    painter.setRenderHint(QPainter::Antialiasing);

    // A thin golden border keeps the borderless window from melting into a dark desktop.
    QLinearGradient gold(area.topLeft(), area.bottomRight());
    gold.setColorAt(0.0, QColor(212, 175, 55));
    gold.setColorAt(0.5, QColor(120, 90, 20));
    gold.setColorAt(1.0, QColor(212, 175, 55));
    painter.setPen(QPen(QBrush(gold), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(1, 1, -1, -1));

    // Lottery balls down the free column at the right.
    struct Ball {
        int xTwips, yTwips, number;
        QColor colour;
    };
    const std::array<Ball, 6> balls{{
        {9460, 2520, 7, QColor(200, 40, 40)},
        {9460, 3150, 13, QColor(230, 150, 20)},
        {9460, 3780, 21, QColor(40, 140, 60)},
        {9460, 4410, 29, QColor(30, 90, 190)},
        {9460, 5040, 36, QColor(130, 50, 160)},
        {9460, 5670, 43, QColor(20, 150, 160)},
    }};
    for (const Ball& ball : balls)
        drawBall(painter, QPointF(px(ball.xTwips), px(ball.yTwips)), px(255), ball.colour,
                 ball.number);

    // The program's name under the balls.
    QFont title = boldFont(Face::TimesNewRoman, 15);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    painter.setFont(title);
    painter.setPen(QColor(212, 175, 55));
    painter.drawText(QRectF(px(8880), px(6240), px(1140), px(420)), Qt::AlignCenter,
                     QStringLiteral("DEVED"));
    painter.setFont(boldFont(Face::TimesNewRoman, 27));
    painter.drawText(QRectF(px(8880), px(6540), px(1140), px(660)), Qt::AlignCenter,
                     QStringLiteral("6"));
    return pixmap;
}

QPixmap optionsPanel(QSize size, qreal devicePixelRatio) {
    QPixmap pixmap = blankPixmap(size, devicePixelRatio);
    QPainter painter(&pixmap); // straight lines on whole pixels: no antialiasing needed
    const QRectF area(QPointF(0, 0), size);

    // Brushed grey with a soft bevel.
    QLinearGradient face(area.topLeft(), area.topRight());
    face.setColorAt(0.0, palette::grey80.lighter(120));
    face.setColorAt(0.5, palette::grey80);
    face.setColorAt(1.0, palette::grey80.darker(120));
    painter.fillRect(area, face);
    painter.setPen(QPen(QColor(255, 255, 255, 14), 1));
    for (int y = 0; y < size.height(); y += 2)
        painter.drawLine(QPointF(0, y), QPointF(size.width(), y));
    painter.setPen(QPen(palette::grey80.lighter(160), 1));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(QPen(palette::grey80.darker(220), 1));
    painter.drawLine(area.bottomLeft() - QPointF(0, 1), area.bottomRight() - QPointF(0, 1));
    painter.drawLine(area.topRight() - QPointF(1, 0), area.bottomRight() - QPointF(1, 0));
    return pixmap;
}

QPixmap menuButton(QSize size, bool hover, qreal devicePixelRatio) {
    QPixmap pixmap = blankPixmap(size, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = area.height() / 2;

    QLinearGradient body(area.topLeft(), area.bottomLeft());
    if (hover) {
        body.setColorAt(0.0, QColor(255, 236, 150));
        body.setColorAt(0.5, QColor(240, 190, 40));
        body.setColorAt(1.0, QColor(190, 130, 10));
    } else {
        body.setColorAt(0.0, QColor(225, 230, 235));
        body.setColorAt(0.5, QColor(170, 178, 186));
        body.setColorAt(1.0, QColor(110, 118, 126));
    }
    painter.setPen(QPen(hover ? QColor(120, 80, 0) : QColor(60, 66, 72), 1));
    painter.setBrush(body);
    painter.drawRoundedRect(area, radius, radius);

    // Glass highlight on the upper half.
    QPainterPath gloss;
    gloss.addRoundedRect(area.adjusted(2, 1.5, -2, -area.height() / 2), radius - 2, radius - 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, hover ? 110 : 90));
    painter.drawPath(gloss);
    return pixmap;
}

QIcon programIcon(IconSizes sizes) {
    // The ball is drawn once at the largest size and scaled down for the others: drawing its
    // number at every size would load a font at every size, the slowest part of starting up.
    const int largest = sizes == IconSizes::Window ? 64 : 256;
    QPixmap ball(largest, largest);
    ball.fill(Qt::transparent);
    QPainter painter(&ball);
    painter.setRenderHint(QPainter::Antialiasing);
    drawBall(painter, QPointF(largest / 2.0, largest / 2.0), largest * 0.47, QColor(200, 40, 40),
             6);
    painter.end();

    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        if (side < largest)
            icon.addPixmap(ball.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        else if (side == largest)
            icon.addPixmap(ball);
    }
    return icon;
}

} // namespace deved::MainWindowArt
