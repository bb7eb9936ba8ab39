#include "ui/kit/PrizeTag.h"

#include "check/PrizeLabels.h"
#include "ui/kit/VbStyle.h"

namespace deved {

PrizeTag::PrizeTag(QWidget* parent, const QRect& geometry, const QFont& font) : QLabel(parent) {
    setGeometry(geometry);
    setAlignment(Qt::AlignCenter);
    setFont(font);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, palette::white);
    colours.setColor(QPalette::WindowText, palette::black);
    setPalette(colours);
    // A press on it is the tag's, as on the labels around it: it never drags the window.
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
}

void PrizeTag::setTier(std::optional<int> tier) {
    tier_ = tier;
    setText(PrizeLabels::tier(tier));
    setVisible(tier.has_value());
}

} // namespace deved
