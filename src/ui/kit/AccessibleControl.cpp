/*
 * Gives chosen widgets an accessibility interface whose role, extra states, value and press action
 * come from a Traits record registered for each widget. describe stores the traits in a
 * process-wide table keyed by widget, installs the factory on its first call, and drops the entry
 * when the widget is destroyed. The factory builds an AccessibleControl only for registered
 * widgets, copying their traits. The overrides consult those traits and otherwise fall back to
 * QAccessibleWidget.
 */
#include "ui/kit/AccessibleControl.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QWidget>

#include <utility>

namespace deved {

namespace {

// The widgets described so far. Qt asks the factory once per widget, when a screen reader or
// an event first needs its interface, and keeps that interface until the widget goes.
QHash<const QObject*, AccessibleControl::Traits>& described() {
    static QHash<const QObject*, AccessibleControl::Traits> traits;
    return traits;
}

} // namespace

AccessibleControl::AccessibleControl(QWidget* widget, Traits traits)
    : QAccessibleWidget(widget, traits.role), traits_(std::move(traits)) {}

void AccessibleControl::describe(QWidget* widget, Traits traits) {
    // The static initializer runs once, so the factory is installed on the first describe call
    // only.
    static const bool installed = [] {
        QAccessible::installFactory(&AccessibleControl::make);
        return true;
    }();
    Q_UNUSED(installed);
    described().insert(widget, std::move(traits));
    // The table is keyed by address, so the entry must go with the widget; otherwise a later
    // object at the same address would get its traits.
    QObject::connect(widget, &QObject::destroyed, [widget] { described().remove(widget); });
    // An interface cached before the traits existed would stop Qt from asking the factory again.
    // Deleting it lets the next query build an AccessibleControl.
    if (QAccessibleInterface* earlier = QAccessible::queryAccessibleInterface(widget);
        earlier && !dynamic_cast<AccessibleControl*>(earlier))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(earlier));
}

void AccessibleControl::describeWindow(QWidget* window) {
    describe(window, {QAccessible::Window, {}, {}, {}});
}

void AccessibleControl::describeRadioButton(QAbstractButton* button, std::function<void()> press) {
    describe(button, {QAccessible::RadioButton,
                      [button](QAccessible::State& state) {
                          state.checkable = true;
                          // Read at each state() call, so the reported check follows the button.
                          state.checked = button->isChecked();
                      },
                      std::move(press),
                      {}});
}

QAccessibleInterface* AccessibleControl::make(const QString&, QObject* object) {
    const auto found = described().constFind(object);
    // Null tells Qt that this factory has no interface for the object.
    if (found == described().cend() || !object->isWidgetType())
        return nullptr;
    return new AccessibleControl(static_cast<QWidget*>(object), *found);
}

QAccessible::Role AccessibleControl::role() const {
    return traits_.role;
}

QAccessible::State AccessibleControl::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (traits_.states)
        traits_.states(state);
    return state;
}

QString AccessibleControl::text(QAccessible::Text t) const {
    // The value comes only from the traits. Without a callback it is empty, even where the
    // widget's usual interface would give one.
    if (t == QAccessible::Value)
        return traits_.value ? traits_.value() : QString();
    QString text = QAccessibleWidget::text(t);
    // A button or a label without a name of its own is named by what it shows, as Qt's own
    // interfaces for them do.
    if (t == QAccessible::Name && text.isEmpty()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget()))
            text = button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(widget()))
            text = label->text();
    }
    return text;
}

QStringList AccessibleControl::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    // The press action is listed ahead of the widget's own actions.
    if (traits_.press)
        names.prepend(pressAction());
    return names;
}

void AccessibleControl::doAction(const QString& actionName) {
    if (actionName == pressAction() && traits_.press)
        traits_.press();
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace deved
