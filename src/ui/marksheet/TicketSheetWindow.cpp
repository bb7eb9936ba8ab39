#include "ui/marksheet/TicketSheetWindow.h"

#include "model/FieldText.h"
#include "model/TicketLayout.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/PrizeTag.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"
#include "ui/kit/WindowActivation.h"
#include "ui/marksheet/MarkSheetGeometry.h"
#include "ui/marksheet/MarkSheetPanel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <span>

namespace deved {

namespace {

// The toggle's captions, translated when shown.
const char* const kShowNumbers = QT_TRANSLATE_NOOP("deved::TicketSheetWindow", "VER los Numeros");
const char* const kHideNumbers =
    QT_TRANSLATE_NOOP("deved::TicketSheetWindow", "NO ver los Numeros");

constexpr int kLineE = 4;
constexpr int kRecessMargin = 5; // pixels of recess floor around the numbers box and the toggle

QPoint gridOrigin(int column) {
    return QPoint(480 + 1680 * column, 1320);
}

} // namespace

TicketSheetWindow::TicketSheetWindow(QWidget* parent)
    : MarkSheetWindow(QStringLiteral("Tekki"), 10605, 6525, parent) {
    columns_.reserve(kColumns);
    for (int column = 0; column < kColumns; ++column) {
        const QPoint origin = gridOrigin(column);
        columns_.emplace_back(this, origin);
        plate().addRecess(twipsRect(marksheet::frameRect(origin)));

        auto* letter = new QLabel(lineName(column + 1), this);
        letter->setGeometry(twipsRect(origin.x() + 240, origin.y() - 960, 615, 375));
        letter->setAlignment(Qt::AlignCenter);
        letter->setFont(boldFont(Face::SansSerif, 18));
        setTextColor(letter, palette::red);
        letters_[column] = letter;

        // The caption fills its row and the cells start right under it: the tier goes in the
        // free part of the header, right of the letter.
        tiers_[column] = new PrizeTag(this, twipsRect(origin.x() + 915, origin.y() - 900, 330, 255),
                                      boldFont(Face::SansSerif, 9.75));
    }
    // The one cell of the sheet printed in pure black rather than the usual near-black.
    columns_[kLineE].panel()->setMarkColor(21, palette::black);

    text2_ = new QPlainTextEdit(this);
    text2_->setTabChangesFocus(true); // a box of numbers: Tab goes on, as in every other box
    text2_->setGeometry(twipsRect(8760, 840, 1575, 1335));
    text2_->setFont(designFont(Face::SansSerif, 9.75));
    text2_->setAccessibleName(tr("Números del boleto"));
    // Thirty numbers take more rows than the box's design height shows: a scroll bar appears
    // when they do, so that none is cut off out of reach.
    text2_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette boxColours = text2_->palette();
    boxColours.setColor(QPalette::Base, palette::black);
    boxColours.setColor(QPalette::Text, palette::green);
    text2_->setPalette(boxColours);
    plate().addRecess(
        text2_->geometry().adjusted(-kRecessMargin, -kRecessMargin, kRecessMargin, kRecessMargin));

    command1_ = new FlatButton(tr(kShowNumbers), palette::white, this);
    command1_->setGeometry(twipsRect(8880, 3480, 1215, 495));
    command1_->setFont(boldFont(Face::SansSerif, 8.25));
    plate().addRecess(command1_->geometry().adjusted(-kRecessMargin, -kRecessMargin, kRecessMargin,
                                                     kRecessMargin));
    connect(command1_, &FlatButton::clicked, this, &TicketSheetWindow::toggleNumbers);

    command10_ = makeCloseButton(QRect(10080, 120, 255, 255), palette::greyE0);
    connect(command10_, &FlatButton::clicked, this, &TicketSheetWindow::closeView);

    setRowLabelsShown(false);
}

void TicketSheetWindow::open(const std::array<QString, kTicketFields>& ticket, const Tiers& tiers) {
    // The box restarts from one space with the caret before it; the fields go in at the caret,
    // so that space ends up last and reopening never makes the text longer.
    text2_->setPlainText(QStringLiteral(" "));
    text2_->moveCursor(QTextCursor::Start);

    for (int line = 0; line < kColumns; ++line) {
        const std::span<const QString, kFieldsPerLine> fields(ticket.data() + kFieldsPerLine * line,
                                                              kFieldsPerLine);
        columns_[line].showNumbers(fields);
        tiers_[line]->setTier(tiers[line]);
    }

    for (const QString& field : ticket)
        text2_->insertPlainText(field + u' ');

    showInFront(this);
}

bool TicketSheetWindow::isMarked(int column, int number) const {
    return columns_.at(column).panel()->isMarked(number);
}

QColor TicketSheetWindow::markColor(int column, int number) const {
    return columns_.at(column).panel()->markColor(number);
}

bool TicketSheetWindow::rowLabelsVisible() const {
    return columns_.front().panel()->rowLabelsVisible();
}

// The toggle's caption says what a press will do; its colour tells the two states apart.
void TicketSheetWindow::setRowLabelsShown(bool shown) {
    numbersShown_ = shown;
    for (const MarkSheetColumn& column : columns_)
        column.panel()->setRowLabelsVisible(shown);
    command1_->setText(tr(shown ? kHideNumbers : kShowNumbers));
    command1_->setBackgroundColor(shown ? palette::greyE0 : palette::white);
}

void TicketSheetWindow::toggleNumbers() {
    setRowLabelsShown(!numbersShown_);
}

// Closed from the desktop (a window manager's close), the view closes as its "X" closes it.
void TicketSheetWindow::closeEvent(QCloseEvent* event) {
    closeView();
    event->accept();
}

// Closing only hides the view; its marks, captions and numbers stay until the next opening.
void TicketSheetWindow::closeView() {
    setRowLabelsShown(false);
    hide();
}

} // namespace deved
