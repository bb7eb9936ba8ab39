#pragma once

#include <QColor>
#include <QWidget>

namespace deved {

// A straight line between two points given in twips, drawn in a settable colour: the ticket
// frame, tick lines and connectors. It takes no mouse input.
//
// A level or upright line of odd width fills its rectangle exactly, so at one device pixel per
// pixel it paints as an opaque rectangle: nothing beneath it is repainted when its colour
// changes.
class LineShape : public QWidget {
    Q_OBJECT
public:
    LineShape(QWidget* parent, QPoint fromTwips, QPoint toTwips, int widthPixels,
              const QColor& color);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool paintsWholeRect() const;
    void updateOpaque();

    QPoint from_; // in this widget's coordinates
    QPoint to_;
    int width_;
    bool fillsRect_; // the stroke covers exactly this widget's rectangle
    QColor color_;
};

} // namespace deved
