#pragma once

class QWidget;

namespace belvo {

// Shows a MousePointer value as the widget's cursor: 0 (and any value the host does not
// define) the default, 11 the hourglass, 13 the arrow with the hourglass, 3 the I-beam, ...
void ShowMousePointer(QWidget& widget, double pointer);

}  // namespace belvo
