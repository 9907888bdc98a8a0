/*
 * Climbs from a widget through its parents to the nearest control.
 */
#include "host/qt/ViewInput.h"

#include <QWidget>

namespace belvo {

Control* ViewInput::ControlHolding(const QWidget* widget) const {
    // A window ends the climb before ControlOf is asked about it.
    for (; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget())
        if (Control* control = ControlOf(widget)) return control;
    return nullptr;
}

}  // namespace belvo
