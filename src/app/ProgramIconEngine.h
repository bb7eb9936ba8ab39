#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QImage>

#include <future>

namespace deved {

// The program's icon, drawn when a window first asks for it. Its ball is drawn on a thread of
// the pool as the program starts; its number, which needs a font, on the main thread, which
// has that font loaded by the time its window is made (a font loaded on another thread would
// hold up the main window's own in Qt's font database). Set on the application before the
// first window exists, the icon costs the start nothing (a platform that shows no icons never
// asks), where drawing it at once, or setting it on windows already made, would.
class ProgramIconEngine : public QIconEngine {
public:
    explicit ProgramIconEngine(std::shared_future<QImage> ball);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    const QIcon& icon();

    std::shared_future<QImage> ball_;
    QIcon icon_; // once drawn
};

} // namespace deved
