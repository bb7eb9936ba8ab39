#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QString>

class QPainter;

// Shapes that several of the program's drawn pictures share.
namespace deved::artwork {

enum class Shadow { None, Soft };

// A glossy lottery ball lit from the upper left, with its number on a white disc. The number's
// size follows the radius unless `numberPixels` gives it.
void paintLotteryBall(QPainter& painter, QPointF centre, qreal radius, const QColor& colour,
                      const QString& number, Shadow shadow = Shadow::None, int numberPixels = 0);
// The same in two steps, the ball with its white disc and then the number with the gloss over
// it, so that the part that needs a font can be drawn apart (on another thread, or later). Balls
// that do not overlap may take the first step all before the second.
void paintLotteryBallBody(QPainter& painter, QPointF centre, qreal radius, const QColor& colour,
                          Shadow shadow = Shadow::None);
void paintLotteryBallNumber(QPainter& painter, QPointF centre, qreal radius, const QString& number,
                            int numberPixels = 0);

// Faint diagonal lines every `step` pixels across `area`, like the texture of printed paper or
// brushed board. Drawn without antialiasing: the lines are too faint to show the difference,
// and antialiasing would make them the slowest part of a picture.
void paintDiagonalStripes(QPainter& painter, const QRect& area, const QColor& colour, int step);

} // namespace deved::artwork
