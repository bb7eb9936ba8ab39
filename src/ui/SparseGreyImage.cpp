/*
 * Stores the picture as tiles. A tile is made on the first non-black write to an all-black span of
 * a column, taken from the free list when one is there, and handed back once a take finds it all
 * black. Every setPixel logs the level it overwrites, which lets takeChangedPixels compare each
 * pixel with its level at the previous take.
 */
#include "ui/SparseGreyImage.h"

#include <cstring>

namespace deved {

// The tile vectors start with one entry so that index 0 can mean an all-black place. For a height
// of 100, tilesPerColumn is (100 + 63) / 64 = 2.
SparseGreyImage::SparseGreyImage(QSize size)
    : width_(qMax(0, size.width())), height_(qMax(0, size.height())),
      tilesPerColumn_((height_ + kTileHeight - 1) / kTileHeight),
      directory_(size_t(width_) * size_t(tilesPerColumn_)), tiles_(1), tilePlaces_(1),
      tileLookedAt_(1) {}

quint32 SparseGreyImage::newTile(size_t place) {
    quint32 tile;
    if (freeTiles_.empty()) {
        tile = quint32(tiles_.size());
        tiles_.emplace_back();
        tilePlaces_.push_back(place);
        tileLookedAt_.push_back(take_);
    } else {
        tile = freeTiles_.back();
        freeTiles_.pop_back();
        tilePlaces_[tile] = place; // all black: tiles are given back only when they are
    }
    directory_[place] = tile;
    return tile;
}

void SparseGreyImage::releaseTileIfBlack(quint32 tile) {
    const size_t place = tilePlaces_[tile];
    if (directory_[place] != tile)
        return; // given back already
    // Eight words at a time: this runs for every pixel a frame turned black.
    std::array<quint64, kTileHeight / 8> words;
    std::memcpy(words.data(), tiles_[tile].data(), sizeof words);
    quint64 any = 0;
    for (const quint64 word : words)
        any |= word;
    if (any != 0)
        return;
    directory_[place] = 0;
    freeTiles_.push_back(tile);
}

void SparseGreyImage::setPixel(int x, int y, uchar level) {
    const size_t where = place(x, y);
    quint32 tile = directory_[where];
    if (tile == 0) {
        if (level == 0)
            return; // black already, and black at the last takeChangedPixels()
        tile = newTile(where);
    }
    // For example, y = 130 lies in the column's third tile (130 / 64 = 2), at row 130 % 64 = 2.
    const auto row = uchar(y % kTileHeight);
    uchar& pixel = tiles_[tile][row];
    // The old level is logged on every write, repeats included. Winding the log back restores the
    // earliest one.
    writes_.push_back({tile, row, pixel, 0});
    pixel = level;
}

void SparseGreyImage::copy(const QRect& area, uchar* rows, qsizetype bytesPerLine) const {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        uchar* row = rows + (y - area.top()) * bytesPerLine;
        for (int x = area.left(); x <= area.right(); ++x)
            row[x - area.left()] = pixel(x, y);
    }
}

} // namespace deved
