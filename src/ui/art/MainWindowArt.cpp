#include "ui/art/MainWindowArt.h"

#include "ui/art/ArtworkShapes.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"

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

// Lottery balls down the free column at the right of the main window.
struct Ball {
    int xTwips, yTwips, number;
    QColor colour;
};
const std::array<Ball, 6> kBalls{{
    {9460, 2520, 7, QColor(200, 40, 40)},
    {9460, 3150, 13, QColor(230, 150, 20)},
    {9460, 3780, 21, QColor(40, 140, 60)},
    {9460, 4410, 29, QColor(30, 90, 190)},
    {9460, 5040, 36, QColor(130, 50, 160)},
    {9460, 5670, 43, QColor(20, 150, 160)},
}};
constexpr int kBallRadiusTwips = 255;

// The icon's ball: its size, and the size of its number, for the icon's largest size.
} // namespace

QPixmap background(QSize size, qreal devicePixelRatio) {
    return QPixmap::fromImage(backgroundImage(size, devicePixelRatio));
}

QImage backgroundImage(QSize size, qreal devicePixelRatio) {
    // Opaque, so that putting a piece of it back under a repainted label is a plain copy.
    QImage picture(size * devicePixelRatio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), size);

    // A deep night-blue glow over black, brightest behind the draw.
    QRadialGradient glow(QPointF(size.width() * 0.3, size.height() * 0.12), size.width() * 0.9);
    glow.setColorAt(0.0, QColor(18, 34, 64));
    glow.setColorAt(0.55, QColor(8, 12, 26));
    glow.setColorAt(1.0, QColor(0, 0, 0));
    painter.fillRect(area, glow);

    // A fine diagonal sheen, like the texture of a printed ticket.
    artwork::paintDiagonalStripes(painter, QRect(QPoint(0, 0), size), QColor(255, 255, 255, 9), 6);

    // A thin golden border keeps the borderless window from melting into a dark desktop.
    QLinearGradient gold(area.topLeft(), area.bottomRight());
    gold.setColorAt(0.0, QColor(212, 175, 55));
    gold.setColorAt(0.5, QColor(120, 90, 20));
    gold.setColorAt(1.0, QColor(212, 175, 55));
    painter.setPen(QPen(QBrush(gold), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(1, 1, -1, -1));

    for (const Ball& ball : kBalls)
        artwork::paintLotteryBallBody(painter, QPointF(px(ball.xTwips), px(ball.yTwips)),
                                      px(kBallRadiusTwips), ball.colour);
    for (const Ball& ball : kBalls)
        artwork::paintLotteryBallNumber(painter, QPointF(px(ball.xTwips), px(ball.yTwips)),
                                        px(kBallRadiusTwips), QString::number(ball.number));

    // The program's name under the balls, in fonts the window's fields use anyway: every
    // other font or size would cost start-up the loading of one more font.
    QFont title = designFont(Face::TimesNewRoman, 14.25); // the line boxes' font
    title.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    painter.setFont(title);
    painter.setPen(QColor(212, 175, 55));
    painter.drawText(QRectF(px(8880), px(6120), px(1140), px(420)), Qt::AlignCenter,
                     QStringLiteral("DEVED"));
    painter.setFont(boldFont(Face::TimesNewRoman, 45)); // the bonus field's font
    painter.drawText(QRectF(px(8880), px(6540), px(1140), px(660)), Qt::AlignCenter,
                     QStringLiteral("6"));
    painter.end();
    return picture;
}

QPixmap optionsPanel(QSize size, qreal devicePixelRatio) {
    QPixmap pixmap = blankPixmap(size, devicePixelRatio);
    QPainter painter(&pixmap);
    const int width = size.width();
    const int height = size.height();

    // Brushed grey with a soft bevel. The grain and the edges are one-pixel-wide rectangle
    // fills rather than pen strokes: a stroked line reaches the pixels one short span each, and
    // Qt hands a fill of more than about a hundred spans to worker threads, whose waking cost
    // several milliseconds of start-up for this small picture.
    QLinearGradient face(QPointF(0, 0), QPointF(width, 0));
    face.setColorAt(0.0, palette::grey80.lighter(120));
    face.setColorAt(0.5, palette::grey80);
    face.setColorAt(1.0, palette::grey80.darker(120));
    painter.fillRect(QRect(0, 0, width, height), face);
    for (int y = 0; y < height; y += 2)
        painter.fillRect(QRect(0, y, width, 1), QColor(255, 255, 255, 14));
    const QColor light = palette::grey80.lighter(160);
    const QColor dark = palette::grey80.darker(220);
    painter.fillRect(QRect(0, 0, width, 1), light);
    painter.fillRect(QRect(0, 0, 1, height), light);
    painter.fillRect(QRect(0, height - 1, width, 1), dark);
    painter.fillRect(QRect(width - 1, 0, 1, height), dark);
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

QIcon programIcon() {
    // The ball is drawn once, at the largest size, and scaled down for the others.
    constexpr int kSide = 256;
    QImage ball(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    ball.fill(Qt::transparent);
    QPainter painter(&ball);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kSide / 2.0, kSide / 2.0);
    artwork::paintLotteryBallBody(painter, centre, kSide * 0.47, QColor(200, 40, 40));
    artwork::paintLotteryBallNumber(painter, centre, kSide * 0.47, QStringLiteral("6"));
    painter.end();

    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(
            ball.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    icon.addPixmap(QPixmap::fromImage(ball));
    return icon;
}

} // namespace deved::MainWindowArt
