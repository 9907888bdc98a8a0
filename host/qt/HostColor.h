#pragma once

#include <QColor>

namespace belvo {

// A host colour as a Qt colour. &H00BBGGRR& holds red, green and blue from the low byte up. A
// value with the top bit set (&H80000000& and above, or the same bits read as a negative Long)
// is a system colour, index in the low byte, and takes the application palette's matching colour:
// &H80000005& the window background, &H80000008& window text, &H8000000F& the button face, ...
QColor HostColor(double value);

}  // namespace belvo
