/*
 * Exercises the ticket and draw mark-sheet views by opening them with tickets or draws and then
 * reading both what they hold (isMarked, rowLabelsVisible, captions) and what they paint, and by
 * driving clicks, keys and mouse drags through controls found by role in SheetWindowControls.h. A
 * ticket is 30 text fields, six per line, and a draw is seven, the last being the bonus. Every
 * test builds its own view, and checks run only after open(), since each opening replaces the
 * whole sheet.
 */
#include "ui/marksheet/SheetWindowControls.h"

#include "ui/kit/VbStyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QWindow>

using namespace deved;
using namespace deved::testing;

namespace {

using Ticket = std::array<QString, 30>;
using Draw = std::array<QString, 7>;

// Every field reads `text`; with "00" every caption reads "00 00 00 00 00 00" and no cell is
// marked, which the data rows rely on for the lines they leave alone.
Ticket ticketOf(const QString& text) {
    Ticket ticket;
    ticket.fill(text);
    return ticket;
}

// Ticket fields 1..30 reading '01'..'30'.
Ticket countingTicket() {
    Ticket ticket;
    for (int i = 0; i < 30; ++i)
        ticket[i] = QStringLiteral("%1").arg(i + 1, 2, 10, QChar(u'0'));
    return ticket;
}

// Line 1..5 (A..E) reading `texts`.
void setLine(Ticket& ticket, int line, const QStringList& texts) {
    for (int k = 0; k < 6; ++k)
        ticket[6 * (line - 1) + k] = texts.at(k);
}

// The colour painted in the middle of the cell of `number`, found from the layout of the sheet
// (cells 16 px apart across, 32 px down, 9 x 25 px, the first 16 px in and 8 px down the panel),
// not from the code that paints it.
QColor cellCentreColour(const QImage& panel, int number) {
    // Number n lies in column (n - 1) / 10 and row (n - 1) % 10, and the offsets +4 and +12 land
    // near the middle of a 9 x 25 cell: 21 gives x = 16 + 32 + 4 = 52, y = 8 + 0 + 12 = 20; 43
    // gives x = 84, y = 84.
    const int x = 16 + 16 * ((number - 1) / 10) + 4;
    const int y = 8 + 32 * ((number - 1) % 10) + 12;
    return panel.pixelColor(x, y);
}

// Checks both what the panel holds and what it paints: exactly `marked` are filled.
void verifyPanel(MarkSheetPanel* panel, const QSet<int>& marked, const QColor& ink21) {
    // The grab renders the panel to an image, so the pixel checks see what is painted,
    // independently of isMarked().
    const QImage image = panel->grab().toImage();
    for (int n = 1; n <= 43; ++n) {
        QCOMPARE(panel->isMarked(n), marked.contains(n));
        // Unmarked cells must show the panel's grey and marked ones systemDark, except a marked
        // 21, which must show `ink21`; the caller picks that ink per line.
        const QColor expected =
            !marked.contains(n) ? palette::greyC0 : (n == 21 ? ink21 : palette::systemDark);
        QCOMPARE(cellCentreColour(image, n), expected);
    }
}

// Texts come from the user and from profile files: a label lays out each character as typed,
// so one holding tags like "<b>" is at least as wide as they are, never read as markup.
bool showsTextAsTyped(const QLabel* label) {
    // Read as rich text, "<b>05</b>" would lay out only "05", narrower than the advance of the raw
    // string, so a size hint below that advance means tags were taken as markup.
    return label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(label->text());
}

// Turns a data row's expected numbers into the set that verifyPanel looks them up in.
QSet<int> setOf(const QList<int>& numbers) {
    return QSet<int>(numbers.begin(), numbers.end());
}

} // namespace

// Each slot is one test; a slot ending in _data feeds rows, read with QFETCH, to the slot of the
// same name without it.
class MarkSheetViewsTest : public QObject {
    Q_OBJECT
private slots:
    void ticketLineMarksAndCaption_data();
    void ticketLineMarksAndCaption();
    void everyNumberCanBeMarkedInEveryColumn();
    void numbersBoxHoldsTheFieldsAndDoesNotGrow_data();
    void numbersBoxHoldsTheFieldsAndDoesNotGrow();
    void numbersToggleShowsHidesAndResetsOnClose();
    void tabLeavesTheNumbersBox();
    void numbersBoxReachesEveryRow();
    void drawViewMarksMainNumbersButNotBonus_data();
    void drawViewMarksMainNumbersButNotBonus();
    void viewsAreSnapshotsUntilReopened();
    void tiersAndTheBonusCaptionInFreeSpace();
    void onlyPressesOnThePlateDrag_data();
    void onlyPressesOnThePlateDrag();
};

void MarkSheetViewsTest::ticketLineMarksAndCaption_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QString>("shown"); // the caption

    QTest::newRow("full line in A") << 1 << QStringList{"01", "05", "12", "23", "34", "41"}
                                    << QList<int>{1, 5, 12, 23, 34, 41} << "01 05 12 23 34 41";
    // Only "5" marks a cell here: "05 " with its trailing space, "00", the empty field, "44" and
    // "99" mark nothing, and the caption joins the fields as they stand, so "05 " and the empty
    // field each leave two spaces in a row.
    QTest::newRow("readings and non-numbers in C")
        << 3 << QStringList{"5", "05 ", "00", "", "44", "99"} << QList<int>{5} << "5 05  00  44 99";
    QTest::newRow("markup in B, shown as typed")
        << 2 << QStringList{"<b>05</b>", "06", "<u>7</u>", "08", "09", "10"}
        << QList<int>{6, 8, 9, 10} << "<b>05</b> 06 <u>7</u> 08 09 10";
    // 43 is marked, and "07", "7", "07" mark the single cell 7; "x1" and "-3" mark nothing.
    QTest::newRow("repeated number in E") << 5 << QStringList{"43", "07", "7", "07", "x1", "-3"}
                                          << QList<int>{7, 43} << "43 07 7 07 x1 -3";
}

void MarkSheetViewsTest::ticketLineMarksAndCaption() {
    QFETCH(int, line);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, marked);
    QFETCH(QString, shown);

    TicketSheetWindow view;
    // The other lines keep "00" so the loop below can check that they stay unmarked and keep the
    // zero caption.
    Ticket ticket = ticketOf(QStringLiteral("00"));
    setLine(ticket, line, texts);
    view.open(ticket);

    // All five lines are checked, not only the one set, so a text landing in another column fails.
    for (int l = 1; l <= 5; ++l) {
        verifyPanel(panel(view, l), l == line ? setOf(marked) : QSet<int>{}, palette::systemDark);
        QCOMPARE(caption(view, l)->text(), l == line ? shown : QStringLiteral("00 00 00 00 00 00"));
        QVERIFY(showsTextAsTyped(caption(view, l)));
        QCOMPARE(letter(view, l)->text(), QString(QChar(u'A' + l - 1)));
    }
}

// Eight openings put the numbers 1..43 in every line; cell 21 of line E is inked pure black.
void MarkSheetViewsTest::everyNumberCanBeMarkedInEveryColumn() {
    TicketSheetWindow view;
    // `first` runs 1, 7, .., 43, eight openings; field i takes first + i % 6, capped at 43, so
    // every line holds the same numbers (first 37 gives 37..42, first 43 gives six 43s) and the
    // openings together cover 1..43. Since verifyPanel also checks the unlisted cells, each
    // opening must clear the marks of the one before.
    for (int first = 1; first <= 43; first += 6) {
        Ticket ticket;
        QSet<int> marked;
        for (int i = 0; i < 30; ++i) {
            const int n = qMin(first + i % 6, 43);
            ticket[i] = QString::number(n);
            marked.insert(n);
        }
        view.open(ticket);
        for (int line = 1; line <= 5; ++line)
            verifyPanel(panel(view, line), marked,
                        line == 5 ? palette::black : palette::systemDark);
    }
}

void MarkSheetViewsTest::numbersBoxHoldsTheFieldsAndDoesNotGrow_data() {
    QTest::addColumn<Ticket>("ticket");
    QTest::addColumn<QString>("text");

    // Thirty empty fields, each followed by a space, plus one closing space make 31 spaces, as the
    // "01 to 30" row ends in "30 " plus one more space.
    QTest::newRow("all fields empty") << ticketOf(QString()) << QString(31, u' ');
    QString counted;
    for (int n = 1; n <= 30; ++n)
        counted += QStringLiteral("%1 ").arg(n, 2, 10, QChar(u'0'));
    QTest::newRow("01 to 30") << countingTicket() << counted + u' ';
}

void MarkSheetViewsTest::numbersBoxHoldsTheFieldsAndDoesNotGrow() {
    QFETCH(Ticket, ticket);
    QFETCH(QString, text);

    TicketSheetWindow view;
    view.open(ticket);
    QPlainTextEdit* box = numbersBox(view);
    QCOMPARE(box->toPlainText(), text);

    // Typing in the box, with the caret left anywhere, is forgotten at the next opening.
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(QStringLiteral("12 "));
    view.open(ticket);
    QCOMPARE(box->toPlainText(), text);
}

void MarkSheetViewsTest::numbersToggleShowsHidesAndResetsOnClose() {
    TicketSheetWindow view;
    view.open(countingTicket());
    FlatButton* toggle = numbersToggle(view);
    // Checks the window's flag, every panel, and the toggle's text and colour together, so none
    // can drift out of step with the others.
    const auto verifyState = [&](bool shown) {
        QCOMPARE(view.rowLabelsVisible(), shown);
        for (int line = 1; line <= 5; ++line)
            QCOMPARE(panel(view, line)->rowLabelsVisible(), shown);
        QCOMPARE(toggle->text(), shown ? "NO ver los Numeros" : "VER los Numeros");
        QCOMPARE(toggle->backgroundColor(), shown ? palette::greyE0 : palette::white);
    };

    verifyState(false);
    toggle->click();
    verifyState(true);
    toggle->click();
    verifyState(false);

    // Labels are left shown before closing, so the checks after the close show that closing hides
    // them again.
    toggle->click();
    closeButton(view)->click();
    QVERIFY(view.isHidden());
    verifyState(false);
    QVERIFY(view.isMarked(1, 1)); // closing keeps the sheet

    view.open(countingTicket());
    QVERIFY(view.isVisible());
    verifyState(false);
}

void MarkSheetViewsTest::tabLeavesTheNumbersBox() {
    TicketSheetWindow view;
    view.open(countingTicket());
    // Key events reach the box only in an active window; Tab must move the focus away rather than
    // type into the box, which the unchanged text checks.
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QPlainTextEdit* box = numbersBox(view);
    const QString numbers = box->toPlainText();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != box);
    QCOMPARE(box->toPlainText(), numbers);
}

// Thirty numbers take more rows than the box shows: it opens on the first and its scroll bar
// brings the last one whole into view.
void MarkSheetViewsTest::numbersBoxReachesEveryRow() {
    TicketSheetWindow view;
    view.open(countingTicket());
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QPlainTextEdit* box = numbersBox(view);
    // The viewport rect and cursorRect share the viewport's coordinates, and contains() asks for
    // the whole caret rect inside.
    const QRect shown = box->viewport()->rect();
    QTextCursor start(box->document());
    QVERIFY(shown.contains(box->cursorRect(start)));

    QScrollBar* bar = box->verticalScrollBar();
    // A visible bar proves the text overflows the box; without it the check on the last number
    // would pass trivially.
    QVERIFY(bar->isVisible());
    bar->setValue(bar->maximum());
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    end.movePosition(QTextCursor::PreviousCharacter); // the last number, before the closing space
    QVERIFY(shown.contains(box->cursorRect(end)));
}

void MarkSheetViewsTest::drawViewMarksMainNumbersButNotBonus_data() {
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QString>("shown"); // the caption

    QTest::newRow("six numbers and bonus")
        << Draw{"01", "05", "12", "23", "34", "41", "07"} << QList<int>{1, 5, 12, 23, 34, 41}
        << "01 05 12 23 34 41";
    QTest::newRow("initial fields")
        << Draw{"00", "00", "00", "00", "00", "00", "00"} << QList<int>{} << "00 00 00 00 00 00";
    QTest::newRow("markup, shown as typed")
        << Draw{"<b>01</b>", "05", "12", "23", "34", "41", "<u>7</u>"}
        << QList<int>{5, 12, 23, 34, 41} << "<b>01</b> 05 12 23 34 41";
}

void MarkSheetViewsTest::drawViewMarksMainNumbersButNotBonus() {
    QFETCH(Draw, draw);
    QFETCH(QList<int>, marked);
    QFETCH(QString, shown);

    DrawSheetWindow view;
    // Unlike the ticket view, the draw view starts with its row labels shown and still shows them
    // after closing.
    QVERIFY(view.rowLabelsVisible());
    view.open(draw);
    QVERIFY(view.isVisible());
    for (int n = 1; n <= 43; ++n)
        QCOMPARE(view.isMarked(n), marked.contains(n));
    QCOMPARE(caption(view)->text(), shown);
    // The bonus, field 7, is shown as typed but never marked: in the first row "07" is not among
    // the marked numbers.
    QCOMPARE(bonusDisplay(view)->text(), draw[6]);
    QVERIFY(showsTextAsTyped(caption(view)));
    QVERIFY(showsTextAsTyped(bonusDisplay(view)));

    closeButton(view)->click();
    QVERIFY(view.isHidden());
    QVERIFY(view.rowLabelsVisible());
}

// A view shows what it was opened with; the next opening replaces all of it, old marks included.
void MarkSheetViewsTest::viewsAreSnapshotsUntilReopened() {
    TicketSheetWindow ticketView;
    Ticket ticket = ticketOf(QStringLiteral("09"));
    ticketView.open(ticket);
    // The ticket changes before the check, yet the view still marks 9 until the next open() brings
    // the 10s.
    ticket = ticketOf(QStringLiteral("10"));
    QVERIFY(ticketView.isMarked(3, 9));
    ticketView.open(ticket);
    QVERIFY(!ticketView.isMarked(3, 9));
    QVERIFY(ticketView.isMarked(3, 10));
    QCOMPARE(caption(ticketView, 3)->text(), "10 10 10 10 10 10");

    DrawSheetWindow drawView;
    drawView.open(Draw{"01", "02", "03", "04", "05", "06", "07"});
    drawView.open(Draw{"11", "", "", "", "", "", ""});
    QCOMPARE(drawView.isMarked(1), false);
    QCOMPARE(drawView.isMarked(11), true);
    // "11" plus the five single spaces that join it to the five empty fields; the empty bonus
    // leaves the display empty.
    QCOMPARE(caption(drawView)->text(), "11     ");
    QCOMPARE(bonusDisplay(drawView)->text(), QString());
}

void MarkSheetViewsTest::onlyPressesOnThePlateDrag_data() {
    QTest::addColumn<QPoint>("press"); // in the ticket view, pixels
    QTest::addColumn<bool>("drags");

    QTest::newRow("plate between columns") << QPoint(124, 200) << true;
    QTest::newRow("frame above the panel") << QPoint(17, 40) << true;
    QTest::newRow("marked cell") << QPoint(36, 100) << false;
    QTest::newRow("panel") << QPoint(100, 300) << false;
    QTest::newRow("caption") << QPoint(60, 64) << false;
    QTest::newRow("column letter") << QPoint(68, 36) << false;
    QTest::newRow("numbers box") << QPoint(630, 100) << false;
    QTest::newRow("toggle") << QPoint(630, 248) << false;
}

void MarkSheetViewsTest::onlyPressesOnThePlateDrag() {
    QFETCH(QPoint, press);
    QFETCH(bool, drags);

    TicketSheetWindow view;
    view.open(ticketOf(QStringLiteral("01")));
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWindow* window = view.windowHandle();
    const QPoint start = view.pos();

    // A right-button drag from `press`; only presses on the plate or the frame above a panel may
    // move the window.
    QTest::mousePress(window, Qt::RightButton, {}, press);
    QTest::mouseMove(window, press + QPoint(30, 20));
    QTest::mouseRelease(window, Qt::RightButton, {}, press + QPoint(30, 20));
    // Only whether the window moved is compared, not by how far.
    QCOMPARE(view.pos() != start, drags);
}

void MarkSheetViewsTest::tiersAndTheBonusCaptionInFreeSpace() {
    TicketSheetWindow ticketView;
    ticketView.open(countingTicket(), {2, std::nullopt, 5, std::nullopt, 1});
    QCOMPARE(tierTag(ticketView, 1)->text(), "2º");
    QCOMPARE(tierTag(ticketView, 5)->text(), "1º");
    QVERIFY(!tierTag(ticketView, 1)->isHidden());
    QVERIFY(tierTag(ticketView, 2)->isHidden());
    // Each tag lies in its column's header, clear of the letter and the caption.
    for (int line = 1; line <= 5; ++line) {
        // All five tags are checked, hidden ones included, so a tag placed wrongly fails before it
        // is ever shown.
        const QRect tag = tierTag(ticketView, line)->geometry();
        QVERIFY(frame(ticketView, line)->geometry().contains(tag));
        QVERIFY(!tag.intersects(letter(ticketView, line)->geometry()));
        QVERIFY(!tag.intersects(caption(ticketView, line)->geometry()));
        QVERIFY(!tag.intersects(panel(ticketView, line)->geometry()));
    }
    // Opened without tiers (no check, or a ticket changed since), it names no prize.
    ticketView.open(countingTicket());
    for (int line = 1; line <= 5; ++line)
        QVERIFY(tierTag(ticketView, line)->isHidden());

    DrawSheetWindow drawView;
    const QRect bonusPlace = bonusCaption(drawView)->geometry();
    QCOMPARE(bonusCaption(drawView)->text(), "Complementario");
    QVERIFY(drawView.rect().contains(bonusPlace));
    QVERIFY(!bonusPlace.intersects(frame(drawView)->geometry()));
    // The rect is widened by 6 px on every side, so the caption must keep at least that gap from
    // the bonus digits.
    QVERIFY(!bonusPlace.intersects(bonusDisplay(drawView)->geometry().adjusted(-6, -6, 6, 6)));
    // The whole word must fit the label's width, so no part of it is clipped.
    QVERIFY(bonusCaption(drawView)->fontMetrics().horizontalAdvance("Complementario") <=
            bonusPlace.width());
}

// QTEST_MAIN supplies main() with the QApplication that widgets need; the .moc include is required
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(MarkSheetViewsTest)
#include "tst_mark_sheet_views.moc"
