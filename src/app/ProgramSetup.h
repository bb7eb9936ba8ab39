#pragma once

namespace deved {

class LanguageChoice;

// What the program sets up once its QApplication exists, before the main window opens: its
// name (which names the user's data folder), its icon, its base font, and its language: the
// program's texts and Qt's own ("Sí", "Cancelar") in the language of `language`, which must
// outlive the application's windows.
void setUpProgram(LanguageChoice& language);

} // namespace deved
