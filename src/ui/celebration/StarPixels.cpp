#include "ui/celebration/StarPixels.h"

#include <algorithm>
#include <bit>

namespace deved {

namespace {

// Room for the stars and the points they leave on the bottom edge before the table first grows.
constexpr std::size_t kInitialLitSlots = 1024;
// Room for the pixels of a frame: ten passes paint and erase two points per star.
constexpr std::size_t kInitialFrameSlots = 16384;
// Pixel numbers fit in 32 bits.
constexpr int kLargestSide = 65535;

int shiftFor(std::size_t capacity) {
    return 32 - std::countr_zero(capacity);
}

} // namespace

void StarPixels::reset(QSize size) {
    size_ = size.isValid() ? size.boundedTo(QSize(kLargestSide, kLargestSide)) : QSize();
    litSlots_ = {};
    litCount_ = 0;
    frameSlots_ = {};
    frameMask_ = 0;
    touched_ = {};
    frame_ = 1;
    if (size_.isEmpty())
        return; // nothing to paint on: keyOf names no pixel
    resizeLitSlots(kInitialLitSlots);
    frameSlots_.resize(kInitialFrameSlots);
    frameMask_ = kInitialFrameSlots - 1;
    frameShift_ = shiftFor(kInitialFrameSlots);
}

std::vector<QPoint> StarPixels::takeChanged() {
    std::vector<std::uint32_t> changed;
    for (const std::uint32_t index : touched_) {
        const FrameSlot& slot = frameSlots_[index];
        if (slot.level == slot.before)
            continue; // most of them: a point painted and erased again within the frame
        changed.push_back(slot.key);
        if (slot.level == 0)
            eraseLit(slot.key);
        else
            setLit(slot.key, slot.level);
    }
    touched_.clear();
    if (++frame_ == 0) {
        // After 2^32 frames the stamps come round again: free every slot for real.
        std::fill(frameSlots_.begin(), frameSlots_.end(), FrameSlot{});
        frame_ = 1;
    }
    // Pixel numbers grow along a row and then down the rows.
    std::sort(changed.begin(), changed.end());
    std::vector<QPoint> pixels;
    pixels.reserve(changed.size());
    for (const std::uint32_t key : changed)
        pixels.push_back(pixelOf(key));
    return pixels;
}

QPoint StarPixels::pixelOf(std::uint32_t key) const {
    const auto width = std::uint32_t(size_.width());
    return QPoint(int((key - 1) % width), int((key - 1) / width));
}

void StarPixels::setLit(std::uint32_t key, std::uint8_t level) {
    // At most half full, so that probes stay short.
    if (2 * std::size_t(litCount_ + 1) > litSlots_.size())
        resizeLitSlots(2 * litSlots_.size());
    const std::size_t mask = litSlots_.size() - 1;
    std::size_t i = home(key, litShift_);
    while (litSlots_[i].key != kNoPixel && litSlots_[i].key != key)
        i = (i + 1) & mask;
    if (litSlots_[i].key == kNoPixel)
        ++litCount_;
    litSlots_[i] = LitSlot{key, level};
}

void StarPixels::eraseLit(std::uint32_t key) {
    const std::size_t mask = litSlots_.size() - 1;
    std::size_t hole = home(key, litShift_);
    while (litSlots_[hole].key != key) {
        if (litSlots_[hole].key == kNoPixel)
            return; // not lit
        hole = (hole + 1) & mask;
    }
    // Backward-shift deletion: move up every later slot of the probe run that may sit in the
    // hole, so that no run is broken and no tombstones pile up.
    for (std::size_t next = (hole + 1) & mask; litSlots_[next].key != kNoPixel;
         next = (next + 1) & mask) {
        const std::size_t wanted = home(litSlots_[next].key, litShift_);
        // The slot stays unless its home lies cyclically outside (hole, next].
        const bool staysPut =
            hole <= next ? (hole < wanted && wanted <= next) : (hole < wanted || wanted <= next);
        if (staysPut)
            continue;
        litSlots_[hole] = litSlots_[next];
        hole = next;
    }
    litSlots_[hole] = LitSlot{};
    --litCount_;
}

void StarPixels::resizeLitSlots(std::size_t capacity) {
    std::vector<LitSlot> old = std::move(litSlots_);
    litSlots_.assign(capacity, LitSlot{});
    litShift_ = shiftFor(capacity);
    litCount_ = 0;
    for (const LitSlot& slot : old)
        if (slot.key != kNoPixel)
            setLit(slot.key, slot.level);
}

void StarPixels::growFrameSlots() {
    const std::vector<FrameSlot> old = std::move(frameSlots_);
    const std::vector<std::uint32_t> order = std::move(touched_);
    frameSlots_.assign(2 * old.size(), FrameSlot{});
    frameMask_ = frameSlots_.size() - 1;
    frameShift_ = shiftFor(frameSlots_.size());
    touched_.clear();
    for (const std::uint32_t index : order) {
        std::size_t i = home(old[index].key, frameShift_);
        while (frameSlots_[i].frame == frame_)
            i = (i + 1) & frameMask_;
        frameSlots_[i] = old[index];
        touched_.push_back(std::uint32_t(i));
    }
}

} // namespace deved
