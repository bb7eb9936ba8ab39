#include "ui/marksheet/DrawSheetWindow.h"

#include "model/TicketLayout.h"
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

const QPoint kGridOrigin(720, 1200);
constexpr int kRecessMargin = 6; // pixels of recess floor around the bonus display

} // namespace

DrawSheetWindow::DrawSheetWindow(QWidget* parent)
    : MarkSheetWindow(QStringLiteral("Atari Bango"), 3285, 6345, parent),
      column_(this, kGridOrigin) {
    plate().addRecess(twipsRect(marksheet::frameRect(kGridOrigin)));
    column_.panel()->setRowLabelsVisible(true);

    label8_ = new QLabel(QStringLiteral("Atari Bango"), this);
    label8_->setGeometry(twipsRect(480, 270, 1575, 375));
    label8_->setAlignment(Qt::AlignCenter);
    label8_->setFont(boldFont(Face::SansSerif, 12));
    setTextColor(label8_, palette::cyan);

    label2_ = new QLabel(QStringLiteral("0"), this);
    label2_->setTextFormat(Qt::PlainText); // the user's text, never read as markup
    label2_->setGeometry(twipsRect(2280, 3000, 735, 495));
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setFont(boldFont(Face::SansSerif, 24));
    setTextColor(label2_, palette::green);
    plate().addRecess(
        label2_->geometry().adjusted(-kRecessMargin, -kRecessMargin, kRecessMargin, kRecessMargin));

    // The plate above the bonus display, between the column's frame and the window's edge,
    // says what the number is.
    bonusCaption_ = new QLabel(tr("Complementario"), this);
    bonusCaption_->setGeometry(twipsRect(2077, 2610, 1140, 255));
    bonusCaption_->setAlignment(Qt::AlignCenter);
    bonusCaption_->setFont(designFont(Face::SansSerif, 7.5));
    setTextColor(bonusCaption_, palette::black);
    label2_->setAccessibleName(tr("Número complementario"));

    command10_ = makeCloseButton(QRect(2565, 240, 255, 240), palette::lightBlue);
    connect(command10_, &FlatButton::clicked, this, &QWidget::hide);
}

void DrawSheetWindow::open(const std::array<QString, kDrawFields>& draw) {
    // The bonus is shown apart and never marked.
    column_.showNumbers(std::span<const QString, kMainDrawFields>(draw.data(), kMainDrawFields));
    label2_->setText(draw[kDrawFields - 1]);
    showInFront(this);
}

bool DrawSheetWindow::isMarked(int number) const {
    return column_.panel()->isMarked(number);
}

bool DrawSheetWindow::rowLabelsVisible() const {
    return column_.panel()->rowLabelsVisible();
}

} // namespace deved
