/*
 * Builds design fonts and recolours widget text. Each design face maps to a Liberation or DejaVu
 * family, with a style hint for fallback.
 */
#include "ui/VbStyle.h"

#include <QPalette>
#include <QWidget>

namespace deved {

namespace {

QString familyFor(Face face) {
    switch (face) {
    case Face::SansSerif:
        return QStringLiteral("Liberation Sans");
    case Face::TimesNewRoman:
    case Face::Serif:
        return QStringLiteral("Liberation Serif");
    case Face::Batang:
        return QStringLiteral("DejaVu Serif");
    }
    // An empty family leaves the choice to Qt's matching and the style hint.
    return {};
}

} // namespace

// For example, 14.25 points become qRound(19.0) = 19 pixels, and anything that rounds below 1
// becomes 1.
QFont designFont(Face face, double points, FontStyle style) {
    QFont font(familyFor(face));
    font.setStyleHint(face == Face::SansSerif ? QFont::SansSerif : QFont::Serif);
    // Designs count points at 96 dots per inch; pixel sizes keep the layout independent of the
    // screen's reported resolution.
    font.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

// Gives every text role, disabled ones included, the same colour, so that disabled widgets keep
// it.
void setTextColor(QWidget* widget, const QColor& color) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::ButtonText, color);
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::Disabled, QPalette::Text, color);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, color);
    widget->setPalette(pal);
}

} // namespace deved
