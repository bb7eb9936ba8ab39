#include "ui/kit/NumberKeyFilter.h"

#include "model/EntryFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace deved {

void NumberKeyFilter::install(QLineEdit* edit) {
    // One filter, owned by the application, serves every field: the program makes its one
    // QApplication before any window and keeps it until it ends.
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
    case Qt::Key_Escape: // types nothing either, and goes on to the window (stops the blinking)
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

// Limits the user's edits to `limit` characters: a paste is cut to the room left, and a key
// typed into a full box does nothing. A text set by code may be longer; edits that do not
// lengthen it (deleting characters) are still accepted, and undo brings back what they took.
// A paste that had to be cut cannot be undone: the box takes a text its validator changed as
// a new text, and forgets its undo history.
class TypingLimit : public QValidator {
public:
    TypingLimit(int limit, QLineEdit* edit)
        : QValidator(edit), edit_(edit), limit_(limit), accepted_(edit->text()) {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { accepted_ = text; });
    }

    State validate(QString& input, int& pos) const override {
        const qsizetype room = std::max<qsizetype>(limit_, accepted_.size());
        if (input.size() <= room)
            return Acceptable;
        // Set by code, or brought back by undo: shown whole. Intermediate, not Invalid: the box
        // takes back only edits that spoil a text it held as valid, like the next key typed.
        if (!edit_->isModified() || edit_->isRedoAvailable())
            return Intermediate;
        // The caret stands at the end of what was inserted; the rest of the box is as it was.
        const QStringView after = QStringView(input).mid(pos);
        if (!accepted_.endsWith(after))
            return Invalid;
        qsizetype start = 0; // where the insertion began
        const qsizetype startLimit = std::min<qsizetype>(pos, accepted_.size() - after.size());
        while (start < startLimit && input[start] == accepted_[start])
            ++start;
        const qsizetype excess = input.size() - room;
        if (pos - start <= excess) // nothing of it fits
            return Invalid;
        input.remove(pos - excess, excess);
        pos -= int(excess);
        return Acceptable;
    }

private:
    const QLineEdit* edit_;
    int limit_;
    QString accepted_; // the text the box holds now
};

// QLineEdit's largest limit, which a new box has.
constexpr int kLargestMaxLength = 32767;

} // namespace

void setTypingLimit(QLineEdit* edit, int limit) {
    // Qt's own limit stays at its largest, a new box's: setting it lays the text out again.
    if (edit->maxLength() != kLargestMaxLength)
        edit->setMaxLength(kLargestMaxLength);
    edit->setValidator(new TypingLimit(limit, edit));
}

void setTextFromCode(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    edit->setCursorPosition(0);
}

} // namespace deved
