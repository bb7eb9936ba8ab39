#pragma once

#include "ui/celebration/StarField.h"
#include "ui/celebration/StarPixels.h"

#include <QWidget>

class QLabel;
class QTimer;

namespace deved {

// The celebration screen: a borderless full-screen window with a congratulation caption, an
// orange "Salir" link that hides it (so does Esc), and 325 grey stars falling over a black
// background. The stars are placed at the first showing and then move on a timer while the
// window is visible; hiding the window stops them where they are and showing it again goes on
// from there.
//
// Its two controls keep the design's names as object names: the caption (OMEDETOU between dots)
// is "Label2(0)", the "Salir" link "Label1". The window itself is "OMEDETOU".
class CelebrationWindow : public QWidget, private StarField::Canvas {
    Q_OBJECT
public:
    explicit CelebrationWindow(QWidget* parent = nullptr);
    // As above, with the star field drawing from `random` instead of a clock-seeded generator.
    CelebrationWindow(QWidget* parent, RandomSource random);

    // Shows the window full screen, in front and active; a question still waiting for its answer
    // stays in front of it until it is answered. The first call also places the stars. Returns
    // at once.
    void showFullScreenInFront();

    QTimer* animationTimer() const { return animationTimer_; }
    const StarField& starField() const { return stars_; }

    // One frame of the animation: ten passes of the star field, then a repaint of what changed.
    void animateFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The star field's canvas: twips map to device pixels, one device pixel per point.
    int widthTwips() const override;
    int heightTwips() const override;
    void erasePoint(float x, float y) override;
    void paintPoint(float x, float y, int level) override;
    void setPixel(float x, float y, uchar level);

    // Starts the stars' pixels afresh, all black, on the window's size in device pixels.
    void clearPixels();
    // Gives back the pixels' memory; the next showing starts from black anyway.
    void releasePixels();
    // Asks for a repaint of the pixels whose colour the last frame changed.
    void updateChangedPixels();

    StarField stars_;
    // What the stars painted while the window was shown; the paint event shows it.
    StarPixels pixels_;
    bool painting_ = false;      // whether frames paint: only while shown
    qreal pixelScale_ = 1;       // device pixels per logical pixel
    QLabel* exitLink_ = nullptr; // "Salir"
    QLabel* caption_ = nullptr;
    QTimer* animationTimer_ = nullptr;
};

} // namespace deved
