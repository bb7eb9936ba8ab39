#pragma once

#include "ui/celebration/StarField.h"

#include <QImage>
#include <QWidget>

#include <vector>

class QLabel;
class QTimer;

namespace deved {

// The celebration screen: a borderless full-screen window with a congratulation caption, an
// orange "Salir" link that hides it (so does Esc), and 325 grey stars falling over a black
// background. The stars are placed at the first showing and then move on a timer while the
// window is visible; hiding the window stops them where they are and showing it again goes on
// from there.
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
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The star field's canvas: twips map to the off-screen image, one device pixel per point.
    int widthTwips() const override;
    int heightTwips() const override;
    void erasePoint(float x, float y) override;
    void paintPoint(float x, float y, int level) override;
    void setPixel(float x, float y, uchar level);

    // Makes the off-screen image as large as the window in device pixels and black.
    void clearImage();
    // Gives back the image's memory; the next showing starts from black anyway.
    void releaseImage();
    // Asks for a repaint of the pixels whose colour the last frame changed.
    void updateChangedPixels();

    StarField stars_;
    // What the stars painted, grey on black, one byte per device pixel; the paint event shows
    // it. It exists only while the window is shown.
    QImage image_;
    uchar* imagePixels_ = nullptr; // the image's rows as a frame writes points into them
    qsizetype imageStride_ = 0;    // bytes from one row to the next
    QSize imageSize_;              // device pixels
    qreal imageScale_ = 1;         // device pixels per logical pixel
    // Every write of the current frame, in order: where, and the grey it replaced. A frame
    // moves each star a few pixels down a column, painting and erasing on the way, but leaves
    // only about two pixels per star changed; the log finds those, so that only they are
    // repainted.
    struct Write {
        qsizetype offset; // into the image's bytes
        uchar before;
        uchar after;
    };
    std::vector<Write> frameWrites_;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QTimer* animationTimer_ = nullptr;
};

} // namespace deved
