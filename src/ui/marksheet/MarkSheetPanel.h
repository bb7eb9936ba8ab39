#pragma once

#include "ui/marksheet/MarkSheetGeometry.h"

#include <QColor>
#include <QWidget>

#include <array>

namespace deved {

// The grey panel of one mark-sheet column with its 43 mark cells painted on it and, in front of
// the cells, the ten row labels that print the numbers of each row.
//
// An unmarked cell is a 1-pixel outline through which the grey shows; a marked cell is filled
// with its mark colour. The panel is a label of the design: a press on it (and so on any cell)
// stays on the panel and never drags the window.
class MarkSheetPanel : public QWidget {
    Q_OBJECT
public:
    // `gridOrigin` is the column's grid origin in the parent's twips.
    MarkSheetPanel(QWidget* parent, QPoint gridOrigin);

    bool isMarked(int number) const { return marked_.at(number); }
    void setMarked(int number, bool marked);
    void clearMarks();

    QColor markColor(int number) const { return markColor_.at(number); }
    void setMarkColor(int number, const QColor& color);

    bool rowLabelsVisible() const { return rowLabelsVisible_; }
    void setRowLabelsVisible(bool visible);

    // The cell of `number` in this panel's own pixels.
    QRect cellRect(int number) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintRowLabel(QPainter& painter, int row) const;
    QRect toLocalPixels(const QRect& twips) const;

    QPoint origin_;                                      // grid origin, twips in the parent
    std::array<bool, marksheet::kNumbers + 1> marked_{}; // by number; element 0 unused
    std::array<QColor, marksheet::kNumbers + 1> markColor_;
    bool rowLabelsVisible_ = false;
};

} // namespace deved
