#pragma once

#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <array>
#include <vector>

namespace deved {

// A picture of grey levels that is black almost everywhere and keeps only the parts that are
// not: the celebration's stars take some hundred kilobytes where an image of the screen takes a
// byte a pixel. The picture is cut into tiles one pixel wide and kTileHeight pixels tall; a tile
// that is all black takes no room but its entry in a directory.
//
// It also tells which pixels a run of writes changed: each call of takeChangedPixels() reports
// the pixels whose level differs from the one they had at the previous call.
class SparseGreyImage {
public:
    SparseGreyImage() = default;          // null: no pixels at all
    explicit SparseGreyImage(QSize size); // all black

    bool isNull() const { return directory_.empty(); }
    QSize size() const { return QSize(width_, height_); }

    // 0 is black. The pixel must lie inside the picture.
    uchar pixel(int x, int y) const {
        const quint32 tile = directory_[place(x, y)];
        return tile == 0 ? 0 : tiles_[tile][size_t(y % kTileHeight)];
    }
    void setPixel(int x, int y, uchar level);

    // Calls changed(x, y) once for each pixel written since the last call whose level differs
    // from the level it had then, in the order of their first writes; and gives back the tiles
    // that went all black.
    template <typename Changed> void takeChangedPixels(Changed changed);

    // Copies the levels of `area` (inside the picture) into `rows`: area.height() rows of
    // area.width() bytes, each `bytesPerLine` after the one before.
    void copy(const QRect& area, uchar* rows, qsizetype bytesPerLine) const;

    // How many tiles hold pixels that are not black, or did at the last takeChangedPixels().
    qsizetype tilesInUse() const { return qsizetype(tiles_.size() - 1 - freeTiles_.size()); }

private:
    static constexpr int kTileHeight = 64; // a cache line of pixels down a column
    using Tile = std::array<uchar, kTileHeight>;
    struct Write {
        quint32 tile;
        uchar row; // in the tile
        uchar before;
        uchar after; // filled in by takeChangedPixels()
    };

    size_t place(int x, int y) const {
        return size_t(x) * size_t(tilesPerColumn_) + size_t(y / kTileHeight);
    }
    quint32 newTile(size_t place);
    void releaseTileIfBlack(quint32 tile);

    int width_ = 0;
    int height_ = 0;
    int tilesPerColumn_ = 0;
    // By place(x, y): the tile that holds the pixel, or 0 where the pixels are all black.
    std::vector<quint32> directory_;
    std::vector<Tile> tiles_;           // tile 0 is never used
    std::vector<size_t> tilePlaces_;    // where each tile lies in the directory
    std::vector<quint32> tileLookedAt_; // by tile: the last take_ that looked whether it is black
    quint32 take_ = 0;                  // how many times takeChangedPixels() ran
    std::vector<quint32> freeTiles_;    // tiles given back, to be used again
    std::vector<Write> writes_;         // since the last takeChangedPixels(), in order
};

template <typename Changed> void SparseGreyImage::takeChangedPixels(Changed changed) {
    // Note each pixel's last level, wind the writes back (the earliest write of a pixel is
    // undone last), then replay them: a pixel whose level at the start differs from its last
    // changed, and is reported once since the replay makes the two equal.
    for (Write& write : writes_)
        write.after = tiles_[write.tile][write.row];
    for (auto write = writes_.rbegin(); write != writes_.rend(); ++write)
        tiles_[write->tile][write->row] = write->before;
    for (const Write& write : writes_) {
        uchar& pixel = tiles_[write.tile][write.row];
        if (pixel == write.after)
            continue;
        pixel = write.after;
        const size_t place = tilePlaces_[write.tile];
        changed(int(place / size_t(tilesPerColumn_)),
                int(place % size_t(tilesPerColumn_)) * kTileHeight + write.row);
    }
    // A tile may have gone all black where a pixel did; each such tile is looked at once.
    ++take_;
    for (const Write& write : writes_) {
        if (write.after == 0 && tileLookedAt_[write.tile] != take_) {
            tileLookedAt_[write.tile] = take_;
            releaseTileIfBlack(write.tile);
        }
    }
    writes_.clear();
}

} // namespace deved
