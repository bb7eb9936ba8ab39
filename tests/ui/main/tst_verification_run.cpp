/*
 * Drives whole verification runs on the main form by calling its timer handlers directly instead
 * of waiting for them: a click on Command3 starts a run, Timer1_Timer steps the scan, Timer2_Timer
 * steps the count and Timer6_Timer steps the highlight. Each test gets a fresh fixture from init,
 * with the draw kDraw and a ticket of thirty "40"s, a number never drawn. The tests then read
 * results back from labels, the list, the text trail and shape colours, and some count paint
 * events or compare a screen grab with a plain window.
 */
#include "MainWindowFixture.h"

#include "ui/celebration/Omedetou.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/LineShape.h"
#include "ui/kit/ShapeBox.h"
#include "ui/kit/VbStyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace deved;
using deved::testing::MainWindowFixture;

// Whole verification runs, driven tick by tick through the timer handlers.
class TestVerificationRun : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sixNumbersOnLineA();
    void counts_data();
    void counts();
    void runAfterACheckButtonStillChecksTheWholeTicket();
    void pressingAgainDuringARunStartsOver();
    void pressingAgainWhileCountingStartsOver();
    void laterRunsSpendOneCountTickResetting();
    void oneCheck_data();
    void oneCheck();
    void highlightCycle();
    void fiveHitsBlinkTheBackground();
    void highlightStepsLeaveTheScreenAsAPlainWindowPaintsIt_data();
    void highlightStepsLeaveTheScreenAsAPlainWindowPaintsIt();
    void newRunRestoresTheDesignColours();

private:
    // Rebuilt in init and reset in cleanup, so no run, timer or colour carries over from one test
    // to the next.
    std::unique_ptr<MainWindowFixture> f;
    Form1& w() { return f->w(); }

    // QStringList::value gives an empty string past the end, so a shorter list leaves the
    // remaining draw fields empty.
    void setDraw(const QStringList& draw) {
        for (int k = 1; k <= 7; ++k)
            w().happio(k)->setText(draw.value(k - 1));
    }
    // The thirty fields form five lines of six. Field i belongs to line (i - 1) / 6 + 1, so
    // indices 6 to 8 of the list are fields 7 to 9, which are on line B.
    void setTicket(const QStringList& fields) {
        for (int i = 1; i <= 30; ++i)
            w().numeros(i)->setText(fields.value(i - 1));
    }
    // Presses "verificar todo" and runs the scan and count ticks to the end; returns how many
    // count ticks the counting took.
    int runToEnd() {
        w().Command3()->click();
        // The scan handler may be called at most 41 times. qFatal aborts the test program, so a
        // timer that never stops fails the run instead of hanging it.
        for (int ticks = 0; w().Timer1()->isActive(); ++ticks) {
            if (ticks > 40)
                qFatal("the scan does not end");
            w().Timer1_Timer();
        }
        // Only the count ticks are returned; laterRunsSpendOneCountTickResetting depends on this
        // number.
        int countTicks = 0;
        while (w().Timer2()->isActive()) {
            if (++countTicks > 10)
                qFatal("the count does not end");
            w().Timer2_Timer();
        }
        return countTicks;
    }
    QStringList hitCounts() {
        QStringList texts;
        for (int line = 1; line <= 5; ++line)
            texts.append(w().Label3(line)->text());
        return texts;
    }
    // The text colour is read from the WindowText role of the label's palette.
    static QColor textColor(QLabel* label) { return label->palette().color(QPalette::WindowText); }
    // For each line, Label3 and Line4 share the count colour, and Label8 and Line2 share the
    // letter colour.
    void verifyLineColours(int line, const QColor& count, const QColor& letter) {
        QCOMPARE(textColor(w().Label3(line)), count);
        QCOMPARE(w().Line4(line)->color(), count);
        QCOMPARE(textColor(w().Label8(line)), letter);
        QCOMPARE(w().Line2(line)->color(), letter);
    }
    void verifyFrame(const QColor& colour) {
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(w().Line1(i)->color(), colour);
    }
};

// The seventh number, "07", is the bonus. It never adds a hit, and its bar Shape2(7) stays dark
// green.
const QStringList kDraw{"01", "05", "12", "23", "34", "41", "07"};

void TestVerificationRun::init() {
    f = std::make_unique<MainWindowFixture>();
    setDraw(kDraw);
    setTicket(QStringList(30, "40"));
}

void TestVerificationRun::cleanup() {
    f.reset();
}

// Six drawn numbers in reverse order on line A make six hits, and the first run needs five count
// ticks. The progress position ends at -3960 + 3680 = -280.
void TestVerificationRun::sixNumbersOnLineA() {
    setTicket(QStringList{"41", "34", "23", "12", "05", "01"} + QStringList(24, "40"));
    QCOMPARE(runToEnd(), 5);
    QCOMPARE(hitCounts(), QStringList({"6", "0", "0", "0", "0"}));
    QCOMPARE(w().Label9()->text(), "6");
    QCOMPARE(w().Label1()->text(), "...OK...");
    QCOMPARE(w().Label4()->text(), "...OK...");
    QCOMPARE(w().Label2()->text(), "1");
    QCOMPARE(w().progressLeftTwips(), -3960 + 32 * 115);
    // Each field that matches a draw number adds one list entry. That gives six here, while the
    // trailing "40"s add none.
    QCOMPARE(w().List1()->count(), 6);
    // Every scanned field is appended with a trailing space, in field order.
    QCOMPARE(w().Text2()->toPlainText(),
             QString("41 34 23 12 05 01 ") + QString("40 ").repeated(24));
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(w().Shape2(k)->fillColor(), palette::green);
    QCOMPARE(w().Shape2(7)->fillColor(), palette::darkGreen);
    QVERIFY(w().Timer6()->isActive());

    // The first highlight tick (phase 0) opens the celebration and stops the blinking.
    w().Timer6_Timer();
    QVERIFY(w().omedetou() != nullptr);
    QVERIFY(w().omedetou()->isVisible());
    QVERIFY(!w().Timer6()->isActive());
}

void TestVerificationRun::counts_data() {
    QTest::addColumn<QStringList>("ticket");
    QTest::addColumn<QStringList>("expectedCounts");
    QTest::addColumn<QString>("drawHits");
    QTest::addColumn<int>("found");

    // Indices 12 to 17 are fields 13 to 18, which make up line C. Four fields match, so there are
    // four list entries. "05" and "5" both name draw number 2, and the line counts distinct draw
    // numbers, so the count is 3.
    QStringList lineC = QStringList(30, "40");
    lineC[12] = "05";
    // A one-digit "5" still matches the drawn "05".
    lineC[14] = "5"; // one digit names the same number again
    // The trailing space does not stop "23 " from matching.
    lineC[15] = "23 ";
    lineC[17] = "41";
    QTest::newRow("four fields of line C, three draw numbers")
        << lineC << QStringList{"0", "0", "3", "0", "0"} << "3" << 4;

    // A slip of the keyboard is no jackpot: the drawn 05 six times over is one hit.
    QTest::newRow("one number six times on line A")
        << (QStringList(6, "05") + QStringList(24, "40")) << QStringList{"1", "0", "0", "0", "0"}
        << "1" << 6;

    // Field 1 is on line A and field 7 is on line B. Each line counts 12 once, and Label9 also
    // shows 1 because only one draw number was hit.
    QStringList twoLines = QStringList(30, "40");
    twoLines[0] = "12";
    twoLines[6] = "12";
    QTest::newRow("same number on two lines")
        << twoLines << QStringList{"1", "1", "0", "0", "0"} << "1" << 2;

    QTest::newRow("bonus alone is no hit")
        << (QStringList{"07"} + QStringList(29, "40")) << QStringList(5, "0") << "0" << 0;

    // Only "1" matches a draw number, 01. The digits in "15" and "50" count for nothing, and the
    // empty fields after them match nothing.
    QTest::newRow("digits inside other numbers are no hit")
        << (QStringList{"1", "2", "3", "4", "15", "50"} + QStringList(24, ""))
        << QStringList{"1", "0", "0", "0", "0"} << "1" << 1;
}

void TestVerificationRun::counts() {
    QFETCH(QStringList, ticket);
    QFETCH(QStringList, expectedCounts);
    QFETCH(QString, drawHits);
    QFETCH(int, found);
    setTicket(ticket);
    runToEnd();
    QCOMPARE(hitCounts(), expectedCounts);
    QCOMPARE(w().Label9()->text(), drawHits);
    QCOMPARE(w().List1()->count(), found);
}

// A single check through Command1(20) moves Label2 to "20". The full run that follows still has to
// find the six hits in fields 1 to 6.
void TestVerificationRun::runAfterACheckButtonStillChecksTheWholeTicket() {
    setTicket(QStringList{"01", "05", "12", "23", "34", "41"} + QStringList(24, "40"));
    w().Command1(20)->click();
    QCOMPARE(w().Label2()->text(), "20");
    runToEnd();
    QCOMPARE(hitCounts(), QStringList({"6", "0", "0", "0", "0"}));

    // Every field, zeros included, against a draw of zeros: no number, no hit.
    setDraw(QStringList(7, "00"));
    setTicket(QStringList(30, "00"));
    runToEnd();
    QCOMPARE(hitCounts(), QStringList(5, "0"));
    QCOMPARE(w().Label9()->text(), "0");
    QCOMPARE(w().List1()->count(), 0);
}

// Each scan tick moves Label2 on by one, so ten ticks take it from "1" to "11".
void TestVerificationRun::pressingAgainDuringARunStartsOver() {
    w().Command3()->click();
    for (int i = 0; i < 10; ++i)
        w().Timer1_Timer();
    QCOMPARE(w().Label2()->text(), "11");
    QCOMPARE(w().Label1()->text(), "Comprobando...");
    // A second press puts the scan back at field 1 with the progress position at -3960 and an
    // empty trail.
    w().Command3()->click();
    QCOMPARE(w().Label2()->text(), "1");
    QCOMPARE(w().progressLeftTwips(), -3960);
    QCOMPARE(w().Text2()->toPlainText(), QString());
}

// Fields 7 to 9 hold 01, 05 and 12, which gives line B three hits.
void TestVerificationRun::pressingAgainWhileCountingStartsOver() {
    QStringList fields(30, "40");
    fields[6] = "01"; // line B: three hits
    fields[7] = "05";
    fields[8] = "12";
    setTicket(fields);
    w().Command3()->click();
    while (w().Timer1()->isActive())
        w().Timer1_Timer();
    // Two count ticks let the count reach line B, so a count left running would show its old
    // results.
    w().Timer2_Timer(); // lines A and B are counted
    w().Timer2_Timer();
    w().Command3()->click();
    QVERIFY(!w().Timer2()->isActive()); // the old count does not run on into the new scan
    QCOMPARE(hitCounts(), QStringList(5, "0"));

    while (w().Timer1()->isActive())
        w().Timer1_Timer();
    // The new run must finish counting in under ten ticks and show only its own result.
    for (int ticks = 0; w().Timer2()->isActive(); ++ticks) {
        QVERIFY(ticks < 10);
        w().Timer2_Timer();
    }
    QCOMPARE(hitCounts(), (QStringList{"0", "3", "0", "0", "0"}));
    QCOMPARE(w().Label1()->text(), "...OK...");
}

void TestVerificationRun::laterRunsSpendOneCountTickResetting() {
    // The first run takes five count ticks, and each later run takes one more.
    QCOMPARE(runToEnd(), 5);
    QCOMPARE(runToEnd(), 6);
    QCOMPARE(runToEnd(), 6);
}

void TestVerificationRun::oneCheck_data() {
    QTest::addColumn<QString>("ticketText");
    QTest::addColumn<int>("hitField"); // 0: none
    QTest::newRow("hit") << "05" << 2;
    QTest::newRow("one digit") << "5" << 2;
    QTest::newRow("trailing space") << "41 " << 6;
    QTest::newRow("miss") << "42" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestVerificationRun::oneCheck() {
    QFETCH(QString, ticketText);
    QFETCH(int, hitField);
    w().show();
    // Field 9 is on line B. The "5" case expects a hit on draw field 2, and the "41 " case expects
    // one on field 6.
    w().numeros(9)->setText(ticketText);
    // Shape1(9) starts green, so a miss has to repaint it red instead of leaving an earlier
    // colour.
    w().Shape1(9)->setFillColor(palette::green);
    // The cursor sits after the preset "x ", so the check must append the ticket text after it.
    w().Text2()->setPlainText("x ");
    w().Text2()->moveCursor(QTextCursor::End);
    w().Command1(9)->click();
    QCOMPARE(w().Label2()->text(), "9");
    QCOMPARE(w().Text2()->toPlainText(), "x " + ticketText + " ");
    QCOMPARE(w().Shape1(9)->fillColor(), hitField ? palette::green : palette::red);
    QCOMPARE(w().List1()->count(), hitField ? 1 : 0);
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(w().Shape2(k)->fillColor(), k == hitField ? palette::green : palette::darkGreen);
    if (hitField) {
        QCOMPARE(w().List1()->item(0)->text(), ticketText);
        QCOMPARE(w().happio(hitField)->selectedText(), kDraw[hitField - 1]);
        QCOMPARE(w().focusWidget(), w().happio(hitField));
    }
}

void TestVerificationRun::highlightCycle() {
    const QStringList pattern{"3", "0", "4", "0", "0"};
    for (int line = 1; line <= 5; ++line)
        w().Label3(line)->setText(pattern[line - 1]);
    const QList<QColor> cycle{palette::yellow, palette::orange, palette::orange, palette::yellow};
    for (const QColor& colour : cycle) {
        w().Timer6_Timer();
        verifyLineColours(1, colour, colour);
        verifyLineColours(3, colour, colour);
        verifyLineColours(2, palette::yellow, palette::red);
        verifyFrame(colour);
        QCOMPARE(w().Shape3()->fillColor(), palette::black);
    }
}

// Timer6 is stopped so that only the explicit ticks below change colours.
void TestVerificationRun::fiveHitsBlinkTheBackground() {
    w().Label3(4)->setText("5");
    w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&w()));
    w().Timer6()->stop();
    w().repaint(); // the first paint, done before counting starts
    QCoreApplication::processEvents();

    // The fields, bars and buttons on the ticket cover their own pixels: the blinking
    // background repaints around them, never them.
    struct PaintCounter : QObject {
        int ticket = 0;
        int background = 0;
        QObject* shape3 = nullptr;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                ++(watched == shape3 ? background : ticket);
            return false;
        }
    } counter;
    counter.shape3 = w().Shape3();
    for (int field = 1; field <= 30; ++field)
        for (QWidget* onTicket :
             {static_cast<QWidget*>(w().numeros(field)), static_cast<QWidget*>(w().Shape1(field)),
              static_cast<QWidget*>(w().Command1(field))})
            onTicket->installEventFilter(&counter);
    w().Shape3()->installEventFilter(&counter);

    // A line of five turns Shape3 green on the second tick and back to black on the fourth. That
    // is two colour changes, so there are two paints.
    const QList<QColor> background{palette::black, palette::green, palette::green, palette::black};
    for (const QColor& colour : background) {
        w().Timer6_Timer();
        QCoreApplication::processEvents(); // the repaint
        QCOMPARE(w().Shape3()->fillColor(), colour);
    }
    // A third paint would mean a tick repainted Shape3 without changing its colour.
    QCOMPARE(counter.background, 2); // to green and back
    QCOMPARE(counter.ticket, 0);
}

void TestVerificationRun::highlightStepsLeaveTheScreenAsAPlainWindowPaintsIt_data() {
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<int>("ticks");
    QTest::newRow("3 and 4 hits, lit") << QStringList{"3", "4", "0", "0", "0"} << 1;
    QTest::newRow("3 and 4 hits, dimmed") << QStringList{"3", "4", "0", "0", "0"} << 3;
    QTest::newRow("3, 4 and 5 hits, lit") << QStringList{"3", "4", "5", "0", "0"} << 4;
    QTest::newRow("3, 4 and 5 hits, dimmed") << QStringList{"3", "4", "5", "0", "0"} << 5;
}

void TestVerificationRun::highlightStepsLeaveTheScreenAsAPlainWindowPaintsIt() {
    // The highlight steps repaint only what they change, over pictures of what lies beneath;
    // the screen must show what a window that never blinked shows in the same colours.
    QFETCH(QStringList, counts);
    QFETCH(int, ticks);
    // The plain window gets the same ticket and draw texts but is never ticked, so it shows the
    // design colours until they are copied over below.
    MainWindowFixture plainFixture;
    Form1& plain = plainFixture.w();
    for (int field = 1; field <= 30; ++field)
        plain.numeros(field)->setText(w().numeros(field)->text());
    for (int k = 1; k <= 7; ++k)
        plain.happio(k)->setText(w().happio(k)->text());
    for (Form1* window : {&w(), &plain}) {
        for (int line = 1; line <= 5; ++line)
            window->Label3(line)->setText(counts[line - 1]);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Both timers are stopped, so nothing but the loop below changes the window under test.
        window->Timer6()->stop();
        window->setFocus(); // no caret and no focus frame in either window
    }
    for (int tick = 0; tick < ticks; ++tick) {
        w().Timer6_Timer();
        QCoreApplication::processEvents(); // the repaint
    }
    // A count that changes after blinking shows its new text over the same picture.
    for (Form1* window : {&w(), &plain})
        window->Label3(2)->setText(QStringLiteral("2"));
    QCoreApplication::processEvents();
    // The plain window takes every colour the ticked window ended with. A pixel difference after
    // this can only come from the incremental repaints.
    for (int line = 1; line <= 5; ++line) {
        setTextColor(plain.Label3(line), textColor(w().Label3(line)));
        setTextColor(plain.Label8(line), textColor(w().Label8(line)));
        plain.Line2(line)->setColor(w().Line2(line)->color());
        plain.Line4(line)->setColor(w().Line4(line)->color());
        plain.Line1(line)->setColor(w().Line1(line)->color());
    }
    plain.Shape3()->setFillColor(w().Shape3()->fillColor());

    // A null image means the platform gave no pixels back, and the test is skipped rather than
    // failed.
    const QImage onScreen = w().screen()->grabWindow(w().winId()).toImage();
    if (onScreen.isNull())
        QSKIP("this platform cannot read the window back");
    // The plain window is rendered offscreen and converted to the grab's format, so the two images
    // compare pixel by pixel.
    const QImage expected = plain.grab().toImage().convertToFormat(onScreen.format());
    QCOMPARE(onScreen.size(), expected.size());
    QVERIFY(onScreen == expected);
}

void TestVerificationRun::newRunRestoresTheDesignColours() {
    // The sixth field holds "40" instead of 41, so line A has five hits, which lights the
    // background.
    setTicket(QStringList{"01", "05", "12", "23", "34", "40"} + QStringList(24, "40"));
    runToEnd();
    QCOMPARE(hitCounts(), QStringList({"5", "0", "0", "0", "0"}));
    // Two highlight ticks take line A's colours to orange, the colours the new run must clear.
    w().Timer6_Timer();
    w().Timer6_Timer();
    verifyLineColours(1, palette::orange, palette::orange);

    setTicket(QStringList(30, "40"));
    // Starting a new run stops the highlight timer at once and puts back the design colours and an
    // empty Label4.
    w().Command3()->click();
    QVERIFY(!w().Timer6()->isActive());
    // Nothing of the last run's results shows while the new one runs.
    QCOMPARE(w().Label9()->text(), "0");
    QCOMPARE(w().Label4()->text(), QString());
    for (int line = 1; line <= 5; ++line)
        verifyLineColours(line, palette::yellow, palette::red);
    verifyFrame(palette::red);
    QCOMPARE(w().Shape3()->fillColor(), palette::black);
    // A run with no hits must leave the design colours alone, even when the highlight handler is
    // called six more times.
    runToEnd();
    for (int tick = 0; tick < 6; ++tick)
        w().Timer6_Timer();
    for (int line = 1; line <= 5; ++line)
        verifyLineColours(line, palette::yellow, palette::red);
    verifyFrame(palette::red);
}

QTEST_MAIN(TestVerificationRun)
#include "tst_verification_run.moc"
