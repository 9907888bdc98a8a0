#include "host/DragAndDrop.h"

#include "host/Control.h"

namespace belvo {

bool DragAndDrop(Control& source, Object& target, double x, double y) {
    source.EndDrag();
    // An automatic drag begins at the press, before any MouseDown could.
    if (source.Number("DragMode") != 1) {
        EventArgs press;
        press.button = 1;
        source.Raise("MouseDown", press);
    }
    const bool began = source.Number("DragMode") == 1 || source.PendingDrag() == 1;
    if (began) {
        EventArgs drop;
        drop.source = &source;
        drop.x = x;
        drop.y = y;
        target.Raise("DragDrop", drop);
    }
    source.EndDrag();
    return began;
}

}  // namespace belvo
