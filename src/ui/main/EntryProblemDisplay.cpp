#include "ui/main/EntryProblemDisplay.h"

#include "check/VerificationRun.h"
#include "ui/kit/DesignControls.h"
#include "ui/kit/FieldMarks.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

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

EntryProblemDisplay::EntryProblemDisplay(
    QWidget& window, const VerificationRun& run,
    const std::array<QLineEdit*, kTicketFields + 1>& ticketFields,
    const std::array<QLineEdit*, kDrawFields + 1>& drawFields)
    : QObject(&window), run_(run), ticketFields_(ticketFields), drawFields_(drawFields) {
    summary_ = makeLabel(
        &window, QString(),
        twipsRect(kSummaryLeftTwips, kSummaryTopTwips, kSummaryWidthTwips, kSummaryHeightTwips),
        palette::white, boldFont(Face::SansSerif, 8.25));
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    summary_->setTextFormat(Qt::PlainText);

    for (int line = 1; line <= kLines; ++line)
        checkLine(line);
    checkDraw();
    // A changed field is checked with its line (or the draw) only: loading a ticket changes
    // thirty fields one after the other.
    connect(&run, &VerificationRun::ticketTextChanged, this, [this](int field) {
        checkLine(lineOfField(field));
        showSummary();
    });
    connect(&run, &VerificationRun::drawTextChanged, this, [this] {
        checkDraw();
        showSummary();
    });
    showSummary();
}

void EntryProblemDisplay::checkLine(int line) {
    const std::array<QString, kTicketFields>& ticket = run_.ticketTexts();
    std::array<QString, kFieldsPerLine> fields;
    std::copy_n(ticket.begin() + (firstFieldOfLine(line) - 1), kFieldsPerLine, fields.begin());
    QList<EntryProblem>& problems = lineProblems_[line - 1];
    problems = EntryCheck::line(fields, line);
    for (int k = 1; k <= kFieldsPerLine; ++k)
        FieldMarks::of(ticketFields_.at(firstFieldOfLine(line) + k - 1))
            ->setProblem(EntryCheck::fieldMessage(problems, k));
}

void EntryProblemDisplay::checkDraw() {
    drawProblems_ = EntryCheck::draw(run_.drawTexts());
    for (int k = 1; k <= kDrawFields; ++k)
        FieldMarks::of(drawFields_.at(k))->setProblem(EntryCheck::fieldMessage(drawProblems_, k));
}

void EntryProblemDisplay::showSummary() {
    QList<EntryProblem> ticket;
    for (const QList<EntryProblem>& line : lineProblems_)
        ticket += line;
    summary_->setText(EntryCheck::summary(ticket, drawProblems_));
    // Every message, the incomplete draw's too, is in the line's tooltip and description.
    const QString messages = EntryCheck::messages(ticket + drawProblems_);
    if (messages == messages_)
        return;
    messages_ = messages;
    summary_->setToolTip(messages);
    summary_->setAccessibleDescription(messages);
}

} // namespace deved
