#pragma once

namespace belvo {

class Control;
class Object;

// A person's drag and drop where no view is (the scripted desktop's counterpart of the mouse in
// the Qt view): the left button goes down on `source`, which begins a drag when its DragMode is
// 1, or else when its MouseDown handler calls Drag 1; the button comes up over `target`, which
// gets DragDrop with `source` and X and Y, twips relative to `target`. The drag then ends.
// Returns false, having dropped nothing, when the press began no drag.
bool DragAndDrop(Control& source, Object& target, double x, double y);

}  // namespace belvo
