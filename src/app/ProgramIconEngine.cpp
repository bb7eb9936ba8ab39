/*
 * Every request Qt makes of the icon goes through icon(), which waits for the pooled ball on first
 * use and draws the whole icon once, so painting, sizes and pixmaps share one drawing.
 */
#include "app/ProgramIconEngine.h"

#include "ui/art/MainWindowArt.h"

#include <QPainter>

namespace deved {

ProgramIconEngine::ProgramIconEngine(std::shared_future<QImage> ball) : ball_(std::move(ball)) {}

const QIcon& ProgramIconEngine::icon() {
    // An empty icon means not yet drawn; a clone copies icon_ as it stands, so one made earlier
    // draws its own from the same shared ball.
    if (icon_.isNull())
        icon_ = MainWindowArt::programIcon(ball_.get());
    return icon_;
}

void ProgramIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap ProgramIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().pixmap(size, mode, state);
}

QSize ProgramIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().actualSize(size, mode, state);
}

QList<QSize> ProgramIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return icon().availableSizes(mode, state);
}

QIconEngine* ProgramIconEngine::clone() const {
    return new ProgramIconEngine(*this);
}

} // namespace deved
