#include "ui/kit/FieldMarks.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace deved {

namespace {

// Sizes in device-independent pixels: the ticket's fields are 33 x 23.
constexpr qreal kNotchMax = 8;       // the side of the corner notch in a tall box
constexpr qreal kWaveStep = 2;       // half a wave of the underline
constexpr qreal kWaveHeight = 1;     // from its middle to a crest
constexpr qreal kWaveFromBottom = 3; // below the digits, above the box's frame
constexpr qreal kRingWidth = 2;
constexpr qreal kRingInset = 1;

} // namespace

// The typing marks take the red of mistakes; the ring a blue that a player who confuses red and
// green still tells from both bars.
const QColor FieldMarks::kProblemColour = QColor(0xFF, 0x00, 0x00);
const QColor FieldMarks::kBonusColour = QColor(0x10, 0x50, 0xFF);

FieldMarks* FieldMarks::of(QLineEdit* box) {
    if (auto* marks = box->findChild<FieldMarks*>(QString(), Qt::FindDirectChildrenOnly))
        return marks;
    return new FieldMarks(box);
}

FieldMarks::FieldMarks(QLineEdit* box) : QObject(box), box_(box) {
    box_->installEventFilter(this);
}

void FieldMarks::setProblem(const QString& message) {
    if (problem_ == message)
        return;
    problem_ = message;
    describe();
    box_->update();
}

void FieldMarks::setBonus(bool bonus) {
    if (bonus_ == bonus)
        return;
    bonus_ = bonus;
    describe();
    box_->update();
}

void FieldMarks::setOwnToolTip(const QString& toolTip) {
    ownToolTip_ = toolTip;
    describe();
}

void FieldMarks::describe() {
    QStringList said;
    if (!problem_.isEmpty())
        said << problem_;
    if (bonus_)
        said << tr("Número complementario del sorteo");
    const QString text = said.join(QLatin1Char('\n'));
    box_->setToolTip(said.isEmpty() ? ownToolTip_ : text);
    box_->setAccessibleDescription(text);
}

bool FieldMarks::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_ || event->type() != QEvent::Paint || (problem_.isEmpty() && !bonus_))
        return QObject::eventFilter(watched, event);
    // The box paints itself first; the marks go on top, within the same paint event.
    static_cast<QObject*>(box_)->event(event);
    paintMarks();
    return true;
}

void FieldMarks::paintMarks() {
    QPainter painter(box_);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(box_->rect());

    if (bonus_) {
        painter.setPen(QPen(kBonusColour, kRingWidth));
        painter.setBrush(Qt::NoBrush);
        // Round at the ends and straight between them, so that it clears two digits.
        const qreal inset = kRingInset + kRingWidth / 2;
        const QRectF ring = box.adjusted(inset, inset, -inset, -inset);
        const qreal radius = std::min(ring.width(), ring.height()) / 2;
        painter.drawRoundedRect(ring, radius, radius);
    }
    if (problem_.isEmpty())
        return;

    const qreal notch = std::min(kNotchMax, std::floor(box.height() / 3));
    QPainterPath corner;
    corner.moveTo(box.right() - notch, box.top());
    corner.lineTo(box.right(), box.top());
    corner.lineTo(box.right(), box.top() + notch);
    corner.closeSubpath();
    painter.fillPath(corner, kProblemColour);

    // A zigzag from side to side near the bottom, clear of the box's frame.
    const qreal middle = box.bottom() - kWaveFromBottom;
    const qreal left = box.left() + 3;
    const qreal right = box.right() - 3;
    QPainterPath wave;
    wave.moveTo(left, middle);
    bool up = true;
    for (qreal x = left + kWaveStep; x <= right; x += kWaveStep, up = !up)
        wave.lineTo(x, middle + (up ? -kWaveHeight : kWaveHeight));
    painter.setPen(QPen(kProblemColour, 1.2));
    painter.drawPath(wave);
}

} // namespace deved
