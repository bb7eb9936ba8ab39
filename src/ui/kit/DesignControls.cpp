/*
 * Builds the designs' flat buttons and number fields at fixed pixel geometries, each made a child
 * of `parent`, which owns and deletes it.
 */
#include "ui/kit/DesignControls.h"

#include "ui/kit/FlatButton.h"
#include "ui/kit/NumberKeyFilter.h"

#include <QLineEdit>

namespace deved {

FlatButton* makeButton(QWidget* parent, const QString& caption, const QRect& geometry,
                       const QColor& background, const QFont& font, const QColor& text) {
    auto* button = new FlatButton(caption, background, parent);
    button->setGeometry(geometry);
    button->setFont(font);
    button->setTextColor(text);
    return button;
}

QLineEdit* makeField(QWidget* parent, const QRect& geometry, const QColor& base, const QColor& text,
                     const QFont& font, int typingLimit) {
    auto* field = new QLineEdit(parent);
    field->setGeometry(geometry);
    field->setFont(font);
    // The limit and the number filter act only on what the user types or pastes, so text set by
    // code is shown whole.
    setTypingLimit(field, typingLimit);
    // Starts from the field's own palette so that only Base and Text change and every other role
    // keeps the style's colours.
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::Text, text);
    field->setPalette(pal);
    NumberKeyFilter::install(field);
    return field;
}

} // namespace deved
