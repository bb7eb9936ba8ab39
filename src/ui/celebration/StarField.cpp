#include "ui/celebration/StarField.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

namespace deved {

RandomSource clockSeededRandom() {
    return [engine = std::mt19937{}, seeded = false]() mutable {
        if (!seeded) {
            const auto now = std::chrono::system_clock::now().time_since_epoch().count();
            engine.seed(static_cast<std::mt19937::result_type>(now));
            seeded = true;
        }
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    };
}

StarField::StarField(RandomSource random) : random_(std::move(random)) {}

float StarField::draw() {
    // A draw just below 1 may round up to 1 in single precision; keep it below, so that a
    // column or row drawn from it stays inside the surface.
    constexpr float belowOne = 1.0f - std::numeric_limits<float>::epsilon() / 2;
    return std::min(static_cast<float>(random_()), belowOne);
}

void StarField::seed(const Canvas& canvas) {
    if (seeded_)
        return;
    seeded_ = true;
    starCount_ = kStarCount;
    for (int i = 1; i <= starCount_; ++i) {
        Star& star = stars_[i];
        star.x = std::floor(draw() * static_cast<float>(canvas.widthTwips()));
        star.y = std::floor(draw() * static_cast<float>(canvas.heightTwips()));
        star.speed = 10.0f + draw() * 20.0f;
    }
}

void StarField::pass(Canvas& canvas) {
    for (int i = 1; i <= starCount_; ++i) {
        Star& star = stars_[i];
        float previousX = star.x;
        float previousY = star.y;
        star.y += star.speed;
        // A star exactly on the bottom edge is still painted there; it wraps one pass later.
        if (star.y > static_cast<float>(canvas.heightTwips())) {
            star.y = 0;
            star.speed = 5.0f + draw() * 30.0f;
            star.x = std::floor(draw() * static_cast<float>(canvas.widthTwips()));
            // The erase goes to the top left corner, so the star's last point near the bottom
            // edge stays on the screen.
            previousX = 0;
            previousY = 0;
        }
        canvas.erasePoint(previousX, previousY);
        canvas.paintPoint(star.x, star.y, greyLevel(star.speed));
    }
}

int StarField::greyLevel(float speed) {
    const float level = 8.0f * (speed - 10.0f) + 60.0f;
    // nearbyint rounds in the default rounding mode: to the nearest, halves to the even one.
    return std::min(255, static_cast<int>(std::nearbyint(level)));
}

} // namespace deved
