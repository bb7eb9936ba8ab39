#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

namespace deved {

// A rectangle that is either filled with a colour or only outlined: the coloured bars, frames
// and panels of the windows. It takes no mouse input, so a press on it reaches
// whatever lies beneath (a box that holds other widgets must take it again for them to get any).
class ShapeBox : public QWidget {
    Q_OBJECT
public:
    explicit ShapeBox(QWidget* parent, const QColor& fill = Qt::black, bool filled = true);

    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor& color);

    // A border of `width` device-independent pixels drawn inside the rectangle; 0 for none.
    void setBorder(const QColor& color, int width);

    // A black check mark in the middle, over the fill: a bar that means a hit says so by its
    // shape too, not by its colour alone, which one man in twelve does not tell from red.
    void setCheckMark(bool shown);
    bool showsCheckMark() const { return checkMark_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateOpaque();
    void paintCheckMark(QPainter& painter) const;

    QColor fill_;
    QColor border_ = Qt::black;
    int borderWidth_ = 0;
    bool filled_ = true;
    bool checkMark_ = false;
};

} // namespace deved
