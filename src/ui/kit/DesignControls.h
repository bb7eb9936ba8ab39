#pragma once

#include "ui/kit/VbStyle.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

class QLineEdit;

namespace deved {

class FlatButton;

// Controls in the look of the designs, built the same way in every window. Geometries are in
// pixels (see Twips.h for the designs' units).

// The object name of element `index` of the design's control array `name`: "numeros(7)". Every
// control keeps its design name as its object name (docs/architecture.md maps each to its
// member), with the array index of the design, which may count from 0 or from 1.
inline QString designName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Gives `widget` its design name, element `index` of array `name` or the single control `name`,
// and returns it: `drawFields_[k] = named(makeField(...), "happio", k);`.
template <typename Widget> Widget* named(Widget* widget, const char* name, int index) {
    widget->setObjectName(designName(name, index));
    return widget;
}
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A label with a transparent background, centred text and the given colour and font. A press on
// it is the label's own, not the window background's: it never drags the window.
template <typename Label = QLabel>
Label* makeLabel(QWidget* parent, const QString& text, const QRect& geometry, const QColor& color,
                 const QFont& font) {
    auto* label = new Label(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    setTextColor(label, color);
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

// A flat button in its own background colour.
FlatButton* makeButton(QWidget* parent, const QString& caption, const QRect& geometry,
                       const QColor& background, const QFont& font,
                       const QColor& text = palette::black);

// A one-line number box: the design's colours, a typing limit and the typing rule of numbers.
QLineEdit* makeField(QWidget* parent, const QRect& geometry, const QColor& base, const QColor& text,
                     const QFont& font, int typingLimit);

} // namespace deved
