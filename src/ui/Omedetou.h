#pragma once

#include "check/StarField.h"
#include "ui/SparseGreyImage.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPainter;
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
    void setPixel(float x, float y, uchar level);

    // Makes the off-screen picture as large as the window in device pixels and black.
    void clearImage();
    // Gives back the picture's memory; the next showing starts from black anyway.
    void releaseImage();
    // Asks for a repaint of the pixels whose colour the last frame changed.
    void updateChangedPixels();
    // Copies the picture's `source` rectangle (device pixels) to the screen, in bands, with the
    // levels of `parts`, the pixels in it that the painter does not cut away.
    void copyParts(QPainter& painter, const QRect& source, const std::vector<QRect>& parts);

    StarField stars_;
    // What the stars painted, grey on black, one level per device pixel; the paint event shows
    // it. It exists only while the window is shown. A frame moves each star a few pixels down a
    // column, painting and erasing on the way, but leaves only about two pixels per star
    // changed; the picture tells which, so that only they are repainted.
    SparseGreyImage image_;
    qreal imageScale_ = 1; // device pixels per logical pixel
    // Where the paint event puts the levels of the part it copies to the screen.
    std::vector<uchar> copyBuffer_;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QTimer* animationTimer_ = nullptr;
};

} // namespace deved
