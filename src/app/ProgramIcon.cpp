/*
 * Starts the icon's ball on the pool when constructed; apply() waits for it with get() and sets
 * the finished icon.
 */
#include "app/ProgramIcon.h"

#include "ui/art/MainWindowArt.h"
#include "ui/kit/PoolTask.h"

#include <QApplication>

namespace deved {

ProgramIcon::ProgramIcon()
    : ball_(startOnThreadPool([] { return MainWindowArt::programIconBall(); })) {}

void ProgramIcon::apply() {
    QApplication::setWindowIcon(MainWindowArt::programIcon(ball_.get()));
}

} // namespace deved
