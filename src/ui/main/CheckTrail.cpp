#include "ui/main/CheckTrail.h"

#include "ui/kit/AccessibleControl.h"
#include "ui/kit/VbStyle.h"

#include <QFrame>
#include <QPainter>
#include <QPlainTextEdit>

namespace deved {

namespace {

// An empty text box as it paints: the frame of a scroll area and, inside it, the base colour of
// its viewport.
class EmptyTextBoxFrame : public QFrame {
public:
    explicit EmptyTextBoxFrame(QWidget* parent) : QFrame(parent) {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken); // as QAbstractScrollArea's
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).fillRect(contentsRect(), palette().base());
        QFrame::paintEvent(event);
    }
};

} // namespace

CheckTrail::CheckTrail(QWidget* window, const QRect& geometry, const QString& name)
    : QObject(window), window_(window), palette_(window->palette()), name_(name) {
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette_.setColor(group, QPalette::Base, palette::black);
        palette_.setColor(group, QPalette::Text, palette::green);
    }
    empty_ = new EmptyTextBoxFrame(window);
    empty_->setGeometry(geometry);
    empty_->setEnabled(false); // the trail is written by the checks only
    empty_->setPalette(palette_);
    // What Qt tells of a text box of several lines that the program has disabled.
    AccessibleControl::describe(empty_, {QAccessible::EditableText,
                                         [](QAccessible::State& state) {
                                             state.editable = true;
                                             state.multiLine = true;
                                         },
                                         {},
                                         {}});
    empty_->setAccessibleName(name_);
}

QPlainTextEdit* CheckTrail::box() {
    if (box_)
        return box_;
    box_ = new QPlainTextEdit(window_);
    box_->setGeometry(empty_->geometry());
    box_->setFont(designFont(Face::SansSerif, 12));
    box_->setEnabled(false);
    box_->setPalette(palette_);
    box_->setAccessibleName(name_);
    // Where the stand-in was among the window's controls, for drawing and for screen readers.
    box_->stackUnder(empty_);
    box_->show(); // with the window, as the stand-in was

    delete empty_;
    empty_ = nullptr;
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
