/*
 * Shows the run's progress by moving an orange label across a dark track widget. The widget keeps
 * no step count: each showStep call places the bar from the step it is given and either sets the
 * "...OK..." text or clears it.
 */
#include "ui/main/ProgressTrack.h"

#include "ui/kit/DesignControls.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"

namespace deved {

namespace {

// The bar starts almost outside its track and slides in by a step per scan tick.
constexpr int kStartTwips = -3960;
constexpr int kStepTwips = 115;
constexpr int kBarWidthTwips = 4095;

} // namespace

ProgressTrack::ProgressTrack(QWidget* parent, const QRect& geometry)
    : QWidget(parent), bar_(named(makeLabel(this, QString(), QRect(), palette::black,
                                            boldFont(Face::SansSerif, 9.75)),
                                  "Label4")) {
    setGeometry(geometry);
    setAutoFillBackground(true);
    QPalette track = palette();
    track.setColor(QPalette::Window, palette::systemDark);
    setPalette(track);
    // Mouse events on the track stop here and do not reach the widget beneath it.
    setAttribute(Qt::WA_NoMousePropagation);
    bar_->setGeometry(twipsRect(0, 0, kBarWidthTwips, 255));
    bar_->setAutoFillBackground(true);
    QPalette bar = bar_->palette();
    bar.setColor(QPalette::Window, palette::orange);
    bar_->setPalette(bar);
    bar_->setAccessibleDescription(tr("Progreso de la comprobación"));
}

void ProgressTrack::showStep(int step, bool done) {
    // Step 0 puts the bar's left edge at -3960 twips, so only 135 of its 4095 twips show; step 10
    // puts it at -2810.
    bar_->move(px(kStartTwips + kStepTwips * step), 0);
    bar_->setText(done ? tr("...OK...") : QString());
}

} // namespace deved
