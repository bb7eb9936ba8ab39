#include "ui/art/SaveWindowArt.h"

#include "ui/art/ArtworkShapes.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"

#include <QLinearGradient>
#include <QPainter>

namespace deved {

namespace {

// The free areas of the window, in twips: everything else lies under the controls.
constexpr int kTitleBandHeight = 330;
constexpr int kFrameWidth = 2; // pixels: the frame's two lines
constexpr int kFreeColumnLeft = 4035;

void paintBoard(QPainter& painter, const QRectF& area) {
    QLinearGradient shade(area.topLeft(), area.bottomRight());
    shade.setColorAt(0.0, palette::grey40.lighter(125));
    shade.setColorAt(0.55, palette::grey40);
    shade.setColorAt(1.0, palette::grey40.darker(150));
    painter.fillRect(area, shade);
}

// Fine diagonal pinstripes give the board a brushed feel: a picture of one bit a device pixel
// that is set where the stripes lie and shows them in their faint colour.
QImage boardStripes(QSize size, qreal devicePixelRatio) {
    QImage stripes((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_MonoLSB);
    stripes.setDevicePixelRatio(devicePixelRatio);
    stripes.setColorTable({qRgba(0, 0, 0, 0), qRgba(255, 255, 255, 255)});
    stripes.fill(0);
    {
        QPainter painter(&stripes);
        artwork::paintDiagonalStripes(painter, QRect(QPoint(0, 0), size), Qt::white, 6);
    }
    stripes.setColorTable({qRgba(0, 0, 0, 0), qRgba(255, 255, 255, 10)});
    return stripes;
}

void paintTitleBand(QPainter& painter, const QRectF& area) {
    const QRectF band(area.left(), area.top(), area.width(), px(kTitleBandHeight));
    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    shade.setColorAt(0.0, QColor(24, 24, 24));
    shade.setColorAt(1.0, QColor(44, 44, 44));
    painter.fillRect(band, shade);

    // An orange rule under the band, fading out towards both ends.
    QLinearGradient rule(band.bottomLeft(), band.bottomRight());
    QColor clear = palette::orange;
    clear.setAlpha(0);
    rule.setColorAt(0.0, clear);
    rule.setColorAt(0.5, palette::orange);
    rule.setColorAt(1.0, clear);
    painter.fillRect(QRectF(band.left(), band.bottom() - 1, band.width(), 1.5), rule);
}

// A corner of a lottery mark sheet: a grid of cells, a few of them marked.
void paintMarkSheet(QPainter& painter, const QRectF& area) {
    constexpr int columns = 5;
    constexpr int rows = 7;
    constexpr int marked[][2] = {{0, 1}, {1, 4}, {2, 2}, {3, 6}, {4, 0}, {1, 5}};
    const qreal cellWidth = area.width() / columns;
    const qreal cellHeight = area.height() / rows;

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 230, 215, 38));
    painter.drawRoundedRect(area.adjusted(-4, -4, 4, 4), 3, 3);

    QFont font = designFont(Face::SansSerif, 1);
    font.setPixelSize(qMax(5, qRound(cellHeight * 0.55)));
    painter.setFont(font);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRectF cell(area.left() + column * cellWidth + 1.5,
                              area.top() + row * cellHeight + 1.5, cellWidth - 3, cellHeight - 3);
            painter.setPen(QPen(QColor(255, 128, 0, 110), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell);
            painter.setPen(QColor(255, 255, 255, 90));
            painter.drawText(cell, Qt::AlignCenter, QString::number(row * columns + column + 1));
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 30, 30, 200));
    for (const auto& [column, row] : marked) {
        const QRectF cell(area.left() + column * cellWidth + 2.5,
                          area.top() + row * cellHeight + 2.5, cellWidth - 5, cellHeight - 5);
        painter.drawRoundedRect(cell, 1.5, 1.5);
    }
}

void paintFrame(QPainter& painter, const QRectF& area) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 200), 1));
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
    painter.drawRect(area.adjusted(1.5, 1.5, -1.5, -1.5));
}

} // namespace

QRect SaveWindowArt::titleRoom(int width) {
    // The rule takes the band's last pixel and a half.
    const int ruleTop = px(kTitleBandHeight) - 1;
    return QRect(kFrameWidth, kFrameWidth, width - 2 * kFrameWidth, ruleTop - kFrameWidth);
}

void SaveWindowArt::paint(QPainter& painter, QSize size, qreal devicePixelRatio,
                          const QRect& exposed) {
    if (stripes_.isNull() || stripes_.deviceIndependentSize() != QSizeF(size) ||
        stripes_.devicePixelRatio() != devicePixelRatio)
        stripes_ = boardStripes(size, devicePixelRatio);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));

    paintBoard(painter, area);
    painter.drawImage(QPointF(0, 0), stripes_);
    paintTitleBand(painter, area);
    // The pictures in the free column are drawn only where they meet the exposed part.
    const qreal column = px(kFreeColumnLeft);
    const qreal columnWidth = area.width() - column;
    const qreal middle = column + columnWidth / 2;
    struct Ball {
        QPointF centre;
        qreal radius;
        QColor colour;
        QString number;
    };
    const Ball balls[] = {
        {QPointF(middle - 12, px(2380)), 15, palette::orange, QStringLiteral("6")},
        {QPointF(middle + 18, px(2760)), 13, QColor(40, 160, 60), QStringLiteral("43")},
        {QPointF(middle - 8, px(3180)), 11, QColor(230, 190, 20), QStringLiteral("17")},
    };
    for (const Ball& ball : balls) {
        const qreal reach = ball.radius * 1.2 + 1; // with its shadow, which lies below right
        if (QRectF(ball.centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach))
                .intersects(exposed))
            artwork::paintLotteryBall(painter, ball.centre, ball.radius, ball.colour, ball.number,
                                      artwork::Shadow::Soft);
    }
    const QRectF sheet(column + 10, px(4200), columnWidth - 24, px(1380));
    if (sheet.adjusted(-5, -5, 5, 5).intersects(exposed))
        paintMarkSheet(painter, sheet);

    paintFrame(painter, area);
    painter.restore();
}

} // namespace deved
