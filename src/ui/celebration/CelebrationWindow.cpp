#include "ui/celebration/CelebrationWindow.h"

#include "ui/kit/AccessibleControl.h"
#include "ui/kit/DesignControls.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"
#include "ui/kit/WindowActivation.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace deved {

namespace {

// About sixty frames a second; each frame runs ten passes of the star field.
constexpr int kFrameIntervalMs = 16;
constexpr int kPassesPerFrame = 10;
// A repainted rectangle up to this many device pixels is painted pixel by pixel, each looked up;
// a larger one (an expose of the window) is painted black and then the lit pixels inside it.
constexpr int kPixelsLookedUp = 64;
// Where the caption and "Salir" go, unless the screen is too small for them there.
const QPoint kCaptionPlace = twipsPoint(3240, 1560);
const QPoint kSalirPlace = twipsPoint(9840, 4560);

// The device pixels that `area`, in logical pixels, covers at `scale`.
QRect devicePixels(const QRect& area, qreal scale) {
    if (scale == 1)
        return area;
    return QRectF(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale)
        .toAlignedRect();
}

// The logical pixels that the device pixels overlap at `scale`, within `window`, top to bottom
// and left to right. On a screen with a fractional pixel ratio a device pixel may overlap two
// each way, the last past the window's edge.
std::vector<QPoint> logicalPixels(const std::vector<QPoint>& devicePixels, qreal scale,
                                  QSize window) {
    std::vector<std::uint64_t> keys; // row * 2^32 + column sorts as wanted
    for (const QPoint pixel : devicePixels) {
        const int left = int(std::floor(pixel.x() / scale));
        const int right = std::min(int(std::ceil((pixel.x() + 1) / scale)), window.width());
        const int top = int(std::floor(pixel.y() / scale));
        const int bottom = std::min(int(std::ceil((pixel.y() + 1) / scale)), window.height());
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                keys.push_back(std::uint64_t(y) << 32 | std::uint32_t(x));
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::vector<QPoint> pixels;
    pixels.reserve(keys.size());
    for (const std::uint64_t key : keys)
        pixels.emplace_back(int(key & 0xffffffffu), int(key >> 32));
    return pixels;
}

// The picture in memory that `painter` paints on (a window's backing store, a grab) when one
// logical pixel is `scale` x `scale` whole device pixels of it, so that a device pixel of the
// window is one pixel of the picture; nullptr for any other paint device or mapping.
QImage* imageUnder(const QPainter& painter, qreal scale) {
    QPaintDevice* device = painter.paintEngine()->paintDevice();
    const QTransform toDevice = painter.deviceTransform();
    if (!device || device->devType() != QInternal::Image || scale != std::floor(scale) ||
        toDevice.type() > QTransform::TxScale || toDevice.m11() != scale || toDevice.m22() != scale)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    return image->depth() >= 16 ? image : nullptr; // colours, not indexes or masks
}

// `place` moved up and left just enough for `label` to lie within `area`.
QPoint keptInside(const QPoint& place, const QLabel* label, const QRect& area) {
    return QPoint(std::max(0, std::min(place.x(), area.width() - label->width())),
                  std::max(0, std::min(place.y(), area.height() - label->height())));
}
} // namespace

CelebrationWindow::CelebrationWindow(QWidget* parent)
    : CelebrationWindow(parent, clockSeededRandom()) {}

CelebrationWindow::CelebrationWindow(QWidget* parent, RandomSource random)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), stars_(std::move(random)) {
    setObjectName(QStringLiteral("OMEDETOU"));
    setWindowTitle(QStringLiteral("Form4"));
    // The title is the design's; a screen reader says what the window is.
    AccessibleControl::describeWindow(this);
    setAccessibleName(tr("Felicidades: una línea tiene los seis números del sorteo"));
    // The paint event paints every pixel it is asked to, so Qt need not clear them first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, palette::black);
    setPalette(pal);
    resize(px(11895), px(6180));

    caption_ = new QLabel(QStringLiteral("............. OMEDETOU ............."), this);
    caption_->setObjectName(designName("Label2", 0));
    caption_->setFont(designFont(Face::SansSerif, 24, {.bold = true}));
    setTextColor(caption_, palette::highlightText);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->adjustSize();
    caption_->move(kCaptionPlace);

    exitLink_ = new QLabel(tr("Salir"), this);
    exitLink_->setObjectName(QStringLiteral("Label1"));
    exitLink_->setFont(
        designFont(Face::SansSerif, 18, {.bold = true, .italic = true, .underline = true}));
    setTextColor(exitLink_, palette::orange);
    exitLink_->setAlignment(Qt::AlignCenter);
    exitLink_->setGeometry(QRect(kSalirPlace, QSize(px(1215), px(495))));
    exitLink_->setCursor(Qt::PointingHandCursor);
    exitLink_->installEventFilter(this);

    animationTimer_ = new QTimer(this);
    animationTimer_->setInterval(kFrameIntervalMs);
    connect(animationTimer_, &QTimer::timeout, this, &CelebrationWindow::animateFrame);
}

void CelebrationWindow::showFullScreenInFront() {
    QScreen* target = parentWidget() ? parentWidget()->screen() : screen();
    if (target)
        setGeometry(target->geometry());
    showFullScreen();
    // The stars are placed once, on the window's full-screen size; later showings go on with
    // every star where it was.
    stars_.seed(*this);
    // A question still waiting for its answer (the save window's) blocks every window, this
    // one too: it stays in front, or the program would look frozen under the stars. Once it is
    // answered, the keyboard comes here.
    QWidget* question = QApplication::activeModalWidget();
    if (!question) {
        raise();
        activateWindow();
    } else {
        question->raise();
        question->activateWindow();
        if (auto* dialog = qobject_cast<QDialog*>(question))
            connect(
                dialog, &QDialog::finished, this,
                [this] {
                    // After the window that asked has taken the keyboard back.
                    QTimer::singleShot(0, this, [this] {
                        if (isVisible()) {
                            raise();
                            activateWindow();
                        }
                    });
                },
                Qt::SingleShotConnection);
    }
}

void CelebrationWindow::animateFrame() {
    if (!stars_.isSeeded())
        return;
    if ((QSizeF(size()) * devicePixelRatio()).toSize().isEmpty())
        return;
    // A frame asked for while the window is hidden (the timer stops on hiding) moves the stars
    // and paints nothing: the next showing starts from black.
    if (isVisible() && (!painting_ || pixelScale_ != devicePixelRatio()))
        clearPixels(); // shown again, or moved to a screen of another pixel density
    for (int i = 0; i < kPassesPerFrame; ++i)
        stars_.pass(*this);
    updateChangedPixels();
}

void CelebrationWindow::updateChangedPixels() {
    // A frame moves each star a few pixels down a column, painting and erasing on the way, but
    // leaves only about two pixels per star changed: only they are repainted.
    std::vector<QPoint> changed = pixels_.takeChanged();
    if (changed.empty())
        return;
    if (pixelScale_ != 1)
        changed = logicalPixels(changed, pixelScale_, size());
    // One rectangle per run of pixels side by side in a row: each row is a band of
    // QRegion::setRects.
    std::vector<QRect> runs;
    runs.reserve(changed.size());
    for (const QPoint pixel : changed) {
        if (!runs.empty() && runs.back().y() == pixel.y() && runs.back().right() + 1 == pixel.x())
            runs.back().setRight(pixel.x());
        else
            runs.emplace_back(pixel, QSize(1, 1));
    }
    QRegion region;
    region.setRects(runs.data(), int(runs.size()));
    update(region);
}

int CelebrationWindow::widthTwips() const {
    return width() * kTwipsPerPixel;
}

int CelebrationWindow::heightTwips() const {
    return height() * kTwipsPerPixel;
}

void CelebrationWindow::erasePoint(float x, float y) {
    setPixel(x, y, 0);
}

void CelebrationWindow::paintPoint(float x, float y, int level) {
    setPixel(x, y, uchar(level));
}

void CelebrationWindow::setPixel(float x, float y, uchar level) {
    if (!painting_)
        return; // hidden
    // Each point is one device pixel, the one that holds the point's place.
    const double column = x * pixelScale_ / kTwipsPerPixel;
    const double row = y * pixelScale_ / kTwipsPerPixel;
    // Compared before rounding, so that the truncations below round down and stay in range.
    const QSize surface = pixels_.size();
    if (!(column >= 0 && row >= 0 && column < surface.width() && row < surface.height()))
        return; // a star on the bottom edge, or outside a window that shrank
    pixels_.paint(int(column), int(row), level);
}

void CelebrationWindow::clearPixels() {
    pixelScale_ = devicePixelRatio();
    pixels_.reset((QSizeF(size()) * pixelScale_).toSize());
    painting_ = true;
}

void CelebrationWindow::releasePixels() {
    pixels_.reset(QSize());
    painting_ = false;
}

bool CelebrationWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == exitLink_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            exitLink_->rect().contains(mouse->position().toPoint()))
            hide();
    }
    return QWidget::eventFilter(watched, event);
}

void CelebrationWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!painting_ || pixelScale_ != devicePixelRatio()) {
        // Hidden (a grab, say), or on a screen of another density until the next frame: the
        // next frame starts from black.
        for (const QRect& area : event->region())
            painter.fillRect(area, palette::black);
        return;
    }
    // A frame changes a few hundred pixels scattered over the window, and the region to paint
    // holds a small rectangle for each run of them; each pixel is painted in its grey. A painter
    // call clips against the whole region, so that a call per pixel would cost as much as all
    // the pixels together: where the painter paints on a picture in memory (the window's
    // backing store, or a grab), and device pixels are whole logical pixels, the greys are
    // written into it directly instead.
    QImage* target = imageUnder(painter, pixelScale_);
    // Where the window's top left corner is in it.
    const QPoint offset = painter.deviceTransform().map(QPointF(0, 0)).toPoint();
    if (!target && pixelScale_ != 1)
        painter.scale(1 / pixelScale_, 1 / pixelScale_); // device pixels
    const auto paintPixel = [&](QPoint pixel, int level) {
        if (!target)
            painter.fillRect(QRect(pixel, QSize(1, 1)), QColor(level, level, level));
        else if (target->rect().contains(pixel + offset))
            target->setPixel(pixel + offset, qRgb(level, level, level));
    };
    std::vector<QRect> large;
    for (const QRect& area : event->region()) {
        const QRect pixels = devicePixels(area, pixelScale_);
        if (pixels.width() * pixels.height() > kPixelsLookedUp) {
            if (target)
                painter.fillRect(area, palette::black);
            else
                painter.fillRect(pixels, palette::black);
            large.push_back(pixels);
            continue;
        }
        for (int row = pixels.top(); row <= pixels.bottom(); ++row)
            for (int column = pixels.left(); column <= pixels.right(); ++column)
                paintPixel(QPoint(column, row), pixels_.level(QPoint(column, row)));
    }
    if (large.empty())
        return;
    pixels_.forEachLit([&](QPoint pixel, int level) {
        if (std::any_of(large.begin(), large.end(),
                        [pixel](const QRect& area) { return area.contains(pixel); }))
            paintPixel(pixel, level);
    });
}

void CelebrationWindow::resizeEvent(QResizeEvent* event) {
    if (isVisible())
        clearPixels(); // a hidden window gets its pixels when shown
    // On a small screen (or a large text scale) "Salir" would fall off the window, and with it
    // the way out.
    caption_->move(keptInside(kCaptionPlace, caption_, rect()));
    exitLink_->move(keptInside(kSalirPlace, exitLink_, rect()));
    QWidget::resizeEvent(event);
}

void CelebrationWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        hide(); // as "Salir" does
    else
        QWidget::keyPressEvent(event);
}

void CelebrationWindow::showEvent(QShowEvent* event) {
    // Nothing painted before the window was hidden comes back.
    clearPixels();
    animationTimer_->start();
    QWidget::showEvent(event);
}

void CelebrationWindow::hideEvent(QHideEvent* event) {
    handBackActivation(this, event);
    animationTimer_->stop();
    releasePixels();
    QWidget::hideEvent(event);
}

} // namespace deved
