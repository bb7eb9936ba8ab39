/*
 * Moves a top-level window with the mouse: the platform's own move is asked for first, and only if
 * it refuses does a self-deleting ManualDrag follow the application's mouse events until a button
 * is released.
 */
#include "ui/kit/WindowDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace deved {

namespace {

// Moves a window with the mouse until any button is released, then removes itself.
class ManualDrag : public QObject {
public:
    ManualDrag(QWidget* window, QPoint globalPress)
        : window_(window), offset_(globalPress - window->pos()) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseMove:
            if (window_) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                // The offset keeps the pressed point under the cursor: a press at (500,300) on a
                // window at (400,200) gives (100,100), so the mouse at (520,310) puts the window
                // at (420,210).
                window_->move(mouse->globalPosition().toPoint() - offset_);
            }
            return false;
        case QEvent::MouseButtonRelease:
            qApp->removeEventFilter(this);
            deleteLater();
            return false;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> window_;
    QPoint offset_;
};

} // namespace

void startWindowDrag(QWidget* window, QPoint globalPressPosition) {
    QWidget* top = window->window();
    if (QWindow* handle = top->windowHandle(); handle && handle->startSystemMove())
        return;
    new ManualDrag(top, globalPressPosition);
}

} // namespace deved
