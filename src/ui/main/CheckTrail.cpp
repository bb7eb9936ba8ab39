#include "ui/main/CheckTrail.h"

#include "ui/kit/VbStyle.h"

namespace deved {

CheckTrail::CheckTrail(QWidget* parent, const QRect& geometry, const QString& name)
    : QPlainTextEdit(parent) {
    setGeometry(geometry);
    setFont(designFont(Face::SansSerif, 12));
    setAccessibleName(name);
    // Green on black in every state: the trail is written by the checks only, never typed in.
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, palette::black);
        colours.setColor(group, QPalette::Text, palette::green);
    }
    setPalette(colours);
    setEnabled(false);
}

void CheckTrail::append(const QString& number) {
    QTextCursor caret = textCursor();
    caret.insertText(number + QLatin1Char(' '));
    setTextCursor(caret);
}

} // namespace deved
