#include "ui/kit/BlinkingLabel.h"
#include "ui/kit/CommandButton.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/LineShape.h"
#include "ui/kit/ProfileSelector.h"
#include "ui/kit/ShapeBox.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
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
    void blinkingLabelPaintsWhatALabelPaints_data();
    void blinkingLabelPaintsWhatALabelPaints();
    void buttonsClickOnEnterAndSpace_data();
    void buttonsClickOnEnterAndSpace();
    void profileListOpensAsAnEditableComboBoxList_data();
    void profileListOpensAsAnEditableComboBoxList();
};

using ColourSetter = std::function<void(QWidget*, const QColor&)>;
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
    new FlatButton(QStringLiteral("Busc"), Qt::gray, &window);
    (new QLabel(QStringLiteral("4"), &window))->move(0, 90);
    new LineShape(&window, {150, 1500}, {1500, 1500}, 3, Qt::red);
    (new ShapeBox(&window, Qt::red))->setGeometry(60, 60, 20, 20);
    setColour(&window, Qt::yellow);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20); // the first paint

    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    for (QWidget* child : window.findChildren<QWidget*>())
        child->installEventFilter(&counter);
    window.installEventFilter(&counter);
    setColour(&window, Qt::yellow);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    setColour(&window, Qt::green); // and a real change does repaint
    QCoreApplication::processEvents();
    QVERIFY(counter.paints > 0);
}

using LabelChange = std::function<void(QLabel*)>;
Q_DECLARE_METATYPE(LabelChange)

void TestWidgetKit::blinkingLabelPaintsWhatALabelPaints_data() {
    // Each change comes after the label has painted (and kept) its first look.
    QTest::addColumn<LabelChange>("change");
    QTest::newRow("first look") << LabelChange([](QLabel*) {});
    QTest::newRow("another colour")
        << LabelChange([](QLabel* label) { setTextColor(label, palette::orange); });
    QTest::newRow("another text") << LabelChange([](QLabel* label) { label->setText("5"); });
    QTest::newRow("aligned left") << LabelChange(
        [](QLabel* label) { label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); });
    QTest::newRow("another font") << LabelChange(
        [](QLabel* label) { label->setFont(boldFont(Face::Serif, 14.25)); });
    QTest::newRow("a margin, aligned left") << LabelChange([](QLabel* label) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setMargin(4);
    });
    QTest::newRow("disabled") << LabelChange([](QLabel* label) { label->setEnabled(false); });
}

void TestWidgetKit::blinkingLabelPaintsWhatALabelPaints() {
    // The same label twice over the same picture: a plain label filled with the picture, and
    // a blinking label given it.
    QFETCH(LabelChange, change);
    QImage picture(30, 40, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(8 * x, 6 * y, 90));
    QLabel plain(QStringLiteral("4"));
    BlinkingLabel blinking(QStringLiteral("4"));
    for (QLabel* label : {&plain, static_cast<QLabel*>(&blinking)}) {
        label->resize(picture.size());
        label->setAlignment(Qt::AlignCenter);
        label->setFont(boldFont(Face::SansSerif, 18));
        setTextColor(label, palette::yellow);
    }
    QPalette pal = plain.palette();
    pal.setBrush(QPalette::Window, QPixmap::fromImage(picture));
    plain.setPalette(pal);
    plain.setAutoFillBackground(true);
    blinking.setBackgroundPicture(QPixmap::fromImage(picture));
    const auto looksAlike = [&] {
        return plain.grab().toImage().convertToFormat(QImage::Format_RGB32) ==
               blinking.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QVERIFY(looksAlike());
    change(&plain);
    change(&blinking);
    QVERIFY(looksAlike());
}

void TestWidgetKit::buttonsClickOnEnterAndSpace_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("repeats"); // presses the held key repeats before its release
    QTest::addColumn<int>("clicks");
    const Qt::KeyboardModifiers none;
    QTest::newRow("Return") << Qt::Key_Return << none << 0 << 1;
    QTest::newRow("Enter of the keypad")
        << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0 << 1;
    QTest::newRow("Space") << Qt::Key_Space << none << 0 << 1;
    // Held down on "GUARDAR", a repeating key would go on to answer the question it opens.
    QTest::newRow("Return held") << Qt::Key_Return << none << 3 << 1;
    QTest::newRow("Ctrl+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier)
                                 << 0 << 0;
}

// Commands are buttons outside any dialog: the focused one acts on Enter as well as on Space,
// once per press of the key, whether drawn flat or in the style of the desktop.
void TestWidgetKit::buttonsClickOnEnterAndSpace() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, repeats);
    QFETCH(int, clicks);
    QWidget window;
    const QList<QPushButton*> buttons{new CommandButton(QStringLiteral("GUARDAR"), &window),
                                      new FlatButton(QStringLiteral("Borrar"), Qt::red, &window)};
    for (QPushButton* button : buttons) {
        QSignalSpy clicked(button, &QPushButton::clicked);
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        QTest::keyPress(button, key, modifiers);
        for (int i = 0; i < repeats; ++i) { // a held key repeats as release and press pairs
            for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
                QKeyEvent repeat(type, key, modifiers, text, true);
                QCoreApplication::sendEvent(button, &repeat);
            }
        }
        QCOMPARE(clicked.count(), 0); // the click comes with the key's release
        // Shift pressed meanwhile does not keep the button down.
        QTest::keyRelease(button, key, modifiers | Qt::ShiftModifier);
        QCOMPARE(clicked.count(), clicks);
        QVERIFY(!button->isDown());

        // Held since before the button had the focus (the Enter that answered the save
        // question), the key's repeats and its release click nothing.
        for (int i = 0; i < repeats; ++i) {
            QKeyEvent press(QEvent::KeyPress, key, modifiers, text, true);
            QCoreApplication::sendEvent(button, &press);
            QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, i + 1 < repeats);
            QCoreApplication::sendEvent(button, &release);
        }
        QCOMPARE(clicked.count(), clicks);
        QVERIFY(!button->isDown());
    }
}

void TestWidgetKit::profileListOpensAsAnEditableComboBoxList_data() {
    QTest::addColumn<int>("extraNames");
    QTest::newRow("the two profiles") << 0;
    QTest::newRow("more names than the list shows") << 20;
}

// With the font the windows give it, the profile box's list opens as the list of a Qt editable
// combo box with the same names, font and colours, in size, scroll bar and pixels: what the box
// changes (focus, wheel, naming) leaves its list alone.
void TestWidgetKit::profileListOpensAsAnEditableComboBoxList() {
    QFETCH(int, extraNames);
    QWidget window;
    window.resize(400, 300);
    auto* profiles = new ProfileSelector(&window);
    auto* reference = new QComboBox(&window);
    reference->setEditable(true);
    reference->addItems({QStringLiteral("ZE6"), QStringLiteral("Zavidar")});
    reference->setPalette(profiles->palette());
    for (int i = 0; i < extraNames; ++i) {
        profiles->addItem(QStringLiteral("P%1").arg(i));
        reference->addItem(QStringLiteral("P%1").arg(i));
    }
    for (QComboBox* box : {static_cast<QComboBox*>(profiles), reference}) {
        box->setGeometry(10, 10, 65, 21);
        box->setFont(boldFont(Face::SansSerif, 8.25));
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // One list open at a time, as the user has them.
    QList<QImage> lists;
    for (QComboBox* box : {static_cast<QComboBox*>(profiles), reference}) {
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        lists.append(box->view()->window()->grab().toImage());
        box->hidePopup();
    }
    QCOMPARE(profiles->view()->verticalScrollBarPolicy(),
             reference->view()->verticalScrollBarPolicy());
    QCOMPARE(profiles->view()->font(), reference->view()->font());
    QCOMPARE(lists.front(), lists.back());
}

QTEST_MAIN(TestWidgetKit)
#include "tst_widget_kit.moc"
