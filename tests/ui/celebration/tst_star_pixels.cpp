#include "ui/celebration/StarPixels.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

using deved::StarPixels;

namespace {

// The plain picture StarPixels stands for: one grey per pixel of the whole surface.
struct WholePicture {
    QSize size;
    std::vector<std::uint8_t> levels;
    std::vector<std::uint8_t> atFrameStart;

    explicit WholePicture(QSize surface)
        : size(surface), levels(std::size_t(surface.width() * surface.height()), 0),
          atFrameStart(levels) {}
    bool contains(int column, int row) const {
        return column >= 0 && row >= 0 && column < size.width() && row < size.height();
    }
    void paint(int column, int row, std::uint8_t level) {
        if (contains(column, row))
            levels[std::size_t(row * size.width() + column)] = level;
    }
    std::vector<QPoint> takeChanged() {
        std::vector<QPoint> changed;
        for (int row = 0; row < size.height(); ++row)
            for (int column = 0; column < size.width(); ++column) {
                const auto i = std::size_t(row * size.width() + column);
                if (levels[i] != atFrameStart[i])
                    changed.emplace_back(column, row);
            }
        atFrameStart = levels;
        return changed;
    }
};

// Both pictures agree on every pixel, through level() and through forEachLit().
bool sameLevels(const StarPixels& pixels, const WholePicture& whole) {
    int lit = 0;
    bool same = true;
    pixels.forEachLit([&](QPoint pixel, int level) {
        ++lit;
        same = same && level != 0 &&
               whole.levels[std::size_t(pixel.y() * whole.size.width() + pixel.x())] == level;
    });
    for (int row = 0; row < whole.size.height(); ++row)
        for (int column = 0; column < whole.size.width(); ++column)
            same = same && pixels.level(QPoint(column, row)) ==
                               whole.levels[std::size_t(row * whole.size.width() + column)];
    const auto wholeLit = std::count_if(whole.levels.begin(), whole.levels.end(),
                                        [](std::uint8_t level) { return level != 0; });
    return same && lit == wholeLit && pixels.litCount() == lit;
}

} // namespace

class TestStarPixels : public QObject {
    Q_OBJECT
private slots:
    void aFrameReportsOnlyWhatItChanged();
    void keepsWhatAWholePictureWouldShow_data();
    void keepsWhatAWholePictureWouldShow();
};

void TestStarPixels::aFrameReportsOnlyWhatItChanged() {
    StarPixels pixels;
    pixels.reset(QSize(20, 10));
    pixels.paint(3, 4, 200);
    pixels.paint(5, 5, 90);
    pixels.paint(-1, 0, 90); // outside: nothing
    pixels.paint(20, 0, 90);
    pixels.paint(0, 10, 90);
    QCOMPARE(pixels.takeChanged(), (std::vector<QPoint>{{3, 4}, {5, 5}}));

    pixels.paint(3, 4, 0);   // erased
    pixels.paint(5, 5, 0);   // erased and painted again in its grey: no change
    pixels.paint(5, 5, 90);  //
    pixels.paint(7, 1, 60);  // painted and erased within the frame: no change
    pixels.paint(7, 1, 0);   //
    pixels.paint(9, 2, 255); // painted over twice: the last grey counts
    pixels.paint(9, 2, 30);
    QCOMPARE(pixels.takeChanged(), (std::vector<QPoint>{{9, 2}, {3, 4}}));
    QCOMPARE(pixels.level(QPoint(9, 2)), std::uint8_t(30));
    QCOMPARE(pixels.level(QPoint(3, 4)), std::uint8_t(0));
    QCOMPARE(pixels.litCount(), 2);

    pixels.reset(QSize(20, 10));
    QCOMPARE(pixels.litCount(), 0);
    QVERIFY(pixels.takeChanged().empty());
}

void TestStarPixels::keepsWhatAWholePictureWouldShow_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("paintsPerFrame");
    QTest::addColumn<int>("erasedInTen"); // how many paints in ten are black
    // Points crowd a small surface, so that probes run into each other and erasing moves them.
    QTest::newRow("crowded") << QSize(40, 30) << 60 << 600 << 5;
    // More points in a frame than the frame's table first holds.
    QTest::newRow("a very busy frame") << QSize(300, 200) << 3 << 20000 << 5;
    // More lit points than the lit table first holds.
    QTest::newRow("mostly lit") << QSize(200, 100) << 20 << 400 << 1;
}

void TestStarPixels::keepsWhatAWholePictureWouldShow() {
    QFETCH(QSize, size);
    QFETCH(int, frames);
    QFETCH(int, paintsPerFrame);
    QFETCH(int, erasedInTen);

    std::mt19937 random(43);
    std::uniform_int_distribution<int> column(-2, size.width() + 1);
    std::uniform_int_distribution<int> row(-2, size.height() + 1);
    std::uniform_int_distribution<int> grey(1, 255);
    std::uniform_int_distribution<int> tenth(0, 9);
    StarPixels pixels;
    pixels.reset(size);
    WholePicture whole(size);
    for (int frame = 0; frame < frames; ++frame) {
        for (int i = 0; i < paintsPerFrame; ++i) {
            const int x = column(random);
            const int y = row(random);
            const auto level = std::uint8_t(tenth(random) < erasedInTen ? 0 : grey(random));
            pixels.paint(x, y, level);
            whole.paint(x, y, level);
        }
        QCOMPARE(pixels.takeChanged(), whole.takeChanged());
        QVERIFY(sameLevels(pixels, whole));
    }
}

QTEST_APPLESS_MAIN(TestStarPixels)
#include "tst_star_pixels.moc"
