#pragma once

// The save window's controls by role, for tests and tools: each is found by its design name
// (ControlLookup.h). Slots and lines count from 1, as the player counts them and as SaveWindow
// does; the design's arrays count from 0.

#include "../ControlLookup.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/ProfileSelector.h"
#include "ui/kit/ShapeBox.h"
#include "ui/save/SaveWindow.h"
#include "ui/save/SaveWindowVerticalLabel.h"

#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

namespace deved {

// So that QCOMPARE shows a slot line that differs.
inline char* toString(const SaveWindow::SlotLine& box) {
    char text[32];
    std::snprintf(text, sizeof text, "slot %d, line %d", box.slot, box.line);
    return qstrdup(text);
}

namespace testing {

namespace saveWindowDesign {
inline int lineIndex(int slot, int line) {
    return kLines * (slot - 1) + line - 1; // SAV(0..4) are lines A..E of slot 1
}
} // namespace saveWindowDesign

// The draw box (the draw string) and its "Guardar", in the draw panel.
inline QLineEdit* drawBox(const SaveWindow& w) {
    return control<QLineEdit>(w, "happio", 1);
}
inline QPushButton* saveDrawButton(const SaveWindow& w) {
    return control<QPushButton>(w, "Command1", 5);
}
inline QWidget* drawPanel(const SaveWindow& w) {
    return control(w, "Picture2");
}

// The profile selector: the write profile.
inline ProfileSelector* profileSelector(const SaveWindow& w) {
    return control<ProfileSelector>(w, "Combo1");
}

// The slot option "TEKI <slot>".
inline FlatButton* slotOption(const SaveWindow& w, int slot) {
    return control<FlatButton>(w, "Option1", slot - 1);
}

// The panel of slot `slot`, and in it its title, its line boxes with their save bars, its
// "GUARDAR" and its "Borrar".
inline QWidget* slotPanel(const SaveWindow& w, int slot) {
    return control(w, "Picture1", slot - 1);
}
inline SaveWindowVerticalLabel* panelTitle(const SaveWindow& w, int slot) {
    return control<SaveWindowVerticalLabel>(w, "Label1", slot - 1);
}
inline QLineEdit* lineBox(const SaveWindow& w, int slot, int line) {
    return control<QLineEdit>(w, "SAV", saveWindowDesign::lineIndex(slot, line));
}
inline ShapeBox* saveBar(const SaveWindow& w, int slot, int line) {
    return control<ShapeBox>(w, "Shape1", saveWindowDesign::lineIndex(slot, line));
}
inline QPushButton* saveSlotButton(const SaveWindow& w, int slot) {
    return control<QPushButton>(w, "Command1", slot - 1);
}
inline FlatButton* clearButton(const SaveWindow& w, int slot) {
    return control<FlatButton>(w, QStringLiteral("Command%1").arg(slot + 1)); // Command2..6
}

// The chosen slot's caption beside the panels, the window's title "GUARDAR", and its "X".
inline SaveWindowVerticalLabel* slotCaption(const SaveWindow& w) {
    return control<SaveWindowVerticalLabel>(w, "Label3");
}
inline SaveWindowVerticalLabel* titleLabel(const SaveWindow& w) {
    return control<SaveWindowVerticalLabel>(w, "Label4");
}
inline FlatButton* closeButton(const SaveWindow& w) {
    return control<FlatButton>(w, "Command10");
}

} // namespace testing
} // namespace deved
