#include "ui/LineShape.h"
#include "ui/Twips.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace deved;

// The shapes of the widget kit: a line paints exactly the pixels of a square-capped pen stroke
// cut to the rectangle lines have always had, and says when it covers that rectangle.
class TestWidgetKit : public QObject {
    Q_OBJECT
private slots:
    void linePaintsItsStroke_data();
    void linePaintsItsStroke();
};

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
    auto* line = new LineShape(&canvas, from * kTwipsPerPixel, to * kTwipsPerPixel, width, Qt::red);
    QCOMPARE(line->testAttribute(Qt::WA_OpaquePaintEvent), opaque);

    QImage expected(canvas.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
        QPainter painter(&expected);
        const int half = width / 2;
        painter.setClipRect(
            QRect(from, to).normalized().adjusted(-half, -half, half + 1, half + 1));
        painter.setPen(QPen(Qt::red, width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(from, to);
    }
    QCOMPARE(canvas.grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
}

QTEST_MAIN(TestWidgetKit)
#include "tst_widget_kit.moc"
