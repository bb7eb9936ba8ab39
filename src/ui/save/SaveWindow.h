#pragma once

#include "model/TicketLayout.h"
#include "store/ProfileLayout.h"
#include "ui/art/SaveWindowArt.h"
#include "ui/kit/ProfileSelector.h"

#include <QMessageBox>
#include <QWidget>

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;

namespace deved {

class FlatButton;
class ProfileSession;
struct ProfileWriteResult;
class SaveWindowVerticalLabel;
class ShapeBox;

// The save window: edits the five saved tickets ("TEKI 1".."TEKI 5") and the draw string of a
// profile and writes them to its file. Its boxes show and edit the profile session's copies;
// the draw copy is also what the main window loads the draw from. Choosing a slot, or picking
// a profile, here shows that slot in the ticket too: the window says so (slotChosen,
// profilePicked) and the main window loads it.
//
// What the user sees, top to bottom:
//   - the title "GUARDAR" and the "X" that hides the window;
//   - the draw panel: the draw box (the draw string) and its "Guardar";
//   - the profile selector (the write profile: where saves go) and the slot options
//     "TEKI 1".."TEKI 5";
//   - one slot panel at a time, the chosen slot's: its title, its five line boxes (lines A..E)
//     each with a save bar on its right (dark green, green once the line was saved), its
//     "GUARDAR" and its clear button "Borrar";
//   - beside the panel, the chosen slot's caption;
//   - added to the design in its free strips: above the panel, a notice when the tickets shown
//     come from another profile than the one saves go to; under it, a button that copies the
//     main window's ticket and draw into the chosen slot and the draw box.
// Slots and lines count from 1, as the player counts them.
//
// Every control keeps its design name as its object name, which is how tests and tools find
// it (tests/ui/save/SaveWindowControls.h; docs/architecture.md pairs the names with the
// members). The design's arrays count from 0: line `line` of slot `slot` is the line box
// SAV(5(slot - 1) + line - 1), slot `slot`'s option and panel are Option1(slot - 1) and
// Picture1(slot - 1).
class SaveWindow : public QWidget {
    Q_OBJECT
public:
    // A slot line box: line `line` (1..5, A..E) of slot `slot` (1..5).
    struct SlotLine {
        int slot = 1;
        int line = 1;
        friend bool operator==(const SlotLine&, const SlotLine&) = default;
    };

    // Opens hidden, showing the session's write profile and copies.
    SaveWindow(ProfileSession& session, QWidget* parent);

    // Chooses slot `slot` (1..5), as its slot option does: its panel shows, and the ticket
    // shows the slot.
    void chooseSlot(int slot);
    // Saves slot `slot` (1..5), or the draw, into the write profile after the save question,
    // as their save buttons do.
    void saveSlot(int slot);
    void saveDraw();

    // Puts a ticket's five line strings into the chosen slot's line boxes and a draw string into
    // the draw box, as if typed there: saved only when the user saves them.
    void putIntoChosenSlot(const std::array<QString, kLines>& lines, const QString& draw);

    // The line box that the focus advance counts from: the box last clicked into, emptied
    // first by a clear button, or given the focus by an advance. A line box filled by typing
    // passes the focus to the next line of its slot, from line 5 back to line 1.
    SlotLine advanceFrom() const { return advanceFrom_; }

    // The question asked before every save; answers Yes, No or Cancel. Tests replace it.
    std::function<QMessageBox::StandardButton(const QString& text)> askSave;
    // Tells the user why a save did not happen. Tests replace it.
    std::function<void(const QString& title, const QString& text)> showError;

    // The text of the save question for `profile`.
    static QString saveQuestion(const QString& profile);

signals:
    // Slot `slot` (1..5) was chosen: the ticket shows that slot.
    void slotChosen(int slot);
    // A profile was picked from the list: the ticket shows its first slot.
    void profilePicked();
    // The user asks for the ticket on the main window's screen in the chosen slot
    // (putIntoChosenSlot).
    void copyTicketRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kSlots = profile::kSlots;

    void buildTitle();
    void buildDrawPanel();
    void buildSelectors();
    void buildSlotPanel(int slot);
    void buildAdditions();
    void showCopies();

    void lineEdited(SlotLine edited);
    void clearSlot(int slot);
    // Before a save into `profile`: false, the user told why, when it cannot name a file; else
    // the answer to the save question, true for Yes.
    bool askToSave(const QString& profile);
    // After a save into `profile`: true when it was written, else false, the user told why.
    bool written(const ProfileWriteResult& result, const QString& profile);
    void closeWindow();

    // The controls of slot `slot` (1..5), and of its line `line` (1..5).
    QWidget*& slotPanel(int slot) { return slotPanels_.at(slot - 1); }
    FlatButton*& slotOption(int slot) { return slotOptions_.at(slot - 1); }
    QLineEdit*& lineBox(SlotLine box) { return lineBoxes_.at(box.slot - 1).at(box.line - 1); }
    ShapeBox*& saveBar(SlotLine bar) { return saveBars_.at(bar.slot - 1).at(bar.line - 1); }

    ProfileSession& session_;

    SaveWindowVerticalLabel* title_ = nullptr; // "GUARDAR" at the top
    FlatButton* closeButton_ = nullptr;        // "X": hides the window

    QWidget* drawPanel_ = nullptr;         // holds the draw box and its save button
    QLineEdit* drawBox_ = nullptr;         // the draw string: the draw copy
    FlatButton* saveDrawButton_ = nullptr; // "Guardar": saves the draw

    ProfileSelector* profileSelector_ = nullptr;    // the write profile
    std::array<FlatButton*, kSlots> slotOptions_{}; // "TEKI 1".."TEKI 5": exactly one chosen

    // The slot panels lie on top of each other; only the chosen slot's shows. Each holds:
    std::array<QWidget*, kSlots> slotPanels_{};
    std::array<SaveWindowVerticalLabel*, kSlots> panelTitles_{}; // "TEKI 1".."TEKI 5"
    // the slot's lines A..E: the slot line copies
    std::array<std::array<QLineEdit*, kLines>, kSlots> lineBoxes_{};
    // beside each line box: dark green, green once its line was saved, dark green again on "X"
    std::array<std::array<ShapeBox*, kLines>, kSlots> saveBars_{};
    std::array<QPushButton*, kSlots> saveSlotButtons_{}; // "GUARDAR": saves the slot
    std::array<FlatButton*, kSlots> clearButtons_{};     // "Borrar": empties the line boxes

    SaveWindowVerticalLabel* slotCaption_ = nullptr; // the chosen slot's caption, "TEKI 1"..

    SaveWindowArt background_;
    int chosenSlot_ = 1;
    QLabel* elsewhereNotice_ = nullptr; // "Se guardan los boletos de ZE6 en Pepe"
    FlatButton* copyTicketButton_ = nullptr;
    SlotLine advanceFrom_;
};

} // namespace deved
