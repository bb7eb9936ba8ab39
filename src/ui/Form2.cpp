/*
 * Builds the save window's draw box, its 25 slot line boxes, each with NumberKeyFilter installed,
 * and an editable profile combo. It then fills the boxes from the main window's profile through
 * Cad1, which must run only after the boxes exist.
 */
#include "ui/Form2.h"

#include "ui/Form1.h"
#include "ui/NumberKeyFilter.h"

#include <QComboBox>
#include <QLineEdit>

namespace deved {

Form2::Form2(Form1& main) : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint), main_(main) {
    setWindowTitle(QStringLiteral("Guardar"));
    happio_ = new QLineEdit(QStringLiteral("00 00 00 00 00 00 00"), this);
    happio_->setMaxLength(20);
    NumberKeyFilter::install(happio_);
    for (int i = 0; i < 25; ++i) {
        sav_[i] = new QLineEdit(this);
        sav_[i]->setMaxLength(17);
        NumberKeyFilter::install(sav_[i]);
    }
    combo1_ = new QComboBox(this);
    combo1_->setEditable(true);
    combo1_->addItems({QStringLiteral("ZE6"), QStringLiteral("Zavidar")});
    combo1_->setEditText(QStringLiteral("ZE6"));
    Cad1();
}

void Form2::Cad1() {
    QList<ProfileEntry> entries;
    entries.append({QStringLiteral("happio"), QStringLiteral(" "), {}});
    // Entries run teki1 A..E, then teki2 A..E and so on, so slot box i reads entry i+1; box 7 gets
    // entries[8], which is teki2 key C.
    for (int s = 1; s <= 5; ++s)
        for (const char key : {'A', 'B', 'C', 'D', 'E'})
            entries.append({QStringLiteral("teki%1").arg(s), QString(QChar(key)), {}});
    main_.store().LeeVarios(main_.readProfile(), entries);
    setTextFromCode(happio_, entries[0].value);
    for (int i = 0; i < 25; ++i)
        setTextFromCode(sav_[i], entries[i + 1].value);
}

} // namespace deved
