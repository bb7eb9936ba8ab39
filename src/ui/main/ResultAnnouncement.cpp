#include "ui/main/ResultAnnouncement.h"

#include "check/RunSummary.h"
#include "check/VerificationRun.h"

#include <QWidget>

namespace deved {

namespace {

// Between the summary and the rest of the description.
const QString kSeparator = QStringLiteral("\n");

} // namespace

ResultAnnouncement::ResultAnnouncement(QWidget& window, const VerificationRun& run)
    : QObject(&window), window_(window), run_(run) {
    connect(&run, &VerificationRun::runFinished, this, &ResultAnnouncement::announce);
    connect(&run, &VerificationRun::runStarted, this, &ResultAnnouncement::withdraw);
    // After "borrar", or once a field changed, there are no results to describe.
    connect(&run, &VerificationRun::resultsCleared, this, &ResultAnnouncement::withdraw);
    connect(&run, &VerificationRun::resultsStaleChanged, this, [this](bool stale) {
        if (stale)
            withdraw();
    });
}

void ResultAnnouncement::announce() {
    withdraw();
    QWidget* focused = window_.focusWidget();
    if (!focused)
        focused = &window_;
    carrier_ = focused;
    summary_ = RunSummary::text(run_);
    const QString own = focused->accessibleDescription();
    focused->setAccessibleDescription(own.isEmpty() ? summary_ : summary_ + kSeparator + own);
}

void ResultAnnouncement::withdraw() {
    if (carrier_) {
        // Only the summary goes: the widget may have changed the rest of its description since
        // (a field marked as mistyped), or put back its own without the summary.
        const QString description = carrier_->accessibleDescription();
        if (description == summary_)
            carrier_->setAccessibleDescription(QString());
        else if (description.startsWith(summary_ + kSeparator))
            carrier_->setAccessibleDescription(
                description.mid(summary_.size() + kSeparator.size()));
    }
    carrier_ = nullptr;
    summary_.clear();
}

} // namespace deved
