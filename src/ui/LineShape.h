#pragma once

#include <QColor>
#include <QWidget>

namespace deved {

// A straight line between two points given in twips, drawn in a settable colour: the ticket
// frame, tick lines and connectors. It takes no mouse input.
class LineShape : public QWidget {
    Q_OBJECT
public:
    LineShape(QWidget* parent, QPoint fromTwips, QPoint toTwips, int widthPixels,
              const QColor& color);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_; // in this widget's coordinates
    QPoint to_;
    int width_;
    QColor color_;
};

} // namespace deved
