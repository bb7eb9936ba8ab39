#include "ui/art/MetalPlate.h"
#include "ui/art/SaveWindowArt.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <functional>

using namespace deved;

namespace {

// Paints a background of `size` at `ratio` device pixels per pixel, either whole or with the
// painter cut to `exposed` as a window's paint event is.
using Background = std::function<void(QPainter&, const QRect& exposed)>;

QImage paintBackground(const Background& paint, QSize size, qreal ratio, const QRect& exposed,
                       const QColor& under = Qt::magenta) {
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(under); // shows wherever the background leaves a pixel unpainted
    QPainter painter(&image);
    if (exposed != QRect(QPoint(0, 0), size))
        painter.setClipRect(exposed);
    paint(painter, exposed);
    return image;
}

// The device pixels wholly inside `rect` (device-independent pixels).
QRect innerDevicePixels(const QRect& rect, qreal ratio) {
    const int left = int(std::ceil(rect.left() * ratio));
    const int top = int(std::ceil(rect.top() * ratio));
    const int right = int(std::floor((rect.left() + rect.width()) * ratio));
    const int bottom = int(std::floor((rect.top() + rect.height()) * ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

int largestChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Paints the background tile by tile, each tile alone as the only exposed part, and checks
// every tile against the whole. Small tiles catch a shape that is skipped while a thin part of
// it (a lip, a shadow, an outline) lies in the exposed part.
// Qt steps gradients in fixed point from where each run of pixels starts, so a run cut short by
// the clip may pick a neighbouring entry of the gradient's colour table: one level off where
// gradients are gentle, up to three where one goes from clear to solid over a short way (the
// save window's title rule at twice the pixels). More than that means a part went missing.
void verifyTilesMatchWhole(const Background& paint, QSize size, qreal ratio) {
    const QImage whole = paintBackground(paint, size, ratio, QRect(QPoint(0, 0), size));
    // Every pixel is painted over in full: the whole comes out the same over another colour.
    QCOMPARE(paintBackground(paint, size, ratio, QRect(QPoint(0, 0), size), Qt::green), whole);
    // Each tile painted alone, with the painter cut to it, into one picture: a tile's pixels
    // come from its own paint only, and what it leaves unpainted stays magenta. Tiles are whole
    // device pixels at every ratio tested (6 pixels make 9 at 1.5).
    constexpr int kTile = 6;
    QImage tiles((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    tiles.setDevicePixelRatio(ratio);
    tiles.fill(Qt::magenta);
    const auto tileAt = [&](int left, int top) {
        return QRect(left, top, kTile, kTile) & QRect(QPoint(0, 0), size);
    };
    {
        QPainter painter(&tiles);
        for (int top = 0; top < size.height(); top += kTile) {
            for (int left = 0; left < size.width(); left += kTile) {
                painter.save();
                painter.setClipRect(tileAt(left, top));
                paint(painter, tileAt(left, top));
                painter.restore();
            }
        }
    }
    for (int top = 0; top < size.height(); top += kTile) {
        for (int left = 0; left < size.width(); left += kTile) {
            const QRect pixels = innerDevicePixels(tileAt(left, top), ratio);
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                for (int x = pixels.left(); x <= pixels.right(); ++x) {
                    if (largestChannelDifference(tiles.pixel(x, y), whole.pixel(x, y)) > 3)
                        QFAIL(qPrintable(QStringLiteral("tile at %1,%2: device pixel %3,%4 differs")
                                             .arg(left)
                                             .arg(top)
                                             .arg(x)
                                             .arg(y)));
                }
            }
        }
    }
}

void addPixelRatios() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 1.5") << 1.5;
    QTest::newRow("ratio 2") << 2.0;
}

} // namespace

class TestDrawnBackgrounds : public QObject {
    Q_OBJECT
private slots:
    void metalPlatePaintsExposedPartsAsTheWhole_data() { addPixelRatios(); }
    void metalPlatePaintsExposedPartsAsTheWhole();
    void saveWindowArtPaintsExposedPartsAsTheWhole_data() { addPixelRatios(); }
    void saveWindowArtPaintsExposedPartsAsTheWhole();
};

void TestDrawnBackgrounds::metalPlatePaintsExposedPartsAsTheWhole() {
    QFETCH(qreal, ratio);
    // Recesses in the open, beside a screw and against the plate's edge; on odd pixels, which
    // fall across device pixels at 1.5 times the pixels.
    const QSize size(170, 120);
    MetalPlate plate(size);
    plate.addRecess(QRect(30, 20, 60, 70)); // its left lip alone in a column of tiles
    plate.addRecess(QRect(15, 101, 39, 11));
    plate.addRecess(QRect(121, 31, 47, 39));
    verifyTilesMatchWhole(
        [&](QPainter& painter, const QRect& exposed) { plate.paint(painter, exposed, ratio); },
        size, ratio);
}

void TestDrawnBackgrounds::saveWindowArtPaintsExposedPartsAsTheWhole() {
    QFETCH(qreal, ratio);
    const QSize size(368, 390); // the save window's
    SaveWindowArt art;
    verifyTilesMatchWhole(
        [&](QPainter& painter, const QRect& exposed) { art.paint(painter, size, ratio, exposed); },
        size, ratio);
}

QTEST_MAIN(TestDrawnBackgrounds)
#include "tst_drawn_backgrounds.moc"
