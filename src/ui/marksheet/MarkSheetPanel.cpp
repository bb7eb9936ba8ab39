#include "ui/marksheet/MarkSheetPanel.h"

#include "ui/kit/VbStyle.h"

#include <QPainter>

namespace deved {

using namespace marksheet;

MarkSheetPanel::MarkSheetPanel(QWidget* parent, QPoint gridOrigin)
    : QWidget(parent), origin_(gridOrigin) {
    markColor_.fill(palette::systemDark);
    setGeometry(twipsRect(panelRect(origin_)));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(designFont(Face::Serif, 8.25, {.bold = true}));
}

void MarkSheetPanel::setMarked(int number, bool marked) {
    if (marked_.at(number) == marked)
        return;
    marked_.at(number) = marked;
    update(cellRect(number));
}

void MarkSheetPanel::clearMarks() {
    marked_.fill(false);
    update();
}

void MarkSheetPanel::setMarkColor(int number, const QColor& color) {
    markColor_.at(number) = color;
    update(cellRect(number));
}

void MarkSheetPanel::setRowLabelsVisible(bool visible) {
    if (visible == rowLabelsVisible_)
        return;
    rowLabelsVisible_ = visible;
    update();
}

QRect MarkSheetPanel::cellRect(int number) const {
    return toLocalPixels(marksheet::cellRect(origin_, number));
}

QRect MarkSheetPanel::toLocalPixels(const QRect& twips) const {
    return twipsRect(twips).translated(-pos());
}

void MarkSheetPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette::greyC0);

    for (int number = 1; number <= kNumbers; ++number) {
        const QRect cell = cellRect(number);
        if (marked_[number])
            painter.fillRect(cell, markColor_[number]);
        // The outline stays in the window-text colour in both states, 1 pixel inside the cell.
        painter.setPen(palette::systemDark);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }

    if (rowLabelsVisible_) {
        for (int row = 0; row < kRows; ++row)
            paintRowLabel(painter, row);
    }
}

// A row label is a grey strip over the middle of its row's cells. Its numbers are placed one by
// one over the middle of their own cells, so that they line up with the cells whatever the
// width of the font's digits and spaces.
void MarkSheetPanel::paintRowLabel(QPainter& painter, int row) const {
    const QRect strip = toLocalPixels(rowLabelRect(origin_, row));
    painter.fillRect(strip, palette::greyC0);
    painter.setPen(palette::grey40);

    const QStringList numbers = rowLabelText(row).split(u' ', Qt::SkipEmptyParts);
    for (int subColumn = 0; subColumn < numbers.size(); ++subColumn) {
        const QRectF cell = cellRect(row + 1 + kRows * subColumn);
        const qreal width = qreal(kSubColumnStep) / kTwipsPerPixel;
        const QRectF place(cell.center().x() - width / 2, strip.top(), width, strip.height());
        painter.drawText(place, Qt::AlignCenter | Qt::TextSingleLine, numbers[subColumn]);
    }
}

} // namespace deved
