#include "ui/summary/PrizeSummaryWindow.h"

#include "check/EntryCheck.h"
#include "check/PrizeLabels.h"
#include "check/PrizeSummary.h"
#include "check/VerificationRun.h"
#include "model/FieldText.h"
#include "ui/kit/AccessibleControl.h"
#include "ui/kit/DesignControls.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"
#include "ui/kit/WindowActivation.h"
#include "ui/kit/WindowDrag.h"
#include "ui/kit/WindowPlacement.h"

#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>
#include <numeric>

namespace deved {

namespace {

// The layout, in twips like the other windows'.
constexpr int kWidthTwips = 6900;
constexpr int kMarginTwips = 360;
constexpr int kContentWidthTwips = kWidthTwips - 2 * kMarginTwips;
constexpr int kTableTopTwips = 1560;
constexpr int kHeaderTwips = 270;
constexpr int kRowTwips = 225;
constexpr int kFrameTwips = 15; // the table's one-pixel frame
constexpr int kTableHeightTwips = kHeaderTwips + kSummaryLines * kRowTwips + 2 * kFrameTwips;
constexpr int kTallyTopTwips = kTableTopTwips + kTableHeightTwips + 60;
constexpr int kTallyHeightTwips = 540; // two lines: a tally of every prize is that long
constexpr int kHeightTwips = kTallyTopTwips + kTallyHeightTwips + 120;

enum Column { Slot, Line, Numbers, Hits, Bonus, Prize, kColumns };
// Wide enough for each column's header in the table's bold font; with the frame, the width
// between the margins.
constexpr std::array<int, kColumns> kColumnTwips{600, 600, 1740, 900, 1560, 750};
static_assert(std::accumulate(kColumnTwips.begin(), kColumnTwips.end(), 0) + 2 * kFrameTwips ==
              kContentWidthTwips);

const QColor kGold(212, 175, 55); // the main window's border and title

QTableWidgetItem* makeCell() {
    auto* cell = new QTableWidgetItem;
    cell->setFlags(Qt::ItemIsEnabled); // read, never chosen or edited
    cell->setTextAlignment(Qt::AlignCenter);
    return cell;
}

} // namespace

PrizeSummaryWindow::PrizeSummaryWindow(ProfileSession& session, const VerificationRun& run,
                                       QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), session_(session), run_(run) {
    setWindowTitle(tr("Resumen de premios"));
    AccessibleControl::describeWindow(this);
    setFixedSize(windowSize());
    setAttribute(Qt::WA_OpaquePaintEvent);

    // A press on the title drags the window, as one on a title bar would.
    QLabel* title =
        makeLabel(this, windowTitle(), twipsRect(kMarginTwips, 90, kContentWidthTwips, 330),
                  palette::orange, boldFont(Face::SansSerif, 12));
    title->setAttribute(Qt::WA_TransparentForMouseEvents);

    command10_ =
        makeButton(this, QStringLiteral("X"), twipsRect(kWidthTwips - 120 - 255, 120, 255, 255),
                   palette::lightBlue, boldFont(Face::SansSerif, 9.75));
    command10_->setFocusPolicy(Qt::ClickFocus);
    command10_->setToolTip(tr("Cerrar"));
    command10_->setAccessibleName(tr("Cerrar %1").arg(windowTitle()));
    connect(command10_, &QPushButton::clicked, this, &QWidget::hide);
    // Esc closes the window as its "X" does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    drawLine_ = makeLabel(this, QString(), twipsRect(kMarginTwips, 480, kContentWidthTwips, 255),
                          palette::green, boldFont(Face::SansSerif, 9.75));
    drawLine_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    drawLine_->setTextFormat(Qt::PlainText); // the draw as read from a file, never markup

    notices_ = new QListWidget(this);
    notices_->setGeometry(twipsRect(kMarginTwips, 780, kContentWidthTwips, 705));
    notices_->setAccessibleName(tr("Avisos"));
    notices_->setSelectionMode(QAbstractItemView::NoSelection);
    QPalette noticeColours = notices_->palette();
    noticeColours.setColor(QPalette::Base, palette::black);
    noticeColours.setColor(QPalette::Text, palette::orange);
    notices_->setPalette(noticeColours);

    buildTable();

    tally_ =
        makeLabel(this, QString(),
                  twipsRect(kMarginTwips, kTallyTopTwips, kContentWidthTwips, kTallyHeightTwips),
                  palette::yellow, boldFont(Face::SansSerif, 9.75));
    tally_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tally_->setWordWrap(true);
    tally_->setAccessibleDescription(tr("Total"));

    setTabOrder(table_, notices_);
    table_->setFocus(); // a screen reader starts in the table

    connect(&run_, &VerificationRun::drawTextChanged, this, [this] {
        if (isVisible())
            showSummary();
    });
    const auto followFile = [this] {
        if (isVisible())
            readSlots();
    };
    connect(&session_, &ProfileSession::readProfileChanged, this, followFile);
    connect(&session_, &ProfileSession::slotSaved, this, followFile);
    connect(&session_, &ProfileSession::copiesReloaded, this, followFile);
}

QSize PrizeSummaryWindow::windowSize() {
    return {px(kWidthTwips), px(kHeightTwips)};
}

void PrizeSummaryWindow::buildTable() {
    table_ = new QTableWidget(kSummaryLines, kColumns, this);
    table_->setGeometry(
        twipsRect(kMarginTwips, kTableTopTwips, kContentWidthTwips, kTableHeightTwips));
    table_->setAccessibleName(tr("Líneas de los TEKI guardados"));
    table_->setFont(designFont(Face::SansSerif, 8.25));
    boldCells_ = boldFont(Face::SansSerif, 8.25);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setCornerButtonEnabled(false);
    table_->setWordWrap(false);
    QPalette colours = table_->palette();
    colours.setColor(QPalette::Base, palette::black);
    colours.setColor(QPalette::Text, palette::greyC0);
    colours.setColor(QPalette::Button, palette::grey40);
    colours.setColor(QPalette::ButtonText, palette::yellow);
    table_->setPalette(colours);

    table_->setHorizontalHeaderLabels({QStringLiteral("TEKI"), tr("Línea"), tr("Números"),
                                       tr("Aciertos"), tr("Complementario"), tr("Premio")});
    QHeaderView* columns = table_->horizontalHeader();
    columns->setFont(boldFont(Face::SansSerif, 8.25));
    columns->setFixedHeight(px(kHeaderTwips));
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setSectionsClickable(false);
    for (int c = 0; c < kColumns; ++c)
        table_->setColumnWidth(c, px(kColumnTwips[std::size_t(c)]));

    // The rows are named by their slot and line columns on screen; a screen reader gets the
    // same as each row's header.
    QHeaderView* rows = table_->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(px(kRowTwips));
    rows->setDefaultSectionSize(px(kRowTwips));
    rows->hide();
    QStringList rowNames;
    for (int row = 0; row < kSummaryLines; ++row) {
        const int slot = row / kLines + 1;
        const int line = row % kLines + 1;
        rowNames << tr("TEKI %1, línea %2").arg(slot).arg(lineName(line));
        for (int c = 0; c < kColumns; ++c)
            table_->setItem(row, c, makeCell());
        table_->item(row, Slot)->setText(QString::number(slot));
        table_->item(row, Line)->setText(lineName(line));
    }
    table_->setVerticalHeaderLabels(rowNames);
}

void PrizeSummaryWindow::open() {
    // Opening a window that is already open reads the file again too: another copy of the
    // program may have saved into it.
    if (isVisible())
        readSlots();
    showInFront(this);
}

void PrizeSummaryWindow::readSlots() {
    slotLines_ = session_.readSlots();
    showSummary();
}

void PrizeSummaryWindow::showSummary() {
    const PrizeSummary summary(slotLines_, run_.drawTexts());
    for (int row = 0; row < kSummaryLines; ++row)
        showRow(row, summary.lines()[std::size_t(row)]);

    const std::array<QString, kDrawFields>& draw = run_.drawTexts();
    if (summary.drawState() == DrawState::NotYet) {
        drawLine_->setText(tr("Sorteo: todavía sin números"));
    } else {
        QStringList main;
        for (int k = 0; k < kMainDrawFields; ++k)
            main << shownField(draw[std::size_t(k)]);
        drawLine_->setText(
            tr("Sorteo: %1, complementario %2")
                .arg(main.join(QLatin1Char(' ')), shownField(draw[kDrawFields - 1])));
    }
    showNotices(summary);
    tally_->setText(summary.tally());
}

void PrizeSummaryWindow::showRow(int row, const SummaryLine& line) {
    QStringList numbers;
    bool filled = false;
    for (const QString& field : line.fields) {
        numbers << shownField(field);
        filled = filled || !isUnfilled(field);
    }
    const bool won = line.prize.tier.has_value();

    QTableWidgetItem* numbersCell = table_->item(row, Numbers);
    numbersCell->setText(numbers.join(QLatin1Char(' ')));
    numbersCell->setData(Qt::AccessibleTextRole, filled ? QVariant() : QVariant(tr("línea vacía")));
    const QString problems = EntryCheck::messages(line.problems);
    // The messages quote what was typed, which is never to be read as markup.
    numbersCell->setToolTip(problems.isEmpty()
                                ? QString()
                                : QStringLiteral("<qt>%1</qt>")
                                      .arg(problems.toHtmlEscaped().replace(
                                          QLatin1Char('\n'), QStringLiteral("<br>"))));
    numbersCell->setData(Qt::AccessibleDescriptionRole, problems);
    table_->item(row, Hits)->setText(QString::number(line.prize.mainHits));
    table_->item(row, Bonus)->setText(line.prize.holdsBonus ? tr("sí") : tr("no"));
    QTableWidgetItem* prizeCell = table_->item(row, Prize);
    prizeCell->setText(won ? PrizeLabels::tier(line.prize.tier) : QStringLiteral("-"));
    prizeCell->setData(Qt::AccessibleTextRole, won ? QVariant() : QVariant(tr("sin premio")));

    // A winning line stands out by its weight and its prize as well as by its colour; a line
    // with mistyped fields shows its numbers in orange, and the list above says why.
    for (int c = 0; c < kColumns; ++c) {
        QTableWidgetItem* cell = table_->item(row, c);
        cell->setData(Qt::FontRole, won ? QVariant(boldCells_) : QVariant());
        cell->setData(Qt::BackgroundRole, won ? QVariant(palette::yellow) : QVariant());
        cell->setData(Qt::ForegroundRole, won ? QVariant(palette::black) : QVariant());
    }
    if (!problems.isEmpty() && !won)
        numbersCell->setForeground(palette::orange);
}

void PrizeSummaryWindow::showNotices(const PrizeSummary& summary) {
    QStringList notices;
    for (const EntryProblem& problem : summary.drawProblems())
        notices << tr("Sorteo: %1").arg(problem.message);
    for (const SummaryLine& line : summary.lines())
        for (const EntryProblem& problem : line.problems)
            notices << tr("TEKI %1, línea %2: %3")
                           .arg(line.slot)
                           .arg(lineName(line.line), problem.message);
    const bool none = notices.isEmpty();
    if (none)
        notices << tr("Sin avisos");
    // The list is rebuilt only when it changes: the draw changes one field at a time.
    QStringList shown;
    for (int i = 0; i < notices_->count(); ++i)
        shown << notices_->item(i)->text();
    if (shown == notices)
        return;
    notices_->clear();
    notices_->addItems(notices);
    if (none)
        notices_->item(0)->setForeground(palette::greyC0);
}

void PrizeSummaryWindow::showEvent(QShowEvent* event) {
    if (!placed_ && parentWidget()) {
        // Over the middle of the main window, and on its screen.
        placed_ = true;
        QRect place(QPoint(), size());
        place.moveCenter(parentWidget()->window()->geometry().center());
        if (const QScreen* screen = parentWidget()->screen()) {
            const QRect free = screen->availableGeometry();
            // Not qBound: a window larger than the screen has no place that fits, and goes to
            // the screen's left or top edge (then keepTopRightCornerOnScreen).
            place.moveLeft(
                std::max(free.left(), std::min(place.left(), free.right() - place.width() + 1)));
            place.moveTop(
                std::max(free.top(), std::min(place.top(), free.bottom() - place.height() + 1)));
        }
        move(place.topLeft());
        keepTopRightCornerOnScreen(this);
    }
    readSlots();
    QWidget::showEvent(event);
}

void PrizeSummaryWindow::hideEvent(QHideEvent* event) {
    handBackActivation(this, event);
    QWidget::hideEvent(event);
}

void PrizeSummaryWindow::paintEvent(QPaintEvent* event) {
    // The main window's night blue and golden border. A plain fall to black rather than its glow
    // and sheen: a radial fill and many faint lines cost milliseconds at every repaint.
    QPainter painter(this);
    painter.setClipRegion(event->region());
    QLinearGradient nightBlue(QPointF(0, 0), QPointF(0, height()));
    nightBlue.setColorAt(0.0, QColor(18, 34, 64));
    nightBlue.setColorAt(1.0, QColor(0, 0, 0));
    painter.fillRect(rect(), nightBlue);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kGold, 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void PrizeSummaryWindow::mousePressEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr)
        startWindowDrag(this, event->globalPosition().toPoint());
}

} // namespace deved
