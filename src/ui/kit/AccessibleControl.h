#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

#include <functional>

class QAbstractButton;

namespace deved {

// What assistive technology is told about a widget whose own kind says something else: a label
// that serves as a menu entry, a push button that serves as a radio button, a plain widget that
// is a window or a coloured bar with a meaning. The widget keeps its look and its mouse and
// keyboard behaviour; only its role, its states, its value and what pressing it from a screen
// reader does come from here. Name and description stay the widget's own (accessibleName,
// accessibleDescription or tooltip, or a window's title).
class AccessibleControl : public QAccessibleWidget {
public:
    struct Traits {
        QAccessible::Role role = QAccessible::Client;
        // Adds states to the widget's own (focus, visibility, enabled): checked, expanded, ...
        std::function<void(QAccessible::State&)> states;
        // What the "press" action runs; without it the element offers no press.
        std::function<void()> press;
        // Read after the name, such as a combo box's text; without it the element has none.
        std::function<QString()> value;
    };

    // Gives `widget` these traits for as long as it lives; describe each widget once, as it is
    // built. An interface Qt made for it earlier (an event sent while it was built) is replaced.
    static void describe(QWidget* widget, Traits traits);

    // A top-level window, named by its title unless it has an accessible name.
    static void describeWindow(QWidget* window);
    // A checkable button of a group with one selected at a time; `press` is what its click runs.
    static void describeRadioButton(QAbstractButton* button, std::function<void()> press);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    AccessibleControl(QWidget* widget, Traits traits);
    static QAccessibleInterface* make(const QString& className, QObject* object);

    Traits traits_;
};

} // namespace deved
