#pragma once

#include <QComboBox>

namespace deved {

// The profile selector of the main window and of the save window: a box to type a profile name
// into, with the two known profiles in its list. Only picking an entry of the list (with the
// mouse, or the arrow keys or wheel while it has the focus) raises `activated`; a typed name,
// or one set by code, raises nothing, even when it equals an entry of the list.
class ProfileSelector : public QComboBox {
    Q_OBJECT
public:
    explicit ProfileSelector(QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void followName(const QString& name);
};

} // namespace deved
