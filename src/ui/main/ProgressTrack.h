#pragma once

#include <QWidget>

class QLabel;

namespace deved {

// The run's progress bar: a dark track into which an orange bar slides from the left, one step
// per field the run checks, and which reads "...OK..." once the run has counted every line.
class ProgressTrack : public QWidget {
    Q_OBJECT
public:
    // The track at `geometry` on `parent`.
    ProgressTrack(QWidget* parent, const QRect& geometry);

    QLabel* bar() const { return bar_; }
    // The bar after `step` steps of the run (0..VerificationRun::kProgressSteps), and its text
    // once the run is `done`.
    void showStep(int step, bool done);

private:
    QLabel* bar_;
};

} // namespace deved
