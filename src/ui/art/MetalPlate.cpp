#include "ui/art/MetalPlate.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace deved {

namespace {

// A fixed seed gives the same grain on every run and in every screenshot.
constexpr quint32 kGrainSeed = 0x6d6574;

int toChannel(float value) {
    return std::clamp(int(std::lround(value)), 0, 255);
}

// The grain's pixels are grey levels; its colour table gives them the faint cold tint of steel.
QList<QRgb> steelTint() {
    QList<QRgb> colours(256);
    for (int level = 0; level < 256; ++level)
        colours[level] = qRgb(toChannel(float(level - 4)), toChannel(float(level - 1)),
                              toChannel(float(level + 3)));
    return colours;
}

// Brushed metal: every pixel row is noise smeared along the row into long strokes, each row a
// little lighter or darker than its neighbours, over a grey that darkens towards the bottom.
// One byte a pixel: the grey level, tinted by the colour table. The grain is made for the whole
// plate, so that it is the same wherever it shows, but kept only for `kept`, in pieces.
std::vector<GrainPiece> brushedMetal(QSize deviceSize, qreal scale, const QRegion& kept) {
    std::vector<GrainPiece> pieces;
    const QList<QRgb> tint = steelTint();
    for (const QRect& rect : kept) {
        QImage levels(rect.size(), QImage::Format_Indexed8);
        levels.setColorTable(tint);
        levels.setDevicePixelRatio(scale);
        pieces.push_back({rect, levels});
    }
    QRandomGenerator random(kGrainSeed);
    const auto noise = [&random] { return float(random.generateDouble() * 2.0 - 1.0); };

    const int width = deviceSize.width();
    const int height = deviceSize.height();
    const int strokeLength = std::max(8, int(std::lround(40 * scale)));
    // A running mean over n samples of uniform noise has 1/sqrt(n) of its spread; this restores it.
    const float strokeGain = std::sqrt(float(strokeLength)) / float(strokeLength);

    std::vector<float> samples(size_t(width + strokeLength));
    std::vector<uchar> row(static_cast<size_t>(width));
    float rowShade = 0.0f;
    for (int y = 0; y < height; ++y) {
        for (float& sample : samples)
            sample = noise();
        float windowSum = 0.0f;
        for (int i = 0; i < strokeLength; ++i)
            windowSum += samples[size_t(i)];
        // Neighbouring rows share part of their shade, so the strokes are a little soft.
        rowShade = 0.55f * rowShade + 0.45f * noise();

        const float down = float(y) / float(std::max(1, height - 1));
        const float rowBase = 184.0f - 38.0f * down + 9.0f * rowShade;
        for (int x = 0; x < width; ++x) {
            const float stroke = windowSum * strokeGain;
            windowSum += samples[size_t(x + strokeLength)] - samples[size_t(x)];
            const float across = float(x) / float(std::max(1, width - 1));
            const float value = rowBase + 10.0f * stroke + 2.5f * noise() - 10.0f * across;
            row[size_t(x)] = uchar(toChannel(value));
        }
        for (GrainPiece& piece : pieces) {
            if (y >= piece.rect.top() && y <= piece.rect.bottom())
                std::memcpy(piece.levels.scanLine(y - piece.rect.top()),
                            row.data() + piece.rect.left(), size_t(piece.rect.width()));
        }
    }
    return pieces;
}

// Broad soft reflections running diagonally across the plate.
void paintSheen(QPainter& painter, const QRectF& plate) {
    QLinearGradient sheen(plate.topLeft(), plate.bottomRight());
    sheen.setColorAt(0.00, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.22, QColor(255, 255, 255, 60));
    sheen.setColorAt(0.38, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.58, QColor(0, 0, 0, 18));
    sheen.setColorAt(0.72, QColor(255, 255, 255, 38));
    sheen.setColorAt(0.84, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.00, QColor(0, 0, 0, 40));
    painter.fillRect(plate, sheen);
}

// A dark outline against the desktop and a bevel lit from the top left.
void paintPlateEdge(QPainter& painter, const QRectF& plate) {
    const QColor outline(40, 43, 46);
    const QColor light(255, 255, 255, 150);
    const QColor shadow(0, 0, 0, 110);
    const qreal w = plate.width();
    const qreal h = plate.height();
    painter.fillRect(QRectF(0, 0, w, 1), outline);
    painter.fillRect(QRectF(0, h - 1, w, 1), outline);
    painter.fillRect(QRectF(0, 0, 1, h), outline);
    painter.fillRect(QRectF(w - 1, 0, 1, h), outline);
    painter.fillRect(QRectF(1, 1, w - 2, 1), light);
    painter.fillRect(QRectF(1, 1, 1, h - 2), light);
    painter.fillRect(QRectF(1, h - 2, w - 2, 1), shadow);
    painter.fillRect(QRectF(w - 2, 1, 1, h - 2), shadow);
}

// A recess milled into the plate: its lip is shadowed at the top and left and catches the light
// at the bottom and right, its walls throw a soft shadow on a floor that is darkest at the top.
void paintRecess(QPainter& painter, const QRectF& floor) {
    const qreal left = floor.left();
    const qreal top = floor.top();
    const qreal w = floor.width();
    const qreal h = floor.height();
    painter.fillRect(QRectF(left - 1, top - 1, w + 1, 1), QColor(0, 0, 0, 90));
    painter.fillRect(QRectF(left - 1, top - 1, 1, h + 1), QColor(0, 0, 0, 90));
    painter.fillRect(QRectF(left - 1, top + h, w + 2, 1), QColor(255, 255, 255, 170));
    painter.fillRect(QRectF(left + w, top - 1, 1, h + 2), QColor(255, 255, 255, 170));

    QLinearGradient depth(floor.topLeft(), floor.bottomLeft());
    depth.setColorAt(0.0, QColor(20, 22, 25));
    depth.setColorAt(1.0, QColor(44, 48, 53));
    painter.fillRect(floor, depth);

    for (int step = 0; step < 4; ++step) {
        const QColor wallShadow(0, 0, 0, 120 >> step);
        painter.fillRect(QRectF(left, top + step, w, 1), wallShadow);
        painter.fillRect(QRectF(left + step, top, 1, h), wallShadow);
    }
    painter.fillRect(QRectF(left, top + h - 1, w, 1), QColor(255, 255, 255, 28));
}

// A domed screw head with a slot, sitting in a small shadowed countersink.
void paintScrew(QPainter& painter, QPointF centre, qreal radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawEllipse(centre + QPointF(0.5, 0.7), radius + 1.0, radius + 1.0);

    QRadialGradient head(centre - QPointF(radius * 0.4, radius * 0.45), radius * 1.6);
    head.setColorAt(0.0, QColor(246, 248, 250));
    head.setColorAt(0.55, QColor(170, 175, 181));
    head.setColorAt(1.0, QColor(92, 97, 103));
    painter.setBrush(head);
    painter.setPen(QPen(QColor(58, 62, 66), 0.8));
    painter.drawEllipse(centre, radius, radius);

    const QPointF along = QPointF(0.8, -0.6) * (radius * 0.75);
    painter.setPen(QPen(QColor(38, 40, 43), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre - along, centre + along);
    painter.setPen(QPen(QColor(255, 255, 255, 110), 0.7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre - along + QPointF(0.5, 0.8), centre + along + QPointF(0.5, 0.8));
    painter.restore();
}

} // namespace

MetalPlate::MetalPlate(QSize size) : size_(size) {}

void MetalPlate::addRecess(const QRect& rect) {
    recesses_.append(rect);
    grain_.clear();
}

void MetalPlate::paint(QPainter& painter, const QRect& exposed, qreal devicePixelRatio) {
    if (grain_.empty() || !qFuzzyCompare(grainScale_, devicePixelRatio)) {
        // The recesses' floors are filled over the grain, so it is kept only around them; a
        // device pixel that a floor covers only in part keeps its grain.
        const QSize deviceSize = (QSizeF(size_) * devicePixelRatio).toSize();
        QRegion kept(QRect(QPoint(0, 0), deviceSize));
        for (const QRect& recess : recesses_) {
            const QRectF floor(QPointF(recess.topLeft()) * devicePixelRatio,
                               QSizeF(recess.size()) * devicePixelRatio);
            kept -= QRect(
                QPoint(int(std::ceil(floor.left())), int(std::ceil(floor.top()))),
                QPoint(int(std::floor(floor.right())) - 1, int(std::floor(floor.bottom())) - 1));
        }
        grain_ = brushedMetal(deviceSize, devicePixelRatio, kept);
        grainScale_ = devicePixelRatio;
    }
    // Everything is drawn in full and cut to the exposed part by the painter's clip; parts that
    // lie wholly outside it are skipped.
    const QRectF plate(QPointF(0, 0), QSizeF(size_));
    const QRectF exposedDevice(QPointF(exposed.topLeft()) * devicePixelRatio,
                               QSizeF(exposed.size()) * devicePixelRatio);
    for (const GrainPiece& piece : grain_) {
        if (exposedDevice.intersects(piece.rect))
            painter.drawImage(QPointF(piece.rect.topLeft()) / devicePixelRatio, piece.levels);
    }
    paintSheen(painter, plate);
    paintPlateEdge(painter, plate);
    for (const QRect& recess : recesses_) {
        if (recess.adjusted(-1, -1, 1, 1).intersects(exposed))
            paintRecess(painter, QRectF(recess));
    }
    const qreal inset = 8;
    const qreal radius = 4;
    for (const QPointF corner : {QPointF(inset, inset), QPointF(plate.width() - inset, inset),
                                 QPointF(inset, plate.height() - inset),
                                 QPointF(plate.width() - inset, plate.height() - inset)}) {
        const qreal reach = radius + 3; // the countersink's shadow lies a little off the head
        if (QRectF(corner - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach))
                .intersects(exposed))
            paintScrew(painter, corner, radius);
    }
}

} // namespace deved
