#pragma once

#include <cstdint>
#include <string_view>

#include "host/PropertySchema.h"

namespace belvo {

// The kinds of control the host supplies. `Other` stands for any control known only by its type
// name ("DBCombo", "RichTextBox", "TabStrip", "Toolbar", "StatusBar", "DBList", ...): it has a
// rectangle and a font, and nothing else special.
enum class ControlKind : std::uint8_t {
    CheckBox,
    OptionButton,
    TextBox,
    Label,
    CommandButton,
    ListBox,
    Image,
    Frame,
    PictureBox,
    Line,
    Shape,
    Timer,
    CommonDialog,
    VScrollBar,
    SSTab,
    Other,
};

// The host's type name of a kind; for `Other` the name is the control's own and this gives "".
std::string_view KindTypeName(ControlKind kind);
// The kind of a type name; any name the host does not know is `Other`.
ControlKind KindOfTypeName(std::string_view typeName);

// Picture boxes, frames and SSTabs hold other controls.
bool IsContainerKind(ControlKind kind);
// Whether the kind has Move, ZOrder and Drag (it has a rectangle on its container).
bool HasRectangle(ControlKind kind);

// Every property a control of the kind stores, with its value when the control is created (a
// control's Name is its own, not stored). Built once; lives as long as the program.
const PropertySchema& SchemaOf(ControlKind kind);

}  // namespace belvo
