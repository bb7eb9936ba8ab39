#pragma once

#include <QWidget>

#include <array>

class QComboBox;
class QLineEdit;

namespace deved {

class Form1;

// The save window: edits the five saved tickets ("TEKI 1".."TEKI 5") and the draw string of a
// profile and writes them to its file. Its draw box and slot line boxes are the copies that
// the main window loads the draw from.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(Form1& main);

    QLineEdit* happio() const { return happio_; }      // the draw box, happio(1)
    QLineEdit* SAV(int i) const { return sav_.at(i); } // slot line boxes 0..24
    QComboBox* Combo1() const { return combo1_; }      // profile selector: write profile

    // Reloads the draw box and all 25 slot line boxes from the main window's profile.
    void Cad1();

private:
    Form1& main_;
    QLineEdit* happio_ = nullptr;
    std::array<QLineEdit*, 25> sav_{};
    QComboBox* combo1_ = nullptr;
};

} // namespace deved
