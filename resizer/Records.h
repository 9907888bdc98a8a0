#pragma once

#include <cstdint>

namespace belvo {

class Object;

// Positions and sizes in twips are Longs (32-bit), so that forms on today's large and
// multi-monitor desktops, beyond 32767 twips, are captured and placed like smaller ones.

// The form's size as the form reports it, rounded: outer Width and Height, inner ScaleWidth and
// ScaleHeight.
struct tFormDims {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t ScaleWidth = 0;
    std::int32_t ScaleHeight = 0;
};

// One control's geometry. For a line, Left, Top, Width and Height stand for X1, Y1, X2 - X1 and
// Y2 - Y1 (the last two may be negative). A Left below -1000 (a control hidden by moving it 75000
// twips to the left) is kept at its real place, plus 75000.
struct tCtrDims {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    // Meaningful for containers only: the room the container offers its own controls.
    std::int32_t InnerWidth = 0;
    std::int32_t InnerHeight = 0;
    // Fractions of the container's inner size; the +1 of the first two is undone when placing.
    float LeftRatio = 0;   // (Left + 1) / ContainerWidth
    float TopRatio = 0;    // (Top + 1) / ContainerHeight
    float WidthRatio = 0;  // Width / ContainerWidth
    float HeightRatio = 0;
    // Index of the container among the captured controls; -1 the form; -2 the container could
    // not be read (the control is treated as lying on the form).
    std::int32_t ContainerIndex = 0;
    Object* Container = nullptr;  // not owned
    // Whether Container offers its inner area (a form or a picture box) or its outer size; a
    // type name never changes, so a pass need not ask again for every control.
    bool ContainerOffersInnerArea = false;
    std::int32_t ContainerWidth = 0;
    std::int32_t ContainerHeight = 0;
    bool IsContainer = false;
};

// Where the class last put a control's Left (a line's X1), and whether the control was hidden
// then. A control is hidden while it stands where the class put it hidden, or once the program
// itself has moved it below -1000 since; the class's own placement never hides a control.
struct tPlacedLeft {
    bool Known = false;  // the class has placed the control since it was captured
    double Left = 0;
    bool Hidden = false;
};

// One row of the restriction table: a control's index among the captured controls and its
// restriction word.
struct tRestriction {
    std::int32_t Index = 0;
    std::int16_t Word = 0;
    bool operator==(const tRestriction&) const = default;
};

// One control's font record: the size at the original form size and its ratios to the control's
// width and height then, the control's cap (1: none) and whether it follows the form-wide value.
struct tCtrFont {
    std::int16_t FontSize = 0;
    float FontToWidth = 0;
    float FontToHeight = 0;
    std::int16_t MaxFontSize = 0;
    bool UseFormMax = false;
};

}  // namespace belvo
