#pragma once

#include <QPoint>
#include <QSize>

#include <cstdint>
#include <vector>

namespace deved {

// What the celebration's stars have painted, by device pixel: the grey of every pixel they lit
// (every other pixel is black), and which pixels a frame changed.
//
// Only lit pixels are kept: one per star, and the points that wrapping stars leave on the bottom
// edge. A frame's work and memory follow the number of stars, not the size of the screen, where
// a full-screen picture would spread a frame's thousands of writes over megabytes that no
// processor cache holds.
class StarPixels {
public:
    // All pixels black on a surface of `size` device pixels; nothing changed yet.
    void reset(QSize size);
    QSize size() const { return size_; }

    // Paints the pixel at `column`, `row` in `level` (0 is black); outside the surface, nothing.
    // Inline: a frame paints thousands of points, most of them erased again within the frame.
    void paint(int column, int row, std::uint8_t level) {
        const std::uint32_t key = keyOf(column, row);
        if (key == kNoPixel)
            return;
        if (touched_.size() > frameMask_ / 2)
            growFrameSlots(); // room for one more, at most half full
        for (std::size_t i = home(key, frameShift_);; i = (i + 1) & frameMask_) {
            FrameSlot& slot = frameSlots_[i];
            if (slot.frame != frame_) {
                // First touch this frame.
                slot = FrameSlot{key, frame_, litLevel(key), level};
                touched_.push_back(std::uint32_t(i));
                return;
            }
            if (slot.key == key) {
                slot.level = level;
                return;
            }
        }
    }

    // Ends the frame: the pixels whose grey now differs from what it was when the frame began
    // (at the previous call, or the reset), sorted top to bottom and left to right.
    std::vector<QPoint> takeChanged();

    // Between frames: the grey of `pixel`, 0 for black and for pixels outside the surface.
    std::uint8_t level(QPoint pixel) const { return litLevel(keyOf(pixel.x(), pixel.y())); }
    // Between frames: calls visit(pixel, level) for every lit pixel, in no particular order.
    template <typename Visit> void forEachLit(Visit visit) const {
        for (const LitSlot& slot : litSlots_)
            if (slot.key != kNoPixel)
                visit(pixelOf(slot.key), slot.level);
    }
    int litCount() const { return litCount_; }

private:
    // Pixels are numbered row * width + column + 1, so that 0 names none.
    static constexpr std::uint32_t kNoPixel = 0;

    // The lit pixels and their greys, as the last frame left them: an open-addressing table,
    // probed linearly, at most half full, without tombstones.
    struct LitSlot {
        std::uint32_t key = kNoPixel;
        std::uint8_t level = 0;
    };
    // The pixels the current frame painted, each with its grey when the frame began and now. A
    // slot stamped with an earlier frame is free, so a new frame starts without clearing.
    struct FrameSlot {
        std::uint32_t key = kNoPixel;
        std::uint32_t frame = 0;
        std::uint8_t before = 0;
        std::uint8_t level = 0;
    };

    std::uint32_t keyOf(int column, int row) const {
        if (column < 0 || row < 0 || column >= size_.width() || row >= size_.height())
            return kNoPixel;
        return std::uint32_t(row) * std::uint32_t(size_.width()) + std::uint32_t(column) + 1;
    }
    QPoint pixelOf(std::uint32_t key) const;
    // Fibonacci hashing into a table of 2^(32 - shift) slots: neighbouring pixels land far apart.
    static std::size_t home(std::uint32_t key, int shift) {
        return std::size_t(std::uint32_t(key * 2654435769u) >> shift);
    }
    std::uint8_t litLevel(std::uint32_t key) const {
        if (key == kNoPixel || litSlots_.empty())
            return 0;
        const std::size_t mask = litSlots_.size() - 1;
        for (std::size_t i = home(key, litShift_);; i = (i + 1) & mask) {
            if (litSlots_[i].key == key)
                return litSlots_[i].level;
            if (litSlots_[i].key == kNoPixel)
                return 0;
        }
    }
    void setLit(std::uint32_t key, std::uint8_t level);
    void eraseLit(std::uint32_t key);
    void resizeLitSlots(std::size_t capacity);
    void growFrameSlots();

    QSize size_;
    std::vector<LitSlot> litSlots_;
    int litShift_ = 0;
    int litCount_ = 0;
    std::vector<FrameSlot> frameSlots_;
    std::size_t frameMask_ = 0; // slots - 1
    int frameShift_ = 0;
    std::uint32_t frame_ = 1;
    std::vector<std::uint32_t> touched_; // the frame's slots, in the order first painted
};

} // namespace deved
