#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace deved {

class VerificationRun;

// Tells a screen reader what a finished check found without moving the keyboard: when a run
// ends, the widget of `window` that has the focus (the draw field the run left it in, or
// whatever the user was on) gets the run's summary (RunSummary) at the start of its accessible
// description, and the description change is what a reader presents for the focused element.
// The summary goes again at the next run, with "borrar", and once a field changes after the
// run; what else the description held stays.
class ResultAnnouncement : public QObject {
    Q_OBJECT
public:
    ResultAnnouncement(QWidget& window, const VerificationRun& run);

    // The widget that carries the summary, and the summary; none between runs.
    QWidget* carrier() const { return carrier_; }
    QString summary() const { return summary_; }

private:
    void announce();
    void withdraw();

    QWidget& window_;
    const VerificationRun& run_;
    QPointer<QWidget> carrier_;
    QString summary_;
};

} // namespace deved
