#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace belvo {

// A font as a form file writes it (a BeginProperty Font block). What the file leaves out stays
// empty: the host's default applies.
struct FontDescription {
    std::optional<std::string> name;
    std::optional<double> size;  // points
    std::optional<std::int16_t> weight;
    std::optional<std::int16_t> charset;
    std::optional<bool> italic, underline, strikethrough;
};

// One control of a form file, with what it holds. Places and sizes are twips, already converted
// from the scale of the control's container; what the file leaves out stays empty.
struct ControlDescription {
    std::size_t line = 0;  // of its Begin
    // As written: "VB.CommandButton", "MSComctlLib.StatusBar", "TabDlg.SSTab".
    std::string kindName;
    std::string name;
    std::optional<std::int16_t> index;  // members of a control array only
    std::optional<double> left, top, width, height;
    std::optional<double> x1, y1, x2, y2;  // lines
    std::optional<std::string> caption;
    std::optional<std::string> text;
    std::optional<bool> visible;
    std::optional<FontDescription> font;
    std::vector<ControlDescription> controls;  // those it contains, in the file's order
};

// A developer's form file (.frm) as one value: the form, its design-time size and its controls
// as a tree. Texts are UTF-8 whatever the file's encoding was.
struct FormDescription {
    std::string name;
    bool mdiForm = false;   // the file describes an MDI form (VB.MDIForm)
    bool mdiChild = false;  // MDIChild is True
    // Code follows the attributes: a statement other than an Option line or a comment.
    bool hasCode = false;
    std::optional<std::string> caption;
    std::optional<std::int16_t> borderStyle;
    // The design-time inner size, and the outer one where the file gives it.
    std::optional<double> clientWidth, clientHeight;
    std::optional<double> width, height;
    std::optional<FontDescription> font;
    // The custom-control libraries the file names (its Object lines), as written.
    std::vector<std::string> objects;
    std::vector<ControlDescription> controls;
};

// The type name the host knows a control kind by: "CommandButton" for "VB.CommandButton",
// "StatusBar" for "MSComctlLib.StatusBar".
std::string TypeNameOfKind(const std::string& kindName);

}  // namespace belvo
