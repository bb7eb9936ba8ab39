#include "ui/main/CheckTrail.h"

#include "ui/kit/AccessibleControl.h"
#include "ui/kit/EmptyBoxFrame.h"
#include "ui/kit/VbStyle.h"

#include <QPlainTextEdit>

namespace deved {

namespace {

// Green on black in every state.
QPalette trailColours(QPalette colours) {
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, palette::black);
        colours.setColor(group, QPalette::Text, palette::green);
    }
    return colours;
}

} // namespace

CheckTrail::CheckTrail(QWidget* window, const QRect& geometry, const QString& name)
    : QObject(window),
      empty_(new EmptyBoxFrame(window, geometry, trailColours(window->palette()), name)) {
    empty_->setEnabled(false);               // the trail is written by the checks only
    empty_->setFocusPolicy(Qt::StrongFocus); // as a text box's, though disabled it takes none
    // What Qt tells of a text box of several lines that the program has disabled.
    AccessibleControl::describe(empty_, {QAccessible::EditableText,
                                         [](QAccessible::State& state) {
                                             state.editable = true;
                                             state.multiLine = true;
                                         },
                                         {},
                                         {}});
}

QPlainTextEdit* CheckTrail::box() {
    if (!box_) {
        box_ = new QPlainTextEdit(empty_->parentWidget());
        box_->setFont(designFont(Face::SansSerif, 12));
        box_->setEnabled(false);
        empty_->handOver(box_);
        empty_ = nullptr;
    }
    return box_;
}

void CheckTrail::append(const QString& number) {
    QPlainTextEdit* trail = box();
    QTextCursor caret = trail->textCursor();
    caret.insertText(number + QLatin1Char(' '));
    trail->setTextCursor(caret);
}

void CheckTrail::clear() {
    if (box_)
        box_->clear();
}

} // namespace deved
