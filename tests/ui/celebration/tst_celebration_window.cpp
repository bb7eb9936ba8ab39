#include "ui/celebration/CelebrationControls.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPicture>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>
#include <vector>

using deved::CelebrationWindow;
using deved::StarField;
using deved::testing::caption;
using deved::testing::exitLink;

namespace {

// A repeatable spread of numbers in [0, 1) that counts how often it was asked.
deved::RandomSource countingRandom(const std::shared_ptr<int>& draws) {
    return [draws] {
        ++*draws;
        double whole = 0;
        return std::modf(*draws * 0.6180339887498949, &whole);
    };
}

std::vector<deved::Star> positions(const CelebrationWindow& window) {
    const auto& stars = window.starField().stars();
    return {stars.begin() + 1, stars.begin() + 1 + window.starField().starCount()};
}

// The colour of the device pixel that holds a place given in twips.
QRgb pixelAt(CelebrationWindow& window, float x, float y) {
    const QImage shot = window.grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    return shot.pixel(int(x * dpr / 15), int(y * dpr / 15));
}

} // namespace

class TestCelebrationWindow : public QObject {
    Q_OBJECT
private slots:
    void showCoversTheScreenAndPlacesTheStars();
    void salirHidesAndShowGoesOnWithoutNewStars();
    void framesRepaintEveryChangedPixel();
    void paintsTheSameOnAPainterOfAnyKind_data();
    void paintsTheSameOnAPainterOfAnyKind();
    void escapeAndSalirCloseItOnAnyScreen_data();
    void escapeAndSalirCloseItOnAnyScreen();
    void anOpenQuestionStaysInFront();
};

void TestCelebrationWindow::showCoversTheScreenAndPlacesTheStars() {
    auto draws = std::make_shared<int>(0);
    CelebrationWindow window(nullptr, countingRandom(draws));
    window.showFullScreenInFront();
    // The stars are placed at once: three draws each (frames that run later draw more).
    QCOMPARE(*draws, 3 * StarField::kStarCount);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(QApplication::activeWindow(), &window); // Esc closes it at once

    QVERIFY(window.isVisible());
    QVERIFY(window.isFullScreen());
    QCOMPARE(window.geometry(), window.screen()->geometry());
    QCOMPARE(window.windowTitle(), QStringLiteral("Form4"));
    QVERIFY(window.windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint));
    QCOMPARE(caption(window)->text(), QStringLiteral("............. OMEDETOU ............."));
    QCOMPARE(exitLink(window)->text(), QStringLiteral("Salir"));
    QVERIFY(exitLink(window)->isVisible());
    QVERIFY(caption(window)->isVisible());
    QVERIFY(window.animationTimer()->isActive());

    // A frame paints each star one device pixel wide in its grey.
    window.animationTimer()->stop();
    window.animateFrame();
    const deved::Star star = window.starField().stars()[1];
    const int level = StarField::greyLevel(star.speed);
    QCOMPARE(pixelAt(window, star.x, star.y), qRgb(level, level, level));
}

void TestCelebrationWindow::salirHidesAndShowGoesOnWithoutNewStars() {
    auto draws = std::make_shared<int>(0);
    CelebrationWindow window(nullptr, countingRandom(draws));
    window.showFullScreenInFront();
    // The stars are placed at once: three draws each (frames that run later draw more).
    QCOMPARE(*draws, 3 * StarField::kStarCount);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.animateFrame();

    QTest::mouseClick(exitLink(window), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QVERIFY(!window.animationTimer()->isActive());
    const std::vector<deved::Star> before = positions(window);
    const int drawsBefore = *draws;
    const deved::Star star = before.front();

    window.showFullScreenInFront();
    QVERIFY(window.isVisible());
    QVERIFY(window.animationTimer()->isActive());
    QCOMPARE(*draws, drawsBefore);
    const std::vector<deved::Star> after = positions(window);
    QVERIFY(std::equal(before.begin(), before.end(), after.begin(), after.end(),
                       [](const deved::Star& a, const deved::Star& b) {
                           return a.x == b.x && a.y == b.y && a.speed == b.speed;
                       }));
    // The background is fresh: the point painted before hiding is gone.
    QCOMPARE(pixelAt(window, star.x, star.y), qRgb(0, 0, 0));
}

void TestCelebrationWindow::escapeAndSalirCloseItOnAnyScreen_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("the design's size") << QSize(793, 412);
    QTest::newRow("smaller than the design") << QSize(400, 300); // e.g. a small screen at 200%
}

void TestCelebrationWindow::escapeAndSalirCloseItOnAnyScreen() {
    QFETCH(QSize, size);
    CelebrationWindow window;
    window.showFullScreenInFront();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showNormal();
    window.resize(size);
    QTRY_COMPARE(window.size(), size);
    // The way out stays on the window.
    QVERIFY(window.rect().contains(exitLink(window)->geometry()));
    // So does the middle of the caption.
    QVERIFY(window.rect().contains(caption(window)->geometry().center()));
    QTest::mouseClick(exitLink(window), Qt::LeftButton);
    QVERIFY(!window.isVisible());

    window.showFullScreenInFront();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void TestCelebrationWindow::framesRepaintEveryChangedPixel() {
    // A frame repaints only what it changed; after some frames the screen must still show
    // exactly what painting the whole window shows.
    auto draws = std::make_shared<int>(0);
    CelebrationWindow window(nullptr, countingRandom(draws));
    window.showFullScreenInFront();
    // The stars are placed at once: three draws each (frames that run later draw more).
    QCOMPARE(*draws, 3 * StarField::kStarCount);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.animationTimer()->stop();
    for (int frame = 0; frame < 40; ++frame) {
        window.animateFrame();
        QCoreApplication::processEvents(); // the repaint
    }
    QScreen* screen = window.screen();
    const QImage onScreen = screen->grabWindow(window.winId()).toImage();
    if (onScreen.isNull())
        QSKIP("this platform cannot read the window back");
    const QImage whole = window.grab().toImage().convertToFormat(onScreen.format());
    QCOMPARE(onScreen.size(), whole.size());
    QVERIFY(onScreen == whole);
}

void TestCelebrationWindow::paintsTheSameOnAPainterOfAnyKind_data() {
    QTest::addColumn<bool>("wholeWindow");
    QTest::newRow("the whole window") << true;
    QTest::newRow("a few pixels around each star") << false;
}

// Onto a picture in memory (the screen, a grab) the stars' greys are written straight into its
// pixels; onto any other paint device they go through the painter. Both must show the same.
void TestCelebrationWindow::paintsTheSameOnAPainterOfAnyKind() {
    QFETCH(bool, wholeWindow);
    auto draws = std::make_shared<int>(0);
    CelebrationWindow window(nullptr, countingRandom(draws));
    window.showFullScreenInFront();
    // The stars are placed at once: three draws each (frames that run later draw more).
    QCOMPARE(*draws, 3 * StarField::kStarCount);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.animationTimer()->stop();
    for (int frame = 0; frame < 10; ++frame)
        window.animateFrame();
    const QImage grabbed = window.grab().toImage();
    if (grabbed.devicePixelRatio() != 1)
        QSKIP("compares pixels one to one");

    QRegion area;
    if (wholeWindow) {
        area = window.rect();
    } else {
        for (const deved::Star& star : positions(window))
            area += QRect(int(star.x / 15) - 1, int(star.y / 15) - 2, 3, 4);
        area &= window.rect();
    }
    QPicture picture; // recorded painter calls: no pixels to write into
    window.render(&picture, QPoint(), area);
    QImage replayed(grabbed.size(), QImage::Format_RGB32);
    replayed.fill(Qt::magenta);
    QPainter(&replayed).drawPicture(0, 0, picture);
    const QImage expected = grabbed.convertToFormat(QImage::Format_RGB32);
    int compared = 0;
    for (const QRect& rect : area)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x, ++compared)
                QCOMPARE(replayed.pixel(x, y), expected.pixel(x, y));
    QVERIFY(compared >= 325);
}

// Six hits can come while a question of the save window waits for its answer. The question
// blocks every window, the celebration too: it must stay in front, where the user can answer
// it, not hide behind a screen of stars that takes no click. Once it is answered the keyboard
// goes to the celebration, which Esc then closes, handing the keyboard back to its owner.
void TestCelebrationWindow::anOpenQuestionStaysInFront() {
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    CelebrationWindow window(&owner);
    QMessageBox question(QMessageBox::Question, QStringLiteral("Deved 6"), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No, &owner);
    bool questionActive = false;
    bool shown = false;
    bool questionInFront = false;
    QTimer::singleShot(0, &question, [&] {
        questionActive = QTest::qWaitFor([&] { return QApplication::activeWindow() == &question; });
        window.showFullScreenInFront();
        shown = window.isVisible();
        QCoreApplication::processEvents(); // the activations asked for
        questionInFront = QApplication::activeWindow() == &question;
        question.reject();
    });
    question.exec();
    QVERIFY(questionActive);
    QVERIFY(shown);
    QVERIFY(questionInFront);

    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &owner);
}

QTEST_MAIN(TestCelebrationWindow)
#include "tst_celebration_window.moc"
