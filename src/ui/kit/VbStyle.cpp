#include "ui/kit/VbStyle.h"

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
    return {};
}

// Whether every text role of every colour group already has `color`.
bool hasTextColor(const QPalette& pal, const QColor& color) {
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            if (pal.color(group, role) != color)
                return false;
    return true;
}

} // namespace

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

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette pal = widget->palette();
    // Setting the colour a widget already has builds no palette and repaints nothing.
    if (hasTextColor(pal, color))
        return;
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::ButtonText, color);
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::Disabled, QPalette::Text, color);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, color);
    widget->setPalette(pal);
}

} // namespace deved
