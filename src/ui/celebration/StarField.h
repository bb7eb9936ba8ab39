#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace deved {

// A source of uniform random numbers in [0, 1).
using RandomSource = std::function<double()>;

// A uniform source in [0, 1) that seeds itself from the clock at its first draw, so a star
// field that is never shown never looks at the clock.
RandomSource clockSeededRandom();

// One star of the celebration: its place in twips from the top left corner and how many
// twips it falls per pass, all in single precision.
struct Star {
    float x = 0;
    float y = 0;
    float speed = 0;
};

// The falling stars of the celebration screen, without any widget. The field places its stars
// once, then each pass moves every star down by its speed, erases the star's previous point and
// paints the new one in a grey that is brighter the faster the star falls. A star that falls
// past the bottom edge starts again at the top with a new speed and a new column.
class StarField {
public:
    // The surface the stars are painted on. Sizes are read at each use, so the field follows
    // the surface when it is resized.
    class Canvas {
    public:
        virtual ~Canvas() = default;
        virtual int widthTwips() const = 0;
        virtual int heightTwips() const = 0;
        // Paints the point at (x, y) in twips pure black.
        virtual void erasePoint(float x, float y) = 0;
        // Paints the point at (x, y) in twips in the grey whose red, green and blue are `level`.
        virtual void paintPoint(float x, float y, int level) = 0;
    };

    static constexpr int kCapacity = 1001; // records 0..1000; record 0 is never used
    static constexpr std::int16_t kStarCount = 325;

    explicit StarField(RandomSource random);

    // Places stars 1..starCount() at random on the canvas, drawing x, y and speed in that order
    // for each star. Nothing is painted. Only the first call does anything.
    void seed(const Canvas& canvas);
    bool isSeeded() const { return seeded_; }

    // One animation pass over stars 1..starCount() in order.
    void pass(Canvas& canvas);

    // The grey level of a star falling at `speed` twips per pass: 8 x (speed - 10) + 60 in single
    // precision, rounded half to even, at most 255.
    static int greyLevel(float speed);

    // The number of stars: 0 until they are placed, then kStarCount.
    int starCount() const { return starCount_; }
    // Every record, 0..1000; stars 1..starCount() are the ones in use.
    const std::array<Star, kCapacity>& stars() const { return stars_; }

private:
    // One draw from the random source, in single precision and strictly below 1.
    float draw();

    RandomSource random_;
    std::int16_t starCount_ = 0; // set when the stars are placed
    std::array<Star, kCapacity> stars_{};
    bool seeded_ = false;
};

} // namespace deved
