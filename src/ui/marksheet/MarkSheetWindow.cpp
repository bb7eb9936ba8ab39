#include "ui/marksheet/MarkSheetWindow.h"

#include "ui/kit/AccessibleControl.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"
#include "ui/kit/WindowActivation.h"
#include "ui/kit/WindowDrag.h"
#include "ui/kit/WindowPlacement.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>

namespace deved {

MarkSheetWindow::MarkSheetWindow(const QString& title, int widthTwips, int heightTwips,
                                 QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      plate_(QSize(px(widthTwips), px(heightTwips))) {
    setWindowTitle(title);
    AccessibleControl::describeWindow(this);
    setFixedSize(px(widthTwips), px(heightTwips));
    // Seen only for the moment before the plate is painted.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, palette::grey80);
    setPalette(colours);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Esc closes the view as its "X" does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

FlatButton* MarkSheetWindow::makeCloseButton(const QRect& twips, const QColor& background) {
    auto* button = new FlatButton(QStringLiteral("X"), background, this);
    button->setObjectName(QStringLiteral("Command10")); // in both views
    button->setGeometry(twipsRect(twips));
    button->setFont(boldFont(Face::SansSerif, 9.75));
    button->setAccessibleName(tr("Cerrar %1").arg(windowTitle()));
    return button;
}

void MarkSheetWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    plate_.paint(painter, event->rect(), devicePixelRatioF());
}

void MarkSheetWindow::showEvent(QShowEvent* event) {
    keepTopRightCornerOnScreen(this);
    QWidget::showEvent(event);
}

void MarkSheetWindow::hideEvent(QHideEvent* event) {
    handBackActivation(this, event);
    QWidget::hideEvent(event);
}

void MarkSheetWindow::mousePressEvent(QMouseEvent* event) {
    // Labels and panels pass their presses on to here, and are found under the mouse; only a
    // press on the plate itself, or on a frame above it (frames take no mouse input), finds no
    // child there.
    if (childAt(event->position().toPoint()) == nullptr)
        startWindowDrag(this, event->globalPosition().toPoint());
}

} // namespace deved
