#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

#include <utility>
#include <vector>

namespace deved {

// A label of plain text that goes back and forth between a few looks: the hit counts and the
// line letters, which change colour at every step of the prize highlight. Until it is given a
// background picture it is an ordinary see-through label; with one, it is opaque and draws
// each look (its text in a colour over that picture) once, then only copies it, which spares
// laying out and drawing the text, and filling the background, at every step. A label with a
// frame, margin, indent, wrapping or rich text, or shown at another pixel ratio than its
// picture's, paints its text over the picture each time.
class BlinkingLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Sets the colour of the text, as deved::setTextColor does; the palette of each colour is
    // built once.
    void setTextColor(const QColor& color);

    // What lies beneath the label, at the device pixel ratio it is shown at.
    void setBackgroundPicture(const QPixmap& picture);
    const QPixmap& backgroundPicture() const { return background_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Look {
        QString text;
        QColor color;
        Qt::Alignment alignment;
        QPixmap picture;
    };
    static constexpr std::size_t kMaxLooks = 8; // a count's texts in the blink's colours

    bool drawsLooks() const;
    const QPixmap& currentLook();

    QPixmap background_;
    std::vector<Look> looks_;
    std::vector<std::pair<QColor, QPalette>> palettes_; // by text colour
};

} // namespace deved
