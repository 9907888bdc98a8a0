#pragma once

namespace belvo {

class FormView;
class Form;

// Shows every pending change of the model and paints `form`'s window at once, waiting up to
// half a second for the window system to map it: for a window that must be seen before the
// program goes on, such as a splash while the main window loads. Call it only where no host
// handler is running (as FormView::Flush).
void PaintNow(FormView& view, const Form& form);

}  // namespace belvo
