/*
 * Paints an empty box's frame and base colour, records how it last took the focus, then hands its
 * place, colours, name, Tab position and focus to the real box and deletes itself.
 */
#include "ui/kit/EmptyBoxFrame.h"

#include <QFocusEvent>
#include <QPainter>

namespace deved {

EmptyBoxFrame::EmptyBoxFrame(QWidget* parent, const QRect& geometry, const QPalette& colours,
                             const QString& name)
    : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken); // as QAbstractScrollArea's
    setGeometry(geometry);
    setPalette(colours);
    setAccessibleName(name);
}

void EmptyBoxFrame::handOver(QWidget* box) {
    box->setGeometry(geometry());
    box->setPalette(palette());
    box->setAccessibleName(accessibleName());
    // Stacking the box just under the frame, which then hides, puts the box into the frame's place
    // in the parent's child order.
    box->stackUnder(this);
    QWidget::setTabOrder(this, box);
    box->setVisible(!isHidden()); // with the parent, as the frame was
    if (hasFocus())
        box->setFocus(focusReason_);
    hide();
    // The frame is deleted later rather than at once, because handOver may run from focusTaken,
    // which is emitted inside this frame's own focusInEvent.
    deleteLater();
}

void EmptyBoxFrame::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(contentsRect(), palette().base());
    QFrame::paintEvent(event);
}

void EmptyBoxFrame::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    // The reason is stored before the signal, so a handOver called from it passes on this same
    // reason.
    focusReason_ = event->reason();
    emit focusTaken();
}

} // namespace deved
