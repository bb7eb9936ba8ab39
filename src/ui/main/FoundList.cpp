#include "ui/main/FoundList.h"

#include "ui/kit/AccessibleControl.h"
#include "ui/kit/EmptyBoxFrame.h"
#include "ui/kit/VbStyle.h"

#include <QListWidget>

namespace deved {

namespace {

// Light grey on black.
QPalette listColours(QPalette colours) {
    colours.setColor(QPalette::Base, palette::black);
    colours.setColor(QPalette::Text, palette::greyC0);
    return colours;
}

} // namespace

FoundList::FoundList(QWidget* window, const QRect& geometry, const QString& name)
    : QObject(window),
      empty_(new EmptyBoxFrame(window, geometry, listColours(window->palette()), name)) {
    empty_->setFocusPolicy(Qt::StrongFocus); // as a list's
    AccessibleControl::describe(empty_, {QAccessible::List, {}, {}, {}});
    // Reached with Tab or a click: the list takes its place, and the focus with it.
    connect(empty_, &EmptyBoxFrame::focusTaken, this, &FoundList::list);
}

QListWidget* FoundList::list() {
    if (!list_) {
        list_ = new QListWidget(empty_->parentWidget());
        empty_->handOver(list_);
        empty_ = nullptr;
    }
    return list_;
}

QWidget* FoundList::focusStop() const {
    return list_ ? static_cast<QWidget*>(list_) : empty_;
}

void FoundList::add(const QString& number) {
    list()->addItem(number);
}

void FoundList::clear() {
    if (list_)
        list_->clear();
}

} // namespace deved
