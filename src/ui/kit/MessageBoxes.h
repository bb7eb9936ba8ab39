#pragma once

#include <QMessageBox>
#include <QString>

namespace deved {

// The title of the program's message boxes: the program's name, the same in every language.
inline const QString kProgramTitle = QStringLiteral("Deved 6");

// The program's message boxes, in the program's language even where Qt's own translation for it
// is not installed.
// Once answered, the window that asked gets the keyboard back.

// A question with "Sí", "No" and "Cancelar", "Cancelar" being the default.
QMessageBox::StandardButton askWithMessageBox(QWidget* parent, const QString& text);

// A warning with "Aceptar". The text is shown as it is, never read as markup.
void warnWithMessageBox(QWidget* parent, const QString& title, const QString& text);

} // namespace deved
