#pragma once

#include <QComboBox>

#include <functional>

namespace deved {

// The profile selector of the main window and of the save window: a box to type a profile name
// into, with the profiles to choose from in its list. Picking an entry of the list (with the
// mouse, or the arrow keys or wheel while it has the focus), or Enter on a typed name, raises
// `picked`; typing a name, or a name set by code, raises nothing, even when it equals an entry
// of the list.
class ProfileSelector : public QComboBox {
    Q_OBJECT
public:
    explicit ProfileSelector(QWidget* parent);

    // Where the list's names come from, asked again each time the list opens (the profiles of
    // the folder, which may have changed); without it, the two the program always offers.
    void setNames(std::function<QStringList()> names);
    void showPopup() override;

signals:
    void picked(const QString& name);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void followName(const QString& name);
    void fillList();

    std::function<QStringList()> names_;
};

} // namespace deved
