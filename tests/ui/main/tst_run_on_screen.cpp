#include "MainWindowFixture.h"

#include "ui/celebration/CelebrationWindow.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/LineShape.h"
#include "ui/kit/ShapeBox.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

using namespace deved;
using namespace deved::testing;
using deved::testing::MainWindowFixture;

// What the checking run shows on the main window: the run itself is tested without a window;
// here each of its results reaches its control, and the blinking its colours and pixels.
class TestRunOnScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aRunShowsItsResults();
    void oneCheck_data();
    void oneCheck();
    void highlightCycle();
    void fiveHitsLightTheBackgroundSteadily();
    void flashRate_data();
    void flashRate();
    void highlightStepsLeaveTheScreenAsAPlainWindowPaintsIt_data();
    void highlightStepsLeaveTheScreenAsAPlainWindowPaintsIt();
    void newRunRestoresTheDesignColours();

private:
    std::unique_ptr<MainWindowFixture> f;
    MainWindow& w() { return f->w(); }

    static void setDraw(MainWindow& window, const QStringList& draw) {
        for (int k = 1; k <= 7; ++k)
            drawField(window, k)->setText(draw.value(k - 1));
    }
    static void setTicket(MainWindow& window, const QStringList& fields) {
        for (int i = 1; i <= 30; ++i)
            ticketField(window, i)->setText(fields.value(i - 1));
    }
    QStringList hitCounts() {
        QStringList texts;
        for (int line = 1; line <= 5; ++line)
            texts.append(hitCount(w(), line)->text());
        return texts;
    }
    static QColor textColor(QLabel* label) { return label->palette().color(QPalette::WindowText); }
    void verifyLineColours(int line, const QColor& count, const QColor& letter) {
        QCOMPARE(textColor(hitCount(w(), line)), count);
        QCOMPARE(connector(w(), line)->color(), count);
        QCOMPARE(textColor(lineLetter(w(), line)), letter);
        QCOMPARE(tickLine(w(), line)->color(), letter);
    }
    void verifyFrame(const QColor& colour) {
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(frameLine(w(), i)->color(), colour);
    }
};

const QStringList kDraw{"01", "05", "12", "23", "34", "41", "07"};

// A ticket whose lines hold `hits` drawn numbers each, and numbers not drawn besides.
QStringList ticketWithHits(const QList<int>& hits) {
    QStringList fields;
    for (const int n : hits)
        fields += kDraw.mid(0, n) + QStringList(6 - n, "40");
    return fields;
}

void TestRunOnScreen::init() {
    f = std::make_unique<MainWindowFixture>();
    setDraw(w(), kDraw);
    setTicket(w(), QStringList(30, "40"));
}

void TestRunOnScreen::cleanup() {
    f.reset();
}

void TestRunOnScreen::aRunShowsItsResults() {
    setTicket(w(), QStringList{"41", "34", "23", "12", "05", "01", "05"} + QStringList(23, "40"));
    f->runToEnd();
    QCOMPARE(hitCounts(), QStringList({"6", "1", "0", "0", "0"}));
    QCOMPARE(drawHitCount(w())->text(), "6");
    QCOMPARE(statusLabel(w())->text(), "...OK...");
    QCOMPARE(progressBar(w())->text(), "...OK...");
    QCOMPARE(progressBar(w())->x(), px(-3960 + 32 * 115));
    QCOMPARE(scanCursor(w())->text(), "1");
    QCOMPARE(foundList(w())->count(), 7);
    QCOMPARE(checkTrail(w())->toPlainText(),
             QString("41 34 23 12 05 01 05 ") + QString("40 ").repeated(23));
    for (int field = 1; field <= 8; ++field)
        QCOMPARE(matchBar(w(), field)->fillColor(), field <= 7 ? palette::green : palette::red);
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(drawHitBar(w(), k)->fillColor(), k <= 6 ? palette::green : palette::darkGreen);
    // The last draw field found has the keyboard, its number selected.
    QCOMPARE(w().focusWidget(), drawField(w(), 2));
    QCOMPARE(drawField(w(), 2)->selectedText(), "05");

    // The first highlight tick opens the celebration.
    w().run().highlightTick();
    QVERIFY(w().celebration() != nullptr);
    QVERIFY(w().celebration()->isVisible());
}

void TestRunOnScreen::oneCheck_data() {
    QTest::addColumn<QString>("ticketText");
    QTest::addColumn<int>("hitField"); // 0: none
    QTest::newRow("hit") << "05" << 2;
    QTest::newRow("miss") << "42" << 0;
}

void TestRunOnScreen::oneCheck() {
    QFETCH(QString, ticketText);
    QFETCH(int, hitField);
    w().show();
    ticketField(w(), 9)->setText(ticketText);
    checkTrail(w())->setPlainText("x ");
    checkTrail(w())->moveCursor(QTextCursor::End);
    checkButton(w(), 9)->click();
    QCOMPARE(scanCursor(w())->text(), "9");
    QCOMPARE(checkTrail(w())->toPlainText(), "x " + ticketText + " ");
    QCOMPARE(matchBar(w(), 9)->fillColor(), hitField ? palette::green : palette::red);
    QCOMPARE(foundList(w())->count(), hitField ? 1 : 0);
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(drawHitBar(w(), k)->fillColor(),
                 k == hitField ? palette::green : palette::darkGreen);
    if (hitField) {
        QCOMPARE(foundList(w())->item(0)->text(), ticketText);
        QCOMPARE(drawField(w(), hitField)->selectedText(), kDraw[hitField - 1]);
        QCOMPARE(w().focusWidget(), drawField(w(), hitField));
    }
}

void TestRunOnScreen::highlightCycle() {
    setTicket(w(), ticketWithHits({3, 0, 4, 0, 0}));
    f->runToEnd();
    const QList<QColor> cycle{palette::yellow, palette::orange, palette::orange, palette::yellow};
    for (const QColor& colour : cycle) {
        w().run().highlightTick();
        verifyLineColours(1, colour, colour);
        verifyLineColours(3, colour, colour);
        verifyLineColours(2, palette::yellow, palette::red);
        verifyFrame(colour);
        QCOMPARE(ticketPanel(w())->fillColor(), palette::black);
    }
}

void TestRunOnScreen::fiveHitsLightTheBackgroundSteadily() {
    setTicket(w(), ticketWithHits({0, 0, 0, 5, 0}));
    f->runToEnd();
    w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&w()));
    w().repaint(); // the first paint, done before counting starts
    QCoreApplication::processEvents();

    // The fields, bars and buttons on the ticket cover their own pixels: the lit background
    // repaints around them, never them.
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
    counter.shape3 = ticketPanel(w());
    for (int field = 1; field <= 30; ++field)
        for (QWidget* onTicket : {static_cast<QWidget*>(ticketField(w(), field)),
                                  static_cast<QWidget*>(matchBar(w(), field)),
                                  static_cast<QWidget*>(checkButton(w(), field))})
            onTicket->installEventFilter(&counter);
    ticketPanel(w())->installEventFilter(&counter);

    for (int tick = 0; tick < 4; ++tick) {
        w().run().highlightTick();
        QCoreApplication::processEvents(); // the repaint
        QCOMPARE(ticketPanel(w())->fillColor(), palette::green);
    }
    QCOMPARE(counter.background, 1); // lit once, and so it stays
    QCOMPARE(counter.ticket, 0);
}

void TestRunOnScreen::flashRate_data() {
    QTest::addColumn<bool>("steady"); // "Sin parpadeo" pressed
    QTest::newRow("blinking") << false;
    QTest::newRow("Sin parpadeo") << true;
}

// Three seconds of a run with lines of 3, 4 and 5 hits, a colour sample every highlight tick:
// no large area (the ticket's background, more than a quarter of the window) changes more than
// three times in any second, while the counts and letters keep the design's rhythm, unless the
// player has turned the blinking off, which also lasts into the next start.
void TestRunOnScreen::flashRate() {
    QFETCH(bool, steady);
    if (steady)
        steadyButton(w())->click();
    setTicket(w(), ticketWithHits({3, 4, 5, 0, 0}));
    f->runToEnd();
    constexpr int kTicksPerSecond = 1000 / VerificationRun::kHighlightIntervalMs;
    QList<QColor> panel{ticketPanel(w())->fillColor()};
    QList<QColor> count{textColor(hitCount(w(), 3))};
    for (int tick = 0; tick < 3 * kTicksPerSecond; ++tick) {
        if (w().run().isHighlighting()) // the highlight timer runs
            w().run().highlightTick();
        panel.append(ticketPanel(w())->fillColor());
        count.append(textColor(hitCount(w(), 3)));
    }
    const auto changesIn = [](const QList<QColor>& samples, int from, int to) {
        int changes = 0;
        for (int i = from + 1; i <= to; ++i)
            changes += samples[i] != samples[i - 1] ? 1 : 0;
        return changes;
    };
    for (int from = 0; from + kTicksPerSecond < panel.size(); ++from)
        QVERIFY2(changesIn(panel, from, from + kTicksPerSecond) <= 3,
                 qPrintable(QString::number(from)));
    QCOMPARE(panel.back(), palette::green); // lit all the same
    const int countChanges = changesIn(count, 0, int(count.size()) - 1);
    if (steady) {
        QCOMPARE(countChanges, 0);
        QCOMPARE(count.back(), palette::yellow); // lit
    } else {
        QVERIFY(countChanges >= 2 * 3 * kTicksPerSecond / 3 - 1); // two changes every 300 ms
    }
    const MainWindowFixture again(true, true);
    QCOMPARE(steadyButton(*again.window)->isChecked(), steady);
    QCOMPARE(again.window->run().blinks(), !steady);
}

void TestRunOnScreen::highlightStepsLeaveTheScreenAsAPlainWindowPaintsIt_data() {
    QTest::addColumn<QList<int>>("hits");
    QTest::addColumn<int>("ticks");
    QTest::newRow("3 and 4 hits, lit") << QList<int>{3, 4, 0, 0, 0} << 1;
    QTest::newRow("3 and 4 hits, dimmed") << QList<int>{3, 4, 0, 0, 0} << 3;
    QTest::newRow("3, 4 and 5 hits, lit") << QList<int>{3, 4, 5, 0, 0} << 4;
    QTest::newRow("3, 4 and 5 hits, dimmed") << QList<int>{3, 4, 5, 0, 0} << 5;
}

void TestRunOnScreen::highlightStepsLeaveTheScreenAsAPlainWindowPaintsIt() {
    // The highlight steps repaint only what they change, over pictures of what lies beneath;
    // the screen must show what a window that never blinked shows in the same colours.
    QFETCH(QList<int>, hits);
    QFETCH(int, ticks);
    setTicket(w(), ticketWithHits(hits));
    f->runToEnd();
    // The same run in a window that never blinks: cleared before it could.
    MainWindowFixture plainFixture;
    MainWindow& plain = plainFixture.w();
    setDraw(plain, kDraw);
    setTicket(plain, ticketWithHits(hits));
    plainFixture.runToEnd();
    plain.entry().clearTicket();
    for (MainWindow* window : {&w(), &plain}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->setFocus(); // no caret and no focus frame in either window
    }
    for (int tick = 0; tick < ticks; ++tick) {
        w().run().highlightTick();
        QCoreApplication::processEvents(); // the repaint
    }
    // "borrar" after blinking: the counts show their new texts over the same pictures.
    w().entry().clearTicket();
    QCoreApplication::processEvents();
    for (int line = 1; line <= 5; ++line) {
        setTextColor(hitCount(plain, line), textColor(hitCount(w(), line)));
        setTextColor(lineLetter(plain, line), textColor(lineLetter(w(), line)));
        tickLine(plain, line)->setColor(tickLine(w(), line)->color());
        connector(plain, line)->setColor(connector(w(), line)->color());
        frameLine(plain, line)->setColor(frameLine(w(), line)->color());
    }
    ticketPanel(plain)->setFillColor(ticketPanel(w())->fillColor());

    const QImage onScreen = w().screen()->grabWindow(w().winId()).toImage();
    if (onScreen.isNull())
        QSKIP("this platform cannot read the window back");
    const QImage expected = plain.grab().toImage().convertToFormat(onScreen.format());
    QCOMPARE(onScreen.size(), expected.size());
    QVERIFY(onScreen == expected);
}

void TestRunOnScreen::newRunRestoresTheDesignColours() {
    setTicket(w(), ticketWithHits({5, 0, 0, 0, 0}));
    f->runToEnd();
    w().run().highlightTick();
    w().run().highlightTick();
    verifyLineColours(1, palette::orange, palette::orange);
    QCOMPARE(ticketPanel(w())->fillColor(), palette::green);

    setTicket(w(), QStringList(30, "40"));
    checkAllButton(w())->click();
    // Nothing of the last run's results shows while the new one runs.
    QCOMPARE(drawHitCount(w())->text(), "0");
    QCOMPARE(progressBar(w())->text(), QString());
    QCOMPARE(foundList(w())->count(), 0);
    QCOMPARE(checkTrail(w())->toPlainText(), QString());
    for (int line = 1; line <= 5; ++line)
        verifyLineColours(line, palette::yellow, palette::red);
    verifyFrame(palette::red);
    QCOMPARE(ticketPanel(w())->fillColor(), palette::black);
}

QTEST_MAIN(TestRunOnScreen)
#include "tst_run_on_screen.moc"
