#pragma once

// The main window's controls by role, for its tests and the tools that drive it. Each is found
// by its design name (see docs/architecture.md); numbers count as the player counts them.

#include "ui/ControlLookup.h"
#include "ui/kit/BlinkingLabel.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/LineShape.h"
#include "ui/kit/ProfileSelector.h"
#include "ui/kit/ShapeBox.h"
#include "ui/main/MainWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace deved::testing {

// The ticket: fields 1..30, their match bars and "Busc" buttons, the panel that holds them.
inline QLineEdit* ticketField(const MainWindow& w, int field) {
    return control<QLineEdit>(w, "numeros", field);
}
inline ShapeBox* matchBar(const MainWindow& w, int field) {
    return control<ShapeBox>(w, "Shape1", field);
}
inline FlatButton* checkButton(const MainWindow& w, int field) {
    return control<FlatButton>(w, "Command1", field);
}
inline ShapeBox* ticketPanel(const MainWindow& w) {
    return control<ShapeBox>(w, "Shape3");
}
// Lines 1..5 (A..E): letters, tick lines, hit counts, connectors, line boxes; frame lines 1..5.
inline BlinkingLabel* lineLetter(const MainWindow& w, int line) {
    return control<BlinkingLabel>(w, "Label8", line);
}
inline LineShape* tickLine(const MainWindow& w, int line) {
    return control<LineShape>(w, "Line2", line);
}
inline BlinkingLabel* hitCount(const MainWindow& w, int line) {
    return control<BlinkingLabel>(w, "Label3", line);
}
inline LineShape* connector(const MainWindow& w, int line) {
    return control<LineShape>(w, "Line4", line);
}
inline LineShape* frameLine(const MainWindow& w, int i) {
    return control<LineShape>(w, "Line1", i);
}
inline QLineEdit* lineBox(const MainWindow& w, int line) {
    return control<QLineEdit>(w, "Text1", line);
}

// The draw: fields 1..7 (7 the bonus), their bars, and how many of the six were found.
inline QLineEdit* drawField(const MainWindow& w, int k) {
    return control<QLineEdit>(w, "happio", k);
}
inline ShapeBox* drawHitBar(const MainWindow& w, int k) {
    return control<ShapeBox>(w, "Shape2", k);
}
inline QLabel* drawHitCount(const MainWindow& w) {
    return control<QLabel>(w, "Label9");
}

// The run's progress.
inline QLabel* statusLabel(const MainWindow& w) {
    return control<QLabel>(w, "Label1");
}
inline QLabel* scanCursor(const MainWindow& w) {
    return control<QLabel>(w, "Label2");
}
inline QLabel* progressBar(const MainWindow& w) {
    return control<QLabel>(w, "Label4");
}
inline QWidget* progressTrack(const MainWindow& w) {
    return control<QWidget>(w, "Picture1");
}
inline QPlainTextEdit* checkTrail(const MainWindow& w) {
    return control<QPlainTextEdit>(w, "Text2");
}
inline QListWidget* foundList(const MainWindow& w) {
    return control<QListWidget>(w, "List1");
}

// Selectors and commands; slot buttons 1..4 ("TEKI 1".."TEKI 4").
inline ProfileSelector* profileBox(const MainWindow& w) {
    return control<ProfileSelector>(w, "Combo1");
}
inline FlatButton* slotButton(const MainWindow& w, int slot) {
    return control<FlatButton>(w, "Option1", slot - 1);
}
inline FlatButton* checkAllButton(const MainWindow& w) {
    return control<FlatButton>(w, "Command3");
}
inline FlatButton* insertButton(const MainWindow& w) {
    return control<FlatButton>(w, "Command5");
}
inline FlatButton* clearButton(const MainWindow& w) {
    return control<FlatButton>(w, "Command8");
}
inline FlatButton* exitButton(const MainWindow& w) {
    return control<FlatButton>(w, "Command10");
}
inline FlatButton* summaryButton(const MainWindow& w) {
    return control<FlatButton>(w, "summaryButton");
}
inline FlatButton* steadyButton(const MainWindow& w) { // "Sin parpadeo"
    return control<FlatButton>(w, "steadyButton");
}

} // namespace deved::testing
