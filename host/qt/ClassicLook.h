#pragma once

namespace belvo {

// The look the host's forms are known by: Qt's classic "Windows" style (raised three-dimensional
// buttons, sunken text and list wells, frame captions set into the frame's line, a dotted focus
// rectangle) with the classic system colours, the button face a mid grey. It becomes the whole
// application's style and palette, message boxes included, so that the host's system colours
// (HostColor) are the classic ones too.
//
// Needs the QApplication. Calling it again does nothing. Returns false, changing nothing, when
// this Qt has no "Windows" style.
bool UseClassicLook();

}  // namespace belvo
