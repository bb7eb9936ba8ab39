#pragma once

#include "check/StarField.h"

#include <QImage>
#include <QWidget>

#include <vector>

class QLabel;
class QTimer;

namespace deved {

// The celebration screen: a borderless full-screen window with a congratulation caption, an
// orange "Salir" link that hides it, and 325 grey stars falling over a black background. The
// stars are placed at the first showing and then move on a timer while the window is visible;
// hiding the window stops them where they are and showing it again goes on from there.
class Omedetou : public QWidget, private StarField::Canvas {
    Q_OBJECT
public:
    explicit Omedetou(QWidget* parent = nullptr);
    // As above, with the star field drawing from `random` instead of a clock-seeded generator.
    Omedetou(QWidget* parent, RandomSource random);

    // Shows the window full screen and active; the first call also places the stars.
    // Returns at once.
    void Show();

    QLabel* Label1() const { return label1_; } // "Salir": a click hides the window
    QLabel* Label2() const { return label2_; } // the caption
    QTimer* animationTimer() const { return animationTimer_; }
    const StarField& stars() const { return stars_; }

    // One frame of the animation: ten passes of the star field, then a repaint of what changed.
    void animateFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The star field's canvas: twips map to the off-screen image, one device pixel per point.
    int widthTwips() const override;
    int heightTwips() const override;
    void erasePoint(float x, float y) override;
    void paintPoint(float x, float y, int level) override;
    void setPixel(float x, float y, QRgb color);

    // Makes the off-screen image as large as the window in device pixels and black.
    void clearImage();
    // Asks for a repaint of the squares written into since the last frame.
    void updateDirtySquares();

    StarField stars_;
    QImage image_; // what the stars painted; the paint event shows it
    // The image's rows as the points of a frame are written into them.
    QRgb* imagePixels_ = nullptr;
    qsizetype imageStride_ = 0; // pixels from one row to the next
    QSize imageSize_;           // device pixels
    qreal imageScale_ = 1;      // device pixels per logical pixel
    // The squares of the window that points were written into since the last repaint, one
    // flag per square, row by row. Repainting only those keeps a frame's copy small: a frame
    // touches a few hundred short strips scattered over the whole screen.
    std::vector<bool> dirtySquares_;
    int squareColumns_ = 0;
    int squareRows_ = 0;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QTimer* animationTimer_ = nullptr;
};

} // namespace deved
