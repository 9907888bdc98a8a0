#pragma once

namespace belvo::metrics {

// The host's fixed measures, in twips. A form with a border (any BorderStyle but 0) is larger
// than its inner area by the frame on the left and right and by the frame and caption bar on top
// and bottom; a borderless form has no frame.
inline constexpr double kTwipsPerInch = 1440;
inline constexpr double kTwipsPerPixel = 15;  // at 96 pixels per inch
inline constexpr double kFrameWidth = 120;    // outer Width minus ScaleWidth (in twips)
inline constexpr double kFrameHeight = 405;   // outer Height minus ScaleHeight (in twips)

// A minimized form shows only its caption bar.
inline constexpr double kMinimizedWidth = 2400;
inline constexpr double kMinimizedHeight = kFrameHeight;

// A picture box with a border (BorderStyle 1) loses it on each side of its inner area.
inline constexpr double kPictureBorder = 30;

// A check box is never lower than its check mark: a smaller Height reads back as this.
inline constexpr double kCheckBoxLeastHeight = 195;

// The smallest font size a control takes; a smaller size set reads back as this.
inline constexpr double kLeastFontSize = 1;

// The system colour of a button's face (a colour is the host's &H00BBGGRR&; one with the high
// bit set names a system colour): the default back colour of forms, labels, buttons and frames.
inline constexpr double kButtonFaceColour = 0x8000000F;

// The MousePointer of the hourglass, shown during long work.
inline constexpr int kHourglassPointer = 11;

// ScaleMode values of a form.
inline constexpr int kScaleTwips = 1;
inline constexpr int kScalePixels = 3;

}  // namespace belvo::metrics
