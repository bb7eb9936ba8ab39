#include "ui/SparseGreyImage.h"

#include <QImage>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <vector>

using deved::SparseGreyImage;

namespace {

// The same picture kept whole, one byte a pixel, to check the sparse one against.
class Reference {
public:
    explicit Reference(QSize size) : size_(size), levels_(size_t(size.width() * size.height())) {}
    uchar& at(int x, int y) { return levels_[size_t(y * size_.width() + x)]; }
    QSize size() const { return size_; }
    const std::vector<uchar>& levels() const { return levels_; }

private:
    QSize size_;
    std::vector<uchar> levels_;
};

// Writes to both pictures.
struct Pictures {
    explicit Pictures(QSize size) : sparse(size), whole(size), lastTaken(size) {}
    void set(int x, int y, uchar level) {
        sparse.setPixel(x, y, level);
        whole.at(x, y) = level;
    }
    SparseGreyImage sparse;
    Reference whole;
    Reference lastTaken; // the whole picture at the last takeChangedPixels()
};

// Takes the changes and checks them and every pixel against the whole picture.
void verifyFrame(Pictures& pictures, QRandomGenerator& random) {
    const QSize size = pictures.whole.size();
    QSet<QPoint> reported;
    bool repeated = false;
    pictures.sparse.takeChangedPixels([&](int x, int y) {
        repeated = repeated || reported.contains(QPoint(x, y));
        reported.insert(QPoint(x, y));
    });
    QVERIFY2(!repeated, "a changed pixel was reported twice");

    QSet<QPoint> changed;
    int notBlack = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const uchar level = pictures.whole.at(x, y);
            if (level != pictures.lastTaken.at(x, y))
                changed.insert(QPoint(x, y));
            notBlack += level != 0;
            QCOMPARE(pictures.sparse.pixel(x, y), level);
        }
    }
    QCOMPARE(reported, changed);
    pictures.lastTaken = pictures.whole;
    // Every tile kept holds a pixel that is not black: black tiles were given back.
    QVERIFY(pictures.sparse.tilesInUse() <= notBlack);

    // Copies of small areas (looked up pixel by pixel) and large ones.
    for (int n = 0; n < 6; ++n) {
        const int left = random.bounded(size.width());
        const int top = random.bounded(size.height());
        const QRect area(left, top, 1 + random.bounded(size.width() - left),
                         1 + random.bounded(size.height() - top));
        const qsizetype bytesPerLine = area.width() + 3;
        std::vector<uchar> rows(size_t(bytesPerLine * area.height()), 0xab);
        pictures.sparse.copy(area, rows.data(), bytesPerLine);
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                QCOMPARE(rows[size_t(y * bytesPerLine + x)],
                         pictures.whole.at(area.left() + x, area.top() + y));
    }
}

} // namespace

class TestSparseGreyImage : public QObject {
    Q_OBJECT
private slots:
    void newPictureIsBlack();
    void keepsWritesAndReportsChanges_data();
    void keepsWritesAndReportsChanges();
    void givesBackEverythingWhenAllBlack();
};

void TestSparseGreyImage::newPictureIsBlack() {
    QVERIFY(SparseGreyImage().isNull());
    SparseGreyImage picture(QSize(30, 100));
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(30, 100));
    QCOMPARE(picture.pixel(29, 99), uchar(0));
    picture.setPixel(3, 4, 0); // black on black
    int reports = 0;
    picture.takeChangedPixels([&](int, int) { ++reports; });
    QCOMPARE(reports, 0);
    QCOMPARE(picture.tilesInUse(), 0);
}

void TestSparseGreyImage::keepsWritesAndReportsChanges_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("stars"); // else writes anywhere
    // Odd sizes, so that the last tile of a column is cut short.
    QTest::newRow("writes anywhere") << QSize(37, 150) << false;
    QTest::newRow("stars down columns") << QSize(120, 201) << true;
}

// Frames of writes like the celebration's: stars that each erase their last point and paint
// the next one a little further down their column, several passes a frame, and that leave their
// last point behind when they start again at the top. Or writes anywhere, a third of them black.
void TestSparseGreyImage::keepsWritesAndReportsChanges() {
    QFETCH(QSize, size);
    QFETCH(bool, stars);
    QRandomGenerator random(7);
    Pictures pictures(size);
    struct Star {
        int x;
        int y;
    };
    std::vector<Star> field;
    for (int i = 0; i < 40; ++i)
        field.push_back({random.bounded(size.width()), random.bounded(size.height())});

    for (int frame = 0; frame < 30; ++frame) {
        for (int pass = 0; pass < 10; ++pass) {
            if (!stars) {
                for (int n = 0; n < 60; ++n)
                    pictures.set(random.bounded(size.width()), random.bounded(size.height()),
                                 random.bounded(3) == 0 ? 0 : uchar(1 + random.bounded(255)));
                continue;
            }
            for (Star& star : field) {
                Star erase = star;
                star.y += random.bounded(3);
                if (star.y >= size.height()) {
                    star = {random.bounded(size.width()), 0};
                    erase = {0, 0};
                }
                pictures.set(erase.x, erase.y, 0);
                pictures.set(star.x, star.y, uchar(60 + star.x % 190));
            }
        }
        verifyFrame(pictures, random);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("after frame %1").arg(frame)));
    }
}

void TestSparseGreyImage::givesBackEverythingWhenAllBlack() {
    const QSize size(25, 130);
    SparseGreyImage picture(size);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, uchar(1 + (x + y) % 255));
    picture.takeChangedPixels([](int, int) {});
    QVERIFY(picture.tilesInUse() > 0);
    for (int y = size.height() - 1; y >= 0; --y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, 0);
    int reports = 0;
    picture.takeChangedPixels([&](int, int) { ++reports; });
    QCOMPARE(reports, size.width() * size.height());
    QCOMPARE(picture.tilesInUse(), 0);
    QCOMPARE(picture.pixel(7, 70), uchar(0));
}

QTEST_MAIN(TestSparseGreyImage)
#include "tst_sparse_grey_image.moc"
