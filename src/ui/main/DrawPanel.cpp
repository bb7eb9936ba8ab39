/*
 * Builds the main window's draw block and binds it both ways to the VerificationRun: typed text
 * goes to run.setDrawText, while the run's draw text, hit, count and number-found signals update
 * the fields, the bars and the count label. Fields 1..6 lie in a row, and field 7 is the large
 * bonus field above its own bar.
 */
#include "ui/main/DrawPanel.h"

#include "check/VerificationRun.h"
#include "ui/kit/AccessibleControl.h"
#include "ui/kit/DesignControls.h"
#include "ui/kit/NumberKeyFilter.h"
#include "ui/kit/ShapeBox.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"

#include <QLineEdit>

namespace deved {

DrawPanel::DrawPanel(QWidget& window, VerificationRun& run) : QObject(&window) {
    const QFont drawFont = boldFont(Face::TimesNewRoman, 18);
    for (int k = 1; k <= kMainDrawFields; ++k) {
        // Fields lie 720 twips apart: field 3 starts at 1200 + 1440 = 2640 twips, which is 176
        // pixels.
        const int left = 1200 + 720 * (k - 1);
        fields_[k] = named(makeField(&window, twipsRect(left, 720, 615, 495), palette::black,
                                     palette::white, drawFont, kNumberLength),
                           "happio", k);
        // Each bar is centred under its 615-twip field: a 375-twip bar starts 120 twips in, and
        // field 2's wider 495-twip bar starts 60 twips in.
        const int barWidth = k == 2 ? 495 : 375;
        hitBars_[k] = named(new ShapeBox(&window, palette::darkGreen), "Shape2", k);
        hitBars_[k]->setGeometry(twipsRect(left + (615 - barWidth) / 2, 1320, barWidth, 165));
        fields_[k]->setAccessibleName(tr("Sorteo, número %1").arg(k));
    }
    fields_[7] = named(makeField(&window, twipsRect(5640, 480, 1095, 1050), palette::black,
                                 palette::white, boldFont(Face::TimesNewRoman, 45), kNumberLength),
                       "happio", 7);
    fields_[7]->setAccessibleName(tr("Número complementario"));
    hitBars_[7] = named(new ShapeBox(&window, palette::darkGreen), "Shape2", 7);
    hitBars_[7]->setGeometry(twipsRect(5880, 240, 615, 165));
    hitCount_ = named(makeLabel(&window, QStringLiteral("0"), twipsRect(6360, 1680, 495, 375),
                                palette::orange, boldFont(Face::SansSerif, 18)),
                      "Label9");
    // A value label keeps its visible text as its name, so the value itself is read.
    hitCount_->setAccessibleDescription(tr("Números del sorteo acertados"));

    for (int k = 1; k <= kDrawFields; ++k) {
        QLineEdit* field = fields_[k];
        field->setAlignment(Qt::AlignCenter);
        AccessibleControl::describe(hitBars_[k], {QAccessible::StaticText, {}, {}, {}});
        // Gives each bar its colour and accessible name before the run sends any signal.
        showHit(k, false);
        connect(field, &QLineEdit::textChanged, &run,
                [&run, k](const QString& text) { run.setDrawText(k, text); });
    }
    connect(&run, &VerificationRun::drawTextChanged, this, [this](int k, const QString& text) {
        // Text the field already holds, such as what was just typed there and echoed back by the
        // run, is not written again.
        if (fields_[k]->text() != text)
            setTextFromCode(fields_[k], text);
    });
    connect(&run, &VerificationRun::drawHitChanged, this, &DrawPanel::showHit);
    connect(&run, &VerificationRun::matchedDrawCountChanged, hitCount_,
            [this](int count) { hitCount_->setText(QString::number(count)); });
    // The first argument of numberFound is not used here; only the draw field's number k is.
    connect(&run, &VerificationRun::numberFound, this, [this](int, int k) {
        fields_[k]->setSelection(0, int(fields_[k]->text().size()));
        fields_[k]->setFocus();
    });
}

void DrawPanel::showHit(int k, bool hit) {
    ShapeBox* bar = hitBars_[k];
    bar->setFillColor(hit ? palette::green : palette::darkGreen);
    bar->setCheckMark(hit);
    // kDrawFields is the bonus field, and its bar's name says it is not checked whatever `hit` is.
    if (k == kDrawFields) // never searched, so never hit
        bar->setAccessibleName(tr("Número complementario: no se comprueba"));
    else
        bar->setAccessibleName(
            (hit ? tr("Sorteo, número %1: acertado") : tr("Sorteo, número %1: no acertado"))
                .arg(k));
}

} // namespace deved
