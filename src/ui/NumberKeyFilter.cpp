#include "ui/NumberKeyFilter.h"

#include "model/EntryFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace deved {

void NumberKeyFilter::install(QLineEdit* edit) {
    static auto* shared = new NumberKeyFilter(QCoreApplication::instance());
    edit->installEventFilter(shared);
}

bool NumberKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: // some platforms give Delete the text "\x7f"; it types nothing
        return false;
    default:
        break;
    }
    const QList<uint> typed = key->text().toUcs4();
    if (typed.isEmpty())
        return false;

    const char32_t original = typed.first();
    const char32_t replacement = filterTypedCharacter(original);
    if (replacement == 0)
        return true;
    if (replacement == original && typed.size() == 1)
        return false;
    // "." arrives as a space: deliver a space key in its place.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, key->modifiers(),
                    QString(QChar(char16_t(replacement))));
    QCoreApplication::sendEvent(watched, &space);
    return true;
}

namespace {

// Rejects any edit by the user that would make the text longer than the limit. A text set by
// code may be longer; edits that do not lengthen it (deleting characters) are still accepted.
class TypingLimit : public QValidator {
public:
    TypingLimit(int limit, QLineEdit* edit)
        : QValidator(edit), limit_(limit), acceptedLength_(edit->text().size()) {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { acceptedLength_ = text.size(); });
    }

    State validate(QString& input, int&) const override {
        return input.size() <= std::max<qsizetype>(limit_, acceptedLength_) ? Acceptable : Invalid;
    }

private:
    int limit_;
    qsizetype acceptedLength_; // the length of the text the box holds now
};

} // namespace

void setTypingLimit(QLineEdit* edit, int limit) {
    edit->setMaxLength(32767);
    edit->setValidator(new TypingLimit(limit, edit));
}

void setTextFromCode(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    edit->setCursorPosition(0);
}

} // namespace deved
