#include "ui/celebration/Omedetou.h"

#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"
#include "ui/kit/WindowActivation.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace deved {

namespace {

// About sixty frames a second; each frame runs ten passes of the star field.
constexpr int kFrameIntervalMs = 16;
constexpr int kPassesPerFrame = 10;
// How many of a repaint's rectangles one copy of the star image covers; see paintEvent.
constexpr int kRectanglesPerCopy = 48;
// Where the caption and "Salir" go, unless the screen is too small for them there.
const QPoint kCaptionPlace = twipsPoint(3240, 1560);
const QPoint kSalirPlace = twipsPoint(9840, 4560);

// `place` moved up and left just enough for `label` to lie within `area`.
QPoint keptInside(const QPoint& place, const QLabel* label, const QRect& area) {
    return QPoint(std::max(0, std::min(place.x(), area.width() - label->width())),
                  std::max(0, std::min(place.y(), area.height() - label->height())));
}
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
    label2_->move(kCaptionPlace);

    label1_ = new QLabel(QStringLiteral("Salir"), this);
    label1_->setFont(
        designFont(Face::SansSerif, 18, {.bold = true, .italic = true, .underline = true}));
    setTextColor(label1_, palette::orange);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setGeometry(QRect(kSalirPlace, QSize(px(1215), px(495))));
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

void Omedetou::animateFrame() {
    if (!stars_.isSeeded())
        return;
    if ((QSizeF(size()) * devicePixelRatio()).toSize().isEmpty())
        return;
    // A frame asked for while the window is hidden (the timer stops on hiding) moves the stars
    // and paints nothing: the next showing starts from black.
    if (isVisible() && (image_.isNull() || image_.devicePixelRatio() != devicePixelRatio()))
        clearImage(); // shown again, or moved to a screen of another pixel density
    imagePixels_ = image_.isNull() ? nullptr : image_.bits();
    imageStride_ = image_.bytesPerLine();
    for (int i = 0; i < kPassesPerFrame; ++i)
        stars_.pass(*this);
    updateChangedPixels();
}

void Omedetou::updateChangedPixels() {
    if (frameWrites_.empty())
        return;
    // Note each pixel's final grey, wind the image back to the frame's start (the earliest
    // write of a pixel is undone last), then replay: a pixel whose start differs from its end
    // changed, and is counted once since the replay makes the two equal.
    for (Write& write : frameWrites_)
        write.after = imagePixels_[write.offset];
    for (auto write = frameWrites_.rbegin(); write != frameWrites_.rend(); ++write)
        imagePixels_[write->offset] = write->before;
    // The changed logical pixels as row * 2^32 + column, which sorts them top to bottom and
    // left to right.
    std::vector<std::uint64_t> changed;
    const auto add = [&changed](int column, int row) {
        changed.push_back(std::uint64_t(row) << 32 | std::uint32_t(column));
    };
    for (const Write& write : frameWrites_) {
        uchar& pixel = imagePixels_[write.offset];
        if (pixel == write.after)
            continue;
        pixel = write.after;
        const int column = int(write.offset % imageStride_);
        const int row = int(write.offset / imageStride_);
        if (imageScale_ == 1) {
            add(column, row);
            continue;
        }
        // The logical pixels the device pixel overlaps: on a screen with a fractional pixel
        // ratio there may be two each way, the last past the window's edge.
        const int left = int(std::floor(column / imageScale_));
        const int right = std::min(int(std::ceil((column + 1) / imageScale_)), width());
        const int top = int(std::floor(row / imageScale_));
        const int bottom = std::min(int(std::ceil((row + 1) / imageScale_)), height());
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                add(x, y);
    }
    frameWrites_.clear();
    if (changed.empty())
        return;
    // One rectangle per run of pixels side by side in a row: each row is a band of
    // QRegion::setRects.
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    std::vector<QRect> runs;
    runs.reserve(changed.size());
    for (const std::uint64_t key : changed) {
        const QPoint pixel(int(key & 0xffffffffu), int(key >> 32));
        if (!runs.empty() && runs.back().y() == pixel.y() && runs.back().right() + 1 == pixel.x())
            runs.back().setRight(pixel.x());
        else
            runs.emplace_back(pixel, QSize(1, 1));
    }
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
    setPixel(x, y, 0);
}

void Omedetou::paintPoint(float x, float y, int level) {
    setPixel(x, y, uchar(level));
}

void Omedetou::setPixel(float x, float y, uchar level) {
    if (!imagePixels_)
        return; // hidden
    // Each point is one device pixel, the one that holds the point's place. The pixels are
    // written straight into the image's rows: thousands of points a frame are too many for a
    // painter call each.
    const double column = x * imageScale_ / kTwipsPerPixel;
    const double row = y * imageScale_ / kTwipsPerPixel;
    // Compared before rounding, so that the truncations below round down and stay in range.
    if (!(column >= 0 && row >= 0 && column < imageSize_.width() && row < imageSize_.height()))
        return; // a star on the bottom edge, or outside a window that shrank
    const qsizetype offset = qsizetype(row) * imageStride_ + qsizetype(column);
    frameWrites_.push_back({offset, imagePixels_[offset], level});
    imagePixels_[offset] = level;
}

void Omedetou::clearImage() {
    imageScale_ = devicePixelRatio();
    imageSize_ = (QSizeF(size()) * imageScale_).toSize();
    if (image_.size() != imageSize_ || image_.devicePixelRatio() != imageScale_) {
        image_ = QImage(imageSize_, QImage::Format_Grayscale8);
        image_.setDevicePixelRatio(imageScale_);
    }
    image_.fill(palette::black);
    frameWrites_.clear();
}

void Omedetou::releaseImage() {
    image_ = QImage();
    imagePixels_ = nullptr;
    imageSize_ = QSize();
    frameWrites_ = {};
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
    QPainter painter(this);
    if (image_.isNull()) {
        // Hidden (a grab, say): the next showing starts from black.
        for (const QRect& area : event->region())
            painter.fillRect(area, palette::black);
        return;
    }
    // A frame changes a few hundred pixels scattered over the window. A painter call costs
    // far more than a pixel, so the image is copied in a few rectangles, each the bounding
    // rectangle of a run of kRectanglesPerCopy of the region's rectangles, which the painter
    // cuts back to the region. The runs are kept short because the painter hands a copy that
    // cuts into many pieces to other threads, and waking them costs more than the copy.
    const QRegion& region = event->region();
    for (auto next = region.begin(); next != region.end();) {
        QRect area;
        for (int n = 0; n < kRectanglesPerCopy && next != region.end(); ++n, ++next)
            area |= *next;
        // The image holds one pixel per device pixel, so it is copied unscaled.
        const QRect source = QRectF(area.x() * imageScale_, area.y() * imageScale_,
                                    area.width() * imageScale_, area.height() * imageScale_)
                                 .toAlignedRect();
        painter.drawImage(QPointF(source.topLeft()) / imageScale_, image_, source);
    }
}

void Omedetou::resizeEvent(QResizeEvent* event) {
    if (isVisible())
        clearImage(); // a hidden window gets its image when shown
    // On a small screen (or a large text scale) "Salir" would fall off the window, and with it
    // the way out.
    label2_->move(keptInside(kCaptionPlace, label2_, rect()));
    label1_->move(keptInside(kSalirPlace, label1_, rect()));
    QWidget::resizeEvent(event);
}

void Omedetou::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        hide(); // as "Salir" does
    else
        QWidget::keyPressEvent(event);
}

void Omedetou::showEvent(QShowEvent* event) {
    // Nothing painted before the window was hidden comes back.
    clearImage();
    animationTimer_->start();
    QWidget::showEvent(event);
}

void Omedetou::hideEvent(QHideEvent* event) {
    handBackActivation(this, event);
    animationTimer_->stop();
    releaseImage();
    QWidget::hideEvent(event);
}

} // namespace deved
