#include "ui/main/EntryProblemDisplay.h"

#include "check/EntryCheck.h"
#include "check/VerificationRun.h"
#include "ui/kit/DesignControls.h"
#include "ui/kit/FieldMarks.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"
#include "ui/main/Form1.h"

#include <QLabel>
#include <QLineEdit>

namespace deved {

namespace {

// The free strip between the "verificar todo" button and the ticket's frame, from the frame's
// left edge to the matched-draw count: between the draw and the ticket, where the player looks
// before pressing the button.
constexpr int kSummaryLeftTwips = 1080;
constexpr int kSummaryTopTwips = 2235;
constexpr int kSummaryWidthTwips = 5280;
constexpr int kSummaryHeightTwips = 255;

} // namespace

EntryProblemDisplay::EntryProblemDisplay(Form1& window) : QObject(&window), window_(window) {
    summary_ = makeLabel(
        &window, QString(),
        twipsRect(kSummaryLeftTwips, kSummaryTopTwips, kSummaryWidthTwips, kSummaryHeightTwips),
        palette::white, boldFont(Face::SansSerif, 8.25));
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    summary_->setTextFormat(Qt::PlainText);

    refresh();
    const VerificationRun& run = window.run();
    connect(&run, &VerificationRun::ticketTextChanged, this, &EntryProblemDisplay::refresh);
    connect(&run, &VerificationRun::drawTextChanged, this, &EntryProblemDisplay::refresh);
}

void EntryProblemDisplay::refresh() {
    const VerificationRun& run = window_.run();
    const QList<EntryProblem> ticket = EntryCheck::ticket(run.ticketTexts());
    const QList<EntryProblem> draw = EntryCheck::draw(run.drawTexts());
    for (int field = 1; field <= kTicketFields; ++field)
        FieldMarks::of(window_.numeros(field))->setProblem(EntryCheck::fieldMessage(ticket, field));
    for (int k = 1; k <= kDrawFields; ++k)
        FieldMarks::of(window_.happio(k))->setProblem(EntryCheck::fieldMessage(draw, k));
    // The line counts; every message, the incomplete draw's too, is in its tooltip and
    // description.
    summary_->setText(EntryCheck::summary(ticket, draw));
    const QString all = EntryCheck::messages(ticket + draw);
    summary_->setToolTip(all);
    summary_->setAccessibleDescription(all);
}

} // namespace deved
