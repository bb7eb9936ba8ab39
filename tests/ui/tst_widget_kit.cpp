/*
 * Checks the widget kit in two data-driven tests. The line test paints each row's line on a black
 * 60 by 60 canvas and compares the pixels with a red square-capped pen stroke drawn clipped into
 * an image. The colour test builds one control of each kind, sets a colour twice and counts paint
 * events on the window and its children after the second set.
 */
#include "ui/FlatButton.h"
#include "ui/LineShape.h"
#include "ui/ShapeBox.h"
#include "ui/Twips.h"
#include "ui/VbStyle.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <functional>

using namespace deved;

// The shapes of the widget kit: a line paints exactly the pixels of a square-capped pen stroke
// cut to the rectangle lines have always had, and says when it covers that rectangle; a colour
// set to the value it already has repaints nothing.
class TestWidgetKit : public QObject {
    Q_OBJECT
private slots:
    void linePaintsItsStroke_data();
    void linePaintsItsStroke();
    void sameColourRepaintsNothing_data();
    void sameColourRepaintsNothing();
};

using ColourSetter = std::function<void(QWidget*, const QColor&)>;
// Lets a std::function stand as a QTest data column, so each row carries the setter it tests.
Q_DECLARE_METATYPE(ColourSetter)

void TestWidgetKit::linePaintsItsStroke_data() {
    QTest::addColumn<QPoint>("from"); // in pixels
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("level") << QPoint(10, 20) << QPoint(40, 20) << 3 << true;
    QTest::newRow("level, drawn leftwards") << QPoint(40, 20) << QPoint(10, 20) << 3 << true;
    QTest::newRow("upright") << QPoint(20, 10) << QPoint(20, 45) << 3 << true;
    QTest::newRow("upright, drawn upwards") << QPoint(20, 45) << QPoint(20, 10) << 3 << true;
    QTest::newRow("hairline") << QPoint(10, 20) << QPoint(40, 20) << 1 << true;
    QTest::newRow("five wide") << QPoint(20, 10) << QPoint(20, 45) << 5 << true;
    QTest::newRow("even width") << QPoint(10, 20) << QPoint(40, 20) << 2 << false;
    QTest::newRow("slanted") << QPoint(10, 10) << QPoint(40, 30) << 3 << false;
}

// Rows expect WA_OpaquePaintEvent only for level or upright lines of odd width; the even-width and
// slanted rows expect it unset.
void TestWidgetKit::linePaintsItsStroke() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, width);
    QFETCH(bool, opaque);
    QWidget canvas;
    canvas.setFixedSize(60, 60);
    canvas.setAutoFillBackground(true);
    QPalette pal = canvas.palette();
    pal.setColor(QPalette::Window, Qt::black);
    canvas.setPalette(pal);
    // The rows give points in pixels, while LineShape takes twips, so each point is scaled by
    // kTwipsPerPixel.
    auto* line = new LineShape(&canvas, from * kTwipsPerPixel, to * kTwipsPerPixel, width, Qt::red);
    QCOMPARE(line->testAttribute(Qt::WA_OpaquePaintEvent), opaque);

    QImage expected(canvas.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
        QPainter painter(&expected);
        const int half = width / 2;
        // The clip is the normalized rectangle from one end to the other, grown by half the width
        // on each side and one more pixel at the far edges. For width 3, half is 1, so the level
        // row from 10,20 to 40,20 clips to x 9 to 42 and y 19 to 22.
        painter.setClipRect(
            QRect(from, to).normalized().adjusted(-half, -half, half + 1, half + 1));
        painter.setPen(QPen(Qt::red, width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(from, to);
    }
    // The grab is converted to the same RGB32 format as the expected image, so that QImage
    // equality compares pixels.
    QCOMPARE(canvas.grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
}

void TestWidgetKit::sameColourRepaintsNothing_data() {
    QTest::addColumn<ColourSetter>("setColour");
    QTest::newRow("label text") << ColourSetter([](QWidget* parent, const QColor& colour) {
        setTextColor(parent->findChild<QLabel*>(), colour);
    });
    QTest::newRow("button text") << ColourSetter([](QWidget* parent, const QColor& colour) {
        parent->findChild<FlatButton*>()->setTextColor(colour);
    });
    QTest::newRow("button face") << ColourSetter([](QWidget* parent, const QColor& colour) {
        parent->findChild<FlatButton*>()->setBackgroundColor(colour);
    });
    QTest::newRow("line") << ColourSetter([](QWidget* parent, const QColor& colour) {
        parent->findChild<LineShape*>()->setColor(colour);
    });
    QTest::newRow("box") << ColourSetter([](QWidget* parent, const QColor& colour) {
        parent->findChild<ShapeBox*>()->setFillColor(colour);
    });
}

void TestWidgetKit::sameColourRepaintsNothing() {
    QFETCH(ColourSetter, setColour);
    QWidget window;
    window.resize(120, 120);
    // One control of each kind, so that each row's findChild finds exactly the control it sets.
    new FlatButton(QStringLiteral("Busc"), Qt::gray, &window);
    (new QLabel(QStringLiteral("4"), &window))->move(0, 90);
    new LineShape(&window, {150, 1500}, {1500, 1500}, 3, Qt::red);
    (new ShapeBox(&window, Qt::red))->setGeometry(60, 60, 20, 20);
    // Set before the first showing, so that the later set to yellow repeats a value the control
    // already has.
    setColour(&window, Qt::yellow);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets the first paints finish before the counter is installed, so that they are not counted.
    QTest::qWait(20); // the first paint

    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            // Returning false lets every event go on to its widget.
            return false;
        }
    } counter;
    for (QWidget* child : window.findChildren<QWidget*>())
        child->installEventFilter(&counter);
    window.installEventFilter(&counter);
    setColour(&window, Qt::yellow);
    // Delivers any pending repaint, so that one would be counted before the comparison.
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    setColour(&window, Qt::green); // and a real change does repaint
    QCoreApplication::processEvents();
    QVERIFY(counter.paints > 0);
}

QTEST_MAIN(TestWidgetKit)
#include "tst_widget_kit.moc"
