#include "ui/kit/ProfileSelector.h"

#include "ui/kit/AccessibleControl.h"
#include "ui/kit/VbStyle.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QWheelEvent>

namespace deved {

ProfileSelector::ProfileSelector(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // Not WheelFocus, the combo box's own: a wheel turned over the box would give it the focus
    // before it is asked to act on the wheel.
    setFocusPolicy(Qt::StrongFocus);
    // A typed name is the profile as typed: neither added to the list nor completed from it.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    addItems({QStringLiteral("ZE6"), QStringLiteral("Zavidar")});
    QPalette colours = palette();
    for (const auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
        colours.setColor(role, palette::systemDark);
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        colours.setColor(role, palette::green);
    setPalette(colours);
    // Qt names a combo box by its text on Linux: a screen reader would say "ZE6" for the box.
    // Named "Perfil", with the text as its value.
    AccessibleControl::describe(this, {QAccessible::ComboBox,
                                       [this](QAccessible::State& state) {
                                           state.editable = true;
                                           state.expandable = true;
                                           state.hasPopup = true;
                                           state.expanded = view()->isVisible();
                                       },
                                       [this] { showPopup(); }, [this] { return currentText(); }});
    setAccessibleName(tr("Perfil"));
    lineEdit()->setAccessibleName(tr("Perfil"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &ProfileSelector::followName);
    connect(this, &QComboBox::activated, this, [this](int entry) { emit picked(itemText(entry)); });
    connect(lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (const QString name = currentText(); !name.isEmpty())
            emit picked(name);
    });
}

void ProfileSelector::setNames(std::function<QStringList()> names) {
    names_ = std::move(names);
    fillList();
}

void ProfileSelector::showPopup() {
    fillList();
    QComboBox::showPopup();
}

void ProfileSelector::fillList() {
    if (!names_)
        return;
    const QStringList names = names_();
    QStringList shown;
    for (int entry = 0; entry < count(); ++entry)
        shown << itemText(entry);
    if (names == shown)
        return;
    // The typed name stays as it is while the list changes under it.
    const QString typed = currentText();
    const QSignalBlocker quiet(lineEdit());
    clear();
    addItems(names);
    setEditText(typed);
    followName(typed);
}

void ProfileSelector::followName(const QString& name) {
    // When an edit ends (Enter, or the focus leaving) on a name of the list other than the
    // current entry, the combo box makes that entry current and reports it as picked. Keeping
    // the current entry on the shown name leaves it nothing to report.
    if (const int entry = findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive); entry >= 0)
        setCurrentIndex(entry); // the text is the entry's already, so it stays as it is

    // The box can be narrower than a long name, and a line edit shows the end of a text that
    // does not fit. A name that was picked or set by code shows its start instead; with the
    // focus it is selected from the end, so that typing replaces it.
    QLineEdit* edit = lineEdit();
    if (edit->isModified()) // being typed: the caret stays where the user types
        return;
    if (edit->hasFocus())
        edit->setSelection(int(name.size()), -int(name.size()));
    else
        edit->setCursorPosition(0);
}

void ProfileSelector::wheelEvent(QWheelEvent* event) {
    // A wheel turned over the window on the way elsewhere must not pick another profile (and
    // reload the ticket over what was typed).
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

} // namespace deved
