/*
 * Runs the program's modal message boxes with button captions translated in this file's own
 * context, then calls takeBackActivation on the parent once exec returns.
 */
#include "ui/kit/MessageBoxes.h"

#include "ui/kit/WindowActivation.h"

#include <QCoreApplication>
#include <QPushButton>

namespace deved {

QMessageBox::StandardButton askWithMessageBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, kProgramTitle, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    // With Cancel as the default, Enter pressed without choosing an answer returns Cancel, never
    // Yes or No.
    box.setDefaultButton(QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("deved::MessageBoxes", "Sí"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("deved::MessageBoxes", "No"));
    box.button(QMessageBox::Cancel)
        ->setText(QCoreApplication::translate("deved::MessageBoxes", "Cancelar"));
    // exec returns the StandardButton value of the button pressed, so the cast gives Yes, No or
    // Cancel.
    const auto answer = QMessageBox::StandardButton(box.exec());
    takeBackActivation(parent);
    return answer;
}

void warnWithMessageBox(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    // Plain text makes a message containing '<' or '&' show literally, instead of Qt guessing that
    // it is rich text.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)
        ->setText(QCoreApplication::translate("deved::MessageBoxes", "Aceptar"));
    box.exec();
    takeBackActivation(parent);
}

} // namespace deved
