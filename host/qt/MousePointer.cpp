/*
 * Turns a host pointer number into a Qt cursor by table lookup and sets it on the widget.
 */
#include "host/qt/MousePointer.h"

#include <QWidget>
#include <array>

#include "host/Numbers.h"

namespace belvo {

void ShowMousePointer(QWidget& widget, double pointer) {
    // Indexed by the host's pointer number from 1.
    static constexpr std::array kShapes = {
        Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,   Qt::ArrowCursor,
        Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor,
        Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,    Qt::ForbiddenCursor,
        Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor,
    };
    // With no rounded value the index becomes -1, which unsets the cursor; 11 gives index 10,
    // WaitCursor.
    const auto index = numbers::Rounded<long>(pointer).value_or(0) - 1;
    // Once unset, the widget shows its parent's cursor.
    if (index < 0 || index >= static_cast<long>(kShapes.size()))
        widget.unsetCursor();
    else
        widget.setCursor(kShapes[static_cast<std::size_t>(index)]);
}

}  // namespace belvo
