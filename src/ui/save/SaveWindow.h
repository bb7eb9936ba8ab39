#pragma once

#include "ui/art/SaveWindowArt.h"
#include "ui/kit/ProfileSelector.h"

#include <QMessageBox>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace deved {

class FlatButton;
class ProfileSession;
class SaveWindowVerticalLabel;
class ShapeBox;

// The save window: edits the five saved tickets ("TEKI 1".."TEKI 5") and the draw string of a
// profile and writes them to its file. Its boxes show and edit the profile session's copies;
// the draw copy is also what the main window loads the draw from. Choosing a slot, or picking
// a profile, here shows that slot in the ticket too: the window says so (slotChosen,
// profilePicked) and the main window loads it.
//
// Controls keep the names of the design. Box SAV(5k + j) holds line j (A..E) of the slot with
// option index k; its panel is Picture1(k) and its save bar Shape1(5k + j).
class SaveWindow : public QWidget {
    Q_OBJECT
public:
    // Opens hidden, showing the session's write profile and copies.
    SaveWindow(ProfileSession& session, QWidget* parent);

    QLineEdit* happio() const { return happio_; }       // the draw box, happio(1)
    QLineEdit* SAV(int i) const { return sav_.at(i); }  // slot line boxes 0..24
    ProfileSelector* Combo1() const { return combo1_; } // profile selector: write profile

    ShapeBox* Shape1(int i) const { return shape1_.at(i); }                // save bars 0..24
    FlatButton* Option1(int k) const { return option1_.at(k); }            // slot options 0..4
    QWidget* Picture1(int k) const { return picture1_.at(k); }             // slot panels 0..4
    QWidget* Picture2() const { return picture2_; }                        // the draw panel
    SaveWindowVerticalLabel* Label1(int k) const { return label1_.at(k); } // panel titles
    // Save buttons: 0..4 the "GUARDAR" of each slot panel, 5 the draw's "Guardar".
    QPushButton* Command1(int b) const { return command1_.at(b); }
    // Clear buttons ("Borrar") of the slot panels 0..4.
    FlatButton* Command2() const { return clear_[0]; }
    FlatButton* Command3() const { return clear_[1]; }
    FlatButton* Command4() const { return clear_[2]; }
    FlatButton* Command5() const { return clear_[3]; }
    FlatButton* Command6() const { return clear_[4]; }
    FlatButton* Command10() const { return command10_; } // "X": hides the window
    // The box (0..24) the focus advance counts from: set by a click into a box, a clear button
    // or an advance.
    int currentBoxIndex() const { return currentBox_; }
    SaveWindowVerticalLabel* Label3() const { return label3_; } // the selected slot's caption
    SaveWindowVerticalLabel* Label4() const { return label4_; } // the window's title

    // Selects slot option k (0..4): its panel shows, and the ticket shows the slot.
    void chooseSlot(int k);
    // Saves slot k (0..4), or with kDrawButton the draw, after the question.
    void save(int b);
    static constexpr int kDrawButton = 5; // Command1(5) saves the draw; 0..4 save a slot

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

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTitle();
    void buildDrawPanel();
    void buildSelectors();
    void buildSlotPanel(int k);
    void showCopies();

    void boxEdited(int i);
    void clearSlot(int k);
    void closeWindow();

    ProfileSession& session_;
    QLineEdit* happio_ = nullptr;
    std::array<QLineEdit*, 25> sav_{};
    std::array<ShapeBox*, 25> shape1_{};
    std::array<FlatButton*, 5> option1_{};
    std::array<QWidget*, 5> picture1_{};
    std::array<SaveWindowVerticalLabel*, 5> label1_{};
    std::array<QPushButton*, 6> command1_{};
    std::array<FlatButton*, 5> clear_{};
    ProfileSelector* combo1_ = nullptr;
    QWidget* picture2_ = nullptr;
    FlatButton* command10_ = nullptr;
    SaveWindowVerticalLabel* label3_ = nullptr;
    SaveWindowVerticalLabel* label4_ = nullptr;
    SaveWindowArt background_;
    int selectedSlot_ = 0;
    int currentBox_ = 0;
};

} // namespace deved
