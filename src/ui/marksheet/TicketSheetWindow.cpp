#include "ui/marksheet/TicketSheetWindow.h"

#include "model/FieldText.h"
#include "model/TicketLayout.h"
#include "ui/kit/DesignControls.h"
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

constexpr int kLineE = 5;
constexpr int kRecessMargin = 5; // pixels of recess floor around the numbers box and the toggle

// Line 1..5 (A..E), left to right.
QPoint gridOrigin(int line) {
    return QPoint(480 + 1680 * (line - 1), 1320);
}

} // namespace

TicketSheetWindow::TicketSheetWindow(QWidget* parent)
    : MarkSheetWindow(QStringLiteral("Tekki"), 10605, 6525, parent) {
    setObjectName(QStringLiteral("Form3"));
    columns_.reserve(kLines);
    for (int line = 1; line <= kLines; ++line) {
        const QPoint origin = gridOrigin(line);
        columns_.emplace_back(this, origin, line - 1);
        plate().addRecess(twipsRect(marksheet::frameRect(origin)));

        auto* letter = new QLabel(lineName(line), this);
        letter->setObjectName(designName("Label8", line - 1));
        letter->setGeometry(twipsRect(origin.x() + 240, origin.y() - 960, 615, 375));
        letter->setAlignment(Qt::AlignCenter);
        letter->setFont(boldFont(Face::SansSerif, 18));
        setTextColor(letter, palette::red);

        // The caption fills its row and the cells start right under it: the tier goes in the
        // free part of the header, right of the letter.
        PrizeTag*& tag = tierTags_.at(line - 1);
        tag = new PrizeTag(this, twipsRect(origin.x() + 915, origin.y() - 900, 330, 255),
                           boldFont(Face::SansSerif, 9.75));
        tag->setObjectName(designName("prizeTier", line));
    }
    // The one cell of the sheet printed in pure black rather than the usual near-black.
    column(kLineE).panel()->setMarkColor(21, palette::black);

    numbersBox_ = new QPlainTextEdit(this);
    numbersBox_->setObjectName(QStringLiteral("Text2"));
    numbersBox_->setTabChangesFocus(true); // a box of numbers: Tab goes on, as in every other box
    numbersBox_->setGeometry(twipsRect(8760, 840, 1575, 1335));
    numbersBox_->setFont(designFont(Face::SansSerif, 9.75));
    numbersBox_->setAccessibleName(tr("Números del boleto"));
    // Thirty numbers take more rows than the box's design height shows: a scroll bar appears
    // when they do, so that none is cut off out of reach.
    numbersBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    numbersBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette boxColours = numbersBox_->palette();
    boxColours.setColor(QPalette::Base, palette::black);
    boxColours.setColor(QPalette::Text, palette::green);
    numbersBox_->setPalette(boxColours);
    plate().addRecess(numbersBox_->geometry().adjusted(-kRecessMargin, -kRecessMargin,
                                                       kRecessMargin, kRecessMargin));

    numbersToggle_ = new FlatButton(tr(kShowNumbers), palette::white, this);
    numbersToggle_->setObjectName(QStringLiteral("Command1"));
    numbersToggle_->setGeometry(twipsRect(8880, 3480, 1215, 495));
    numbersToggle_->setFont(boldFont(Face::SansSerif, 8.25));
    plate().addRecess(numbersToggle_->geometry().adjusted(-kRecessMargin, -kRecessMargin,
                                                          kRecessMargin, kRecessMargin));
    connect(numbersToggle_, &FlatButton::clicked, this, &TicketSheetWindow::toggleNumbers);

    FlatButton* closeButton = makeCloseButton(QRect(10080, 120, 255, 255), palette::greyE0);
    connect(closeButton, &FlatButton::clicked, this, &TicketSheetWindow::closeView);

    setRowLabelsShown(false);
}

void TicketSheetWindow::open(const std::array<QString, kTicketFields>& ticket, const Tiers& tiers) {
    // The box restarts from one space with the caret before it; the fields go in at the caret,
    // so that space ends up last and reopening never makes the text longer.
    numbersBox_->setPlainText(QStringLiteral(" "));
    numbersBox_->moveCursor(QTextCursor::Start);

    for (int line = 1; line <= kLines; ++line) {
        const std::span<const QString, kFieldsPerLine> fields(
            ticket.data() + kFieldsPerLine * (line - 1), kFieldsPerLine);
        columns_[line - 1].showNumbers(fields);
        tierTags_[line - 1]->setTier(tiers[line - 1]);
    }

    for (const QString& field : ticket)
        numbersBox_->insertPlainText(field + u' ');

    showInFront(this);
}

bool TicketSheetWindow::isMarked(int line, int number) const {
    return column(line).panel()->isMarked(number);
}

bool TicketSheetWindow::rowLabelsVisible() const {
    return columns_.front().panel()->rowLabelsVisible();
}

// The toggle's caption says what a press will do; its colour tells the two states apart.
void TicketSheetWindow::setRowLabelsShown(bool shown) {
    numbersShown_ = shown;
    for (const MarkSheetColumn& column : columns_)
        column.panel()->setRowLabelsVisible(shown);
    numbersToggle_->setText(tr(shown ? kHideNumbers : kShowNumbers));
    numbersToggle_->setBackgroundColor(shown ? palette::greyE0 : palette::white);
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
