#pragma once

#include <QPoint>
#include <QRect>
#include <QtMath>

namespace deved {

// Window layouts are designed in twips; 15 twips make one device-independent pixel, and Qt
// scales those pixels on HiDPI screens.
inline constexpr int kTwipsPerPixel = 15;

inline int px(double twips) {
    return qRound(twips / kTwipsPerPixel);
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

inline QRect twipsRect(const QRect& twips) {
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

inline QPoint twipsPoint(int x, int y) {
    return QPoint(px(x), px(y));
}

} // namespace deved
