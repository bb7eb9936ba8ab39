#pragma once

#include "store/ProfileSession.h"

#include <QFont>
#include <QWidget>

#include <array>

class QLabel;
class QListWidget;
class QTableWidget;

namespace deved {

class FlatButton;
class PrizeSummary;
class VerificationRun;
struct SummaryLine;

// "Resumen de premios": every line of the read profile's five saved tickets against the draw in
// the main window's draw fields, at once, as a table of slot and line with the six numbers, the
// main hits, the bonus and the prize. Winning lines stand out in bold on yellow and name their
// prize; the last line counts the lines of each prize. Mistyped fields of the draw or of a saved
// line are listed above the table.
//
// The window reads the saved lines from the profile file and the draw from the checking run,
// and follows them while it is shown: a change of the draw, of the read profile or a save
// updates it; while hidden it waits for the next opening. It changes nothing in either.
//
// Like the program's other secondary windows it is borderless, dragged by its background,
// without a task-bar entry, and "X" or Esc hides it.
class PrizeSummaryWindow : public QWidget {
    Q_OBJECT
public:
    PrizeSummaryWindow(ProfileSession& session, const VerificationRun& run,
                       QWidget* parent = nullptr);

    // Its fixed size, in device-independent pixels.
    static QSize windowSize();

    // Reads the saved tickets again and shows the window in front, with the keyboard.
    void open();

    QTableWidget* table() const { return table_; }         // 25 rows: slot 1 line A first
    QLabel* drawLine() const { return drawLine_; }         // the draw checked against
    QListWidget* notices() const { return notices_; }      // what was mistyped
    QLabel* tally() const { return tally_; }               // how many lines won which prize
    FlatButton* closeButton() const { return command10_; } // "X"

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildTable();
    // The saved lines as the file holds them now, then everything shown.
    void readSlots();
    // Everything shown, from the saved lines last read and the draw as it is now.
    void showSummary();
    void showRow(int row, const SummaryLine& line);
    void showNotices(const PrizeSummary& summary);

    ProfileSession& session_; // reading may tell of a file too large to read
    const VerificationRun& run_;
    std::array<QString, ProfileSession::kSlotLines> slotLines_;
    QFont boldCells_;     // the cells of a winning line
    bool placed_ = false; // put over the main window at its first showing

    QLabel* drawLine_ = nullptr;
    QListWidget* notices_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* tally_ = nullptr;
    FlatButton* command10_ = nullptr;
};

} // namespace deved
