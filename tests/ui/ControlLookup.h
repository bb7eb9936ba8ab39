#pragma once

// Finding a window's controls by their design names, for the tests and the tools that drive the
// windows (render_windows, the benchmarks' probe). Every control keeps its design name as its
// object name ("numeros(7)", "Command3"); each window's tests wrap these lookups in functions
// named by role (MainWindowControls.h, ...), so that a test reads "ticketField(w, 7)".

#include "ui/kit/DesignControls.h"

#include <QWidget>

namespace deved::testing {

// The control of `window` named `designName`. Controls of the other windows that it owns (the
// main window owns the save window, ...) are not looked at. Ends the program with a message
// when there is none of that name and type: a test cannot go on without it.
template <typename Control = QWidget>
Control* control(const QWidget& window, const QString& designName) {
    for (Control* found : window.findChildren<Control*>(designName))
        if (found->window() == &window)
            return found;
    qFatal("%s has no %s named \"%s\"", qPrintable(window.objectName()),
           Control::staticMetaObject.className(), qPrintable(designName));
}

// The same for element `index` of a control array of the design: control(w, "numeros", 7).
template <typename Control = QWidget>
Control* control(const QWidget& window, const char* arrayName, int index) {
    return control<Control>(window, designName(arrayName, index));
}

} // namespace deved::testing
