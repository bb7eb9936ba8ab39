#pragma once

class QTranslator;

namespace deved {

// What the program sets up once its QApplication exists, before the main window opens: its
// name (which names the user's data folder), its icon, its base font, and Qt's own Spanish texts
// ("Sí", "Cancelar"), loaded into `spanish`, which must outlive the application's windows.
void setUpProgram(QTranslator& spanish);

} // namespace deved
