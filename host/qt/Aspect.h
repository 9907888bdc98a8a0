#pragma once

#include "host/Member.h"

namespace belvo::aspect {

// What a change of the model asks the view to show again. A model property or method maps to
// one or more of these; the view gathers them per object and applies each object's once.
enum : unsigned {
    kPlace = 1U << 0,       // Left, Top, Width, Height, Move, X1..Y2; a form's WindowState
    kShown = 1U << 1,       // Visible; a form's WindowState
    kEnabled = 1U << 2,     // Enabled
    kFont = 1U << 3,        // FontName, FontBold
    kColours = 1U << 4,     // BackColor, ForeColor
    kCursor = 1U << 5,      // MousePointer
    kCaption = 1U << 6,     // Caption; Tag
    kText = 1U << 7,        // a text box's Text
    kValue = 1U << 8,       // Value, ListIndex, Tab, a scroll bar's range and steps
    kItems = 1U << 9,       // AddItem, RemoveItem, Clear
    kLook = 1U << 10,       // the kind's own style: Alignment, BorderStyle, Picture, Default, ...
    kRebuild = 1U << 11,    // MultiLine: the control needs another kind of widget
    kContainer = 1U << 12,  // Container
    kStacking = 1U << 13,   // ZOrder
    kFocus = 1U << 14,      // SetFocus
    kDrag = 1U << 15,       // Drag
    kScale = 1U << 16,      // a form's ScaleMode: every control on it is placed anew
    kCreated = 1U << 17,    // the control was added
    kRemoved = 1U << 18,    // the control was removed
    // FontSize alone: a resize pass writes it for every control, mostly unchanged.
    kFontSize = 1U << 19,
};

// Everything a widget shows of its control, for a widget just made.
inline constexpr unsigned kAll = kPlace | kShown | kEnabled | kFont | kFontSize | kColours |
                                 kCursor | kCaption | kText | kValue | kItems | kLook;

// The aspects that a change of `member` (or a call of that method) touches; 0 for a property the
// view does not show (Name, Interval, ...).
unsigned Of(Member member);

}  // namespace belvo::aspect
