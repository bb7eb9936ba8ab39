#include "ui/celebration/StarField.h"

#include <QTest>

#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

using deved::StarField;

namespace {

// Hands out the numbers a test lists, in order; counts what it was asked for beyond them.
struct Script {
    std::deque<double> numbers;
    int overdrawn = 0;
};

deved::RandomSource scripted(const std::shared_ptr<Script>& script) {
    return [script] {
        if (script->numbers.empty()) {
            ++script->overdrawn;
            return 0.0;
        }
        const double r = script->numbers.front();
        script->numbers.pop_front();
        return r;
    };
}

struct Point {
    bool erase;
    float x;
    float y;
    int level;
    bool operator==(const Point&) const = default;
};

// A canvas that remembers every point painted on it.
class RecordingCanvas : public StarField::Canvas {
public:
    RecordingCanvas(int width, int height) : width_(width), height_(height) {}
    int widthTwips() const override { return width_; }
    int heightTwips() const override { return height_; }
    void erasePoint(float x, float y) override { points.push_back({true, x, y, 0}); }
    void paintPoint(float x, float y, int level) override {
        points.push_back({false, x, y, level});
    }
    std::vector<Point> points;

private:
    int width_;
    int height_;
};

// Dyadic fractions keep the single-precision arithmetic exact, so positions compare exactly.
constexpr int kWidth = 2048;
constexpr int kHeight = 1024;

// A field seeded on a kWidth x kHeight canvas: star 1 from `firstStar` (its x, y and speed
// draws), every other star at (0, 0) falling 10 twips a pass, far from the bottom edge for a
// few passes.
struct SeededField {
    explicit SeededField(std::initializer_list<double> firstStar) {
        script->numbers.assign(firstStar);
        script->numbers.insert(script->numbers.end(), 3 * (StarField::kStarCount - 1), 0.0);
        field.seed(canvas);
    }
    std::shared_ptr<Script> script = std::make_shared<Script>();
    RecordingCanvas canvas{kWidth, kHeight};
    StarField field{scripted(script)};
};

} // namespace

class TestStarField : public QObject {
    Q_OBJECT
private slots:
    void greyLevel_data();
    void greyLevel();
    void seedingDrawsXYSpeedAndFirstPassErasesTheStart();
    void starOnTheBottomEdgeWrapsOnePassLater();
};

void TestStarField::greyLevel_data() {
    QTest::addColumn<float>("speed");
    QTest::addColumn<int>("level");
    QTest::newRow("slowest after a wrap") << 5.0f << 20;
    QTest::newRow("slowest at the start") << 10.0f << 60;
    QTest::newRow("middle") << 20.0f << 140;
    QTest::newRow("fastest at the start") << 30.0f << 220;
    QTest::newRow("above 255 is capped") << 34.9f << 255;
    QTest::newRow("exactly 255") << 34.375f << 255;
    QTest::newRow("60.5 rounds down to even") << 10.0625f << 60;
    QTest::newRow("61.5 rounds up to even") << 10.1875f << 62;
    QTest::newRow("254.5 rounds down to even") << 34.3125f << 254;
}

void TestStarField::greyLevel() {
    QFETCH(float, speed);
    QFETCH(int, level);
    QCOMPARE(StarField::greyLevel(speed), level);
}

void TestStarField::seedingDrawsXYSpeedAndFirstPassErasesTheStart() {
    // x = 0.3 x 2048 = 614.4 and y = 0.7 x 1024 = 716.8 keep their whole parts only.
    SeededField seeded{0.3, 0.7, 0.25};
    auto& [script, canvas, field] = seeded;
    QVERIFY(field.isSeeded());
    QCOMPARE(field.starCount(), 325);
    QCOMPARE(script->numbers.size(), size_t(0));
    QCOMPARE(script->overdrawn, 0);

    const deved::Star& star = field.stars()[1];
    QCOMPARE(star.x, 614.0f);
    QCOMPARE(star.y, 716.0f);
    QCOMPARE(star.speed, 15.0f);

    // A second seeding leaves the stars alone.
    field.seed(canvas);
    QCOMPARE(script->overdrawn, 0);

    field.pass(canvas);
    QCOMPARE(canvas.points.size(), size_t(2 * StarField::kStarCount));
    QCOMPARE(canvas.points[0], (Point{true, 614, 716, 0}));
    QCOMPARE(canvas.points[1], (Point{false, 614, 731, StarField::greyLevel(15)}));
    // Record 0 is never touched: the last star painted is star 325, from (0, 0).
    QCOMPARE(canvas.points.back(), (Point{false, 0, 10, 60}));
    QCOMPARE(field.stars()[0].y, 0.0f);
}

void TestStarField::starOnTheBottomEdgeWrapsOnePassLater() {
    // Star 1 starts at y = 984 falling 20 a pass: 1004, then exactly the height 1024.
    SeededField seeded{0.5, 0.9609375, 0.5};
    auto& [script, canvas, field] = seeded;
    field.pass(canvas);
    canvas.points.clear();
    field.pass(canvas);
    QCOMPARE(canvas.points[0], (Point{true, 1024, 1004, 0}));
    QCOMPARE(canvas.points[1], (Point{false, 1024, kHeight, 140}));

    // Past the height it wraps: the new speed (5 + 0.25 x 30 = 12.5) is drawn before the new
    // column (0.25 x 2048 = 512), the erase goes to (0, 0), and the point on the edge stays.
    script->numbers = {0.25, 0.25};
    canvas.points.clear();
    field.pass(canvas);
    QCOMPARE(script->numbers.size(), size_t(0));
    QCOMPARE(script->overdrawn, 0);
    QCOMPARE(canvas.points[0], (Point{true, 0, 0, 0}));
    QCOMPARE(canvas.points[1], (Point{false, 512, 0, 80}));
    const deved::Star& star = field.stars()[1];
    QCOMPARE(star.speed, 12.5f);
    for (const Point& point : canvas.points)
        QVERIFY(!(point.x == 1024 && point.y == kHeight));
}

QTEST_APPLESS_MAIN(TestStarField)
#include "tst_star_field.moc"
