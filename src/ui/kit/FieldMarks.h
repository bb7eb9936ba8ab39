#pragma once

#include <QColor>
#include <QObject>
#include <QString>

class QLineEdit;

namespace deved {

// Marks drawn on a text box over what it shows, without taking any of the design's room:
//
// - a mistyped entry: a notch in the box's top-right corner and a wavy line along its bottom,
//   the way spelling mistakes are marked;
// - the draw's bonus number on the ticket, after a check: a ring around the number.
//
// Each mark is a shape of its own, so neither leans on its colour, and neither looks like the
// red and green match bars. The marks own the box's tooltip and accessible description: they
// say what the marks mean, and the box's own tooltip (setOwnToolTip) while there are none.
//
// The marks are painted in the box's own paint event, after the box, so that they add no
// widget (and nothing for a screen reader to stop at) inside it.
class FieldMarks : public QObject {
    Q_OBJECT
public:
    static const QColor kProblemColour;
    static const QColor kBonusColour;

    // The marks of `box`, made the first time they are asked for and kept by the box.
    static FieldMarks* of(QLineEdit* box);

    // What is wrong with the box's text, one message a line; empty when nothing is.
    void setProblem(const QString& message);
    QString problem() const { return problem_; }

    // Whether the box holds the bonus number of the last check.
    void setBonus(bool bonus);
    bool marksBonus() const { return bonus_; }

    // The tooltip the box shows while it has no marks.
    void setOwnToolTip(const QString& toolTip);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FieldMarks(QLineEdit* box);

    void paintMarks();
    void describe();

    QLineEdit* box_;
    QString problem_;
    bool bonus_ = false;
    QString ownToolTip_;
};

} // namespace deved
