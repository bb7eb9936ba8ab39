#include "ui/Omedetou.h"

#include "ui/Twips.h"
#include "ui/VbStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace deved {

namespace {

// About sixty frames a second; each frame runs ten passes of the star field.
constexpr int kFrameIntervalMs = 16;
constexpr int kPassesPerFrame = 10;
// The side of a repaint square in logical pixels, and in twips.
constexpr int kSquarePixels = 16;
constexpr int kSquareTwips = kSquarePixels * kTwipsPerPixel;

const QRgb kErased = qRgb(0, 0, 0);

} // namespace

Omedetou::Omedetou(QWidget* parent) : Omedetou(parent, clockSeededRandom()) {}

Omedetou::Omedetou(QWidget* parent, RandomSource random)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), stars_(std::move(random)) {
    setWindowTitle(QStringLiteral("Form4"));
    // The paint event covers the whole window with the star image, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, palette::black);
    setPalette(pal);
    resize(px(11895), px(6180));

    label2_ = new QLabel(QStringLiteral("............. OMEDETOU ............."), this);
    label2_->setFont(designFont(Face::SansSerif, 24, {.bold = true}));
    setTextColor(label2_, palette::highlightText);
    label2_->setAlignment(Qt::AlignCenter);
    label2_->adjustSize();
    label2_->move(twipsPoint(3240, 1560));

    label1_ = new QLabel(QStringLiteral("Salir"), this);
    label1_->setFont(
        designFont(Face::SansSerif, 18, {.bold = true, .italic = true, .underline = true}));
    setTextColor(label1_, palette::orange);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setGeometry(twipsRect(9840, 4560, 1215, 495));
    label1_->setCursor(Qt::PointingHandCursor);
    label1_->installEventFilter(this);

    animationTimer_ = new QTimer(this);
    animationTimer_->setInterval(kFrameIntervalMs);
    connect(animationTimer_, &QTimer::timeout, this, &Omedetou::animateFrame);
}

void Omedetou::Show() {
    QScreen* target = parentWidget() ? parentWidget()->screen() : screen();
    if (target)
        setGeometry(target->geometry());
    showFullScreen();
    // The stars are placed once, on the window's full-screen size; later showings go on with
    // every star where it was.
    stars_.seed(*this);
    raise();
    activateWindow();
}

void Omedetou::animateFrame() {
    if (!stars_.isSeeded())
        return;
    if (image_.devicePixelRatio() != devicePixelRatio())
        clearImage(); // moved to a screen of another pixel density
    if (image_.isNull())
        return;
    imagePixels_ = reinterpret_cast<QRgb*>(image_.bits());
    imageStride_ = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (int i = 0; i < kPassesPerFrame; ++i)
        stars_.pass(*this);
    updateDirtySquares();
}

void Omedetou::updateDirtySquares() {
    // Each run of written squares in a row of squares becomes one rectangle. The runs come out
    // sorted top to bottom and left to right, the rectangles of a row share their top and
    // height, and no two touch side by side, as QRegion::setRects needs.
    std::vector<QRect> runs;
    for (int row = 0; row < squareRows_; ++row) {
        int column = 0;
        while (column < squareColumns_) {
            if (!dirtySquares_[row * squareColumns_ + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < squareColumns_ && dirtySquares_[row * squareColumns_ + column])
                dirtySquares_[row * squareColumns_ + column++] = false;
            runs.emplace_back(first * kSquarePixels, row * kSquarePixels,
                              (column - first) * kSquarePixels, kSquarePixels);
        }
    }
    if (runs.empty())
        return;
    QRegion region;
    region.setRects(runs.data(), int(runs.size()));
    update(region);
}

int Omedetou::widthTwips() const {
    return width() * kTwipsPerPixel;
}

int Omedetou::heightTwips() const {
    return height() * kTwipsPerPixel;
}

void Omedetou::erasePoint(float x, float y) {
    setPixel(x, y, kErased);
}

void Omedetou::paintPoint(float x, float y, int level) {
    setPixel(x, y, qRgb(level, level, level));
}

void Omedetou::setPixel(float x, float y, QRgb color) {
    // Each point is one device pixel, the one that holds the point's place. The pixels are
    // written straight into the image's rows: thousands of points a frame are too many for a
    // painter call each.
    const int column = int(std::floor(x * imageScale_ / kTwipsPerPixel));
    const int row = int(std::floor(y * imageScale_ / kTwipsPerPixel));
    if (column < 0 || row < 0 || column >= imageSize_.width() || row >= imageSize_.height())
        return; // a star on the bottom edge, or outside a window that shrank
    imagePixels_[qsizetype(row) * imageStride_ + column] = color;
    // On a screen with a fractional pixel ratio the last device pixel may reach past the last
    // square.
    const int squareColumn = std::min(int(x) / kSquareTwips, squareColumns_ - 1);
    const int squareRow = std::min(int(y) / kSquareTwips, squareRows_ - 1);
    dirtySquares_[std::size_t(squareRow) * std::size_t(squareColumns_) +
                  std::size_t(squareColumn)] = true;
}

void Omedetou::clearImage() {
    imageScale_ = devicePixelRatio();
    imageSize_ = (QSizeF(size()) * imageScale_).toSize();
    if (image_.size() != imageSize_ || image_.devicePixelRatio() != imageScale_) {
        image_ = QImage(imageSize_, QImage::Format_RGB32);
        image_.setDevicePixelRatio(imageScale_);
    }
    image_.fill(palette::black);
    // The repaint squares cover the window, the last ones of a row or column cut by its edge.
    squareColumns_ = (width() + kSquarePixels - 1) / kSquarePixels;
    squareRows_ = (height() + kSquarePixels - 1) / kSquarePixels;
    dirtySquares_.assign(std::size_t(squareColumns_) * std::size_t(squareRows_), false);
}

bool Omedetou::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label1_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            label1_->rect().contains(mouse->position().toPoint()))
            hide();
    }
    return QWidget::eventFilter(watched, event);
}

void Omedetou::paintEvent(QPaintEvent* event) {
    // The image holds one pixel per device pixel, so each rectangle is copied unscaled.
    QPainter painter(this);
    for (const QRect& area : event->region()) {
        const QRect source = QRectF(area.x() * imageScale_, area.y() * imageScale_,
                                    area.width() * imageScale_, area.height() * imageScale_)
                                 .toAlignedRect();
        painter.drawImage(QPointF(source.topLeft()) / imageScale_, image_, source);
    }
}

void Omedetou::resizeEvent(QResizeEvent* event) {
    clearImage();
    QWidget::resizeEvent(event);
}

void Omedetou::showEvent(QShowEvent* event) {
    // Nothing painted before the window was hidden comes back.
    clearImage();
    animationTimer_->start();
    QWidget::showEvent(event);
}

void Omedetou::hideEvent(QHideEvent* event) {
    animationTimer_->stop();
    QWidget::hideEvent(event);
}

} // namespace deved
