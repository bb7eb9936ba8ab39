/*
 * Builds the draw view on a mark-sheet window: one column of cells, a bonus number in large
 * digits, and captions. open fills the column and the bonus display from the draw texts, then
 * brings the window to the front. The queries only read the column's panel, so they reflect the
 * last draw passed to open.
 */
#include "ui/marksheet/DrawSheetWindow.h"

#include "model/TicketLayout.h"
#include "ui/kit/DesignControls.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"
#include "ui/kit/WindowActivation.h"
#include "ui/marksheet/MarkSheetGeometry.h"
#include "ui/marksheet/MarkSheetPanel.h"

#include <QLabel>

#include <span>

namespace deved {

namespace {

// In twips; the frame, caption and cells of the column are all placed from this point.
const QPoint kGridOrigin(720, 1200);
constexpr int kRecessMargin = 6; // pixels of recess floor around the bonus display

} // namespace

DrawSheetWindow::DrawSheetWindow(QWidget* parent)
    : MarkSheetWindow(QStringLiteral("Atari Bango"), 3285, 6345, parent),
      column_(this, kGridOrigin, 0) {
    setObjectName(QStringLiteral("Form4"));
    // The plate is sunk under the column's frame, so the cells sit in a recess.
    plate().addRecess(twipsRect(marksheet::frameRect(kGridOrigin)));
    column_.panel()->setRowLabelsVisible(true);

    auto* title = new QLabel(QStringLiteral("Atari Bango"), this);
    title->setObjectName(designName("Label8", 0));
    title->setGeometry(twipsRect(480, 270, 1575, 375));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(boldFont(Face::SansSerif, 12));
    setTextColor(title, palette::cyan);

    bonusDisplay_ = new QLabel(QStringLiteral("0"), this);
    bonusDisplay_->setObjectName(QStringLiteral("Label2"));
    bonusDisplay_->setTextFormat(Qt::PlainText); // the user's text, never read as markup
    bonusDisplay_->setGeometry(twipsRect(2280, 3000, 735, 495));
    bonusDisplay_->setAlignment(Qt::AlignCenter);
    bonusDisplay_->setFont(boldFont(Face::SansSerif, 24));
    setTextColor(bonusDisplay_, palette::green);
    // The geometry is already in pixels, so the recess extends 6 pixels past the display on every
    // side.
    plate().addRecess(bonusDisplay_->geometry().adjusted(-kRecessMargin, -kRecessMargin,
                                                         kRecessMargin, kRecessMargin));

    // The plate above the bonus display, between the column's frame and the window's edge,
    // says what the number is.
    auto* bonusCaption = new QLabel(tr("Complementario"), this);
    bonusCaption->setObjectName(QStringLiteral("bonusCaption"));
    bonusCaption->setGeometry(twipsRect(2077, 2610, 1140, 255));
    bonusCaption->setAlignment(Qt::AlignCenter);
    bonusCaption->setFont(designFont(Face::SansSerif, 7.5));
    setTextColor(bonusCaption, palette::black);
    bonusDisplay_->setAccessibleName(tr("Número complementario"));

    FlatButton* closeButton = makeCloseButton(QRect(2565, 240, 255, 240), palette::lightBlue);
    // Hiding keeps the window and its last draw, ready for the next open.
    connect(closeButton, &FlatButton::clicked, this, &QWidget::hide);
}

void DrawSheetWindow::open(const std::array<QString, kDrawFields>& draw) {
    // The bonus is shown apart and never marked.
    column_.showNumbers(std::span<const QString, kMainDrawFields>(draw.data(), kMainDrawFields));
    // Shown exactly as typed, even when it is not a readable number.
    bonusDisplay_->setText(draw[kDrawFields - 1]);
    showInFront(this);
}

bool DrawSheetWindow::isMarked(int number) const {
    return column_.panel()->isMarked(number);
}

bool DrawSheetWindow::rowLabelsVisible() const {
    return column_.panel()->rowLabelsVisible();
}

} // namespace deved
