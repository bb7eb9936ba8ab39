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
    void fiveHitsBlinkTheBackground();
    void highlightStepsLeaveTheScreenAsAPlainWindowPaintsIt_data();
    void highlightStepsLeaveTheScreenAsAPlainWindowPaintsIt();
    void newRunRestoresTheDesignColours();

private:
    std::unique_ptr<MainWindowFixture> f;
    MainWindow& w() { return f->w(); }

    static void setDraw(MainWindow& window, const QStringList& draw) {
        for (int k = 1; k <= 7; ++k)
            window.happio(k)->setText(draw.value(k - 1));
    }
    static void setTicket(MainWindow& window, const QStringList& fields) {
        for (int i = 1; i <= 30; ++i)
            window.numeros(i)->setText(fields.value(i - 1));
    }
    QStringList hitCounts() {
        QStringList texts;
        for (int line = 1; line <= 5; ++line)
            texts.append(w().Label3(line)->text());
        return texts;
    }
    static QColor textColor(QLabel* label) { return label->palette().color(QPalette::WindowText); }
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
    QCOMPARE(w().Label9()->text(), "6");
    QCOMPARE(w().Label1()->text(), "...OK...");
    QCOMPARE(w().Label4()->text(), "...OK...");
    QCOMPARE(w().Label4()->x(), px(-3960 + 32 * 115));
    QCOMPARE(w().Label2()->text(), "1");
    QCOMPARE(w().List1()->count(), 7);
    QCOMPARE(w().Text2()->toPlainText(),
             QString("41 34 23 12 05 01 05 ") + QString("40 ").repeated(23));
    for (int field = 1; field <= 8; ++field)
        QCOMPARE(w().Shape1(field)->fillColor(), field <= 7 ? palette::green : palette::red);
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(w().Shape2(k)->fillColor(), k <= 6 ? palette::green : palette::darkGreen);
    // The last draw field found has the keyboard, its number selected.
    QCOMPARE(w().focusWidget(), w().happio(2));
    QCOMPARE(w().happio(2)->selectedText(), "05");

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
    w().numeros(9)->setText(ticketText);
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
        QCOMPARE(w().Shape3()->fillColor(), palette::black);
    }
}

void TestRunOnScreen::fiveHitsBlinkTheBackground() {
    setTicket(w(), ticketWithHits({0, 0, 0, 5, 0}));
    f->runToEnd();
    w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&w()));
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

    const QList<QColor> background{palette::black, palette::green, palette::green, palette::black};
    for (const QColor& colour : background) {
        w().run().highlightTick();
        QCoreApplication::processEvents(); // the repaint
        QCOMPARE(w().Shape3()->fillColor(), colour);
    }
    QCOMPARE(counter.background, 2); // to green and back
    QCOMPARE(counter.ticket, 0);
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
    plain.clearTicket();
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
    w().clearTicket();
    QCoreApplication::processEvents();
    for (int line = 1; line <= 5; ++line) {
        setTextColor(plain.Label3(line), textColor(w().Label3(line)));
        setTextColor(plain.Label8(line), textColor(w().Label8(line)));
        plain.Line2(line)->setColor(w().Line2(line)->color());
        plain.Line4(line)->setColor(w().Line4(line)->color());
        plain.Line1(line)->setColor(w().Line1(line)->color());
    }
    plain.Shape3()->setFillColor(w().Shape3()->fillColor());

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
    QCOMPARE(w().Shape3()->fillColor(), palette::green);

    setTicket(w(), QStringList(30, "40"));
    w().Command3()->click();
    // Nothing of the last run's results shows while the new one runs.
    QCOMPARE(w().Label9()->text(), "0");
    QCOMPARE(w().Label4()->text(), QString());
    QCOMPARE(w().List1()->count(), 0);
    QCOMPARE(w().Text2()->toPlainText(), QString());
    for (int line = 1; line <= 5; ++line)
        verifyLineColours(line, palette::yellow, palette::red);
    verifyFrame(palette::red);
    QCOMPARE(w().Shape3()->fillColor(), palette::black);
}

QTEST_MAIN(TestRunOnScreen)
#include "tst_run_on_screen.moc"
