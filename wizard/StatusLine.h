#pragma once

#include <string_view>

namespace belvo {

// What the wizard's status line (lblHelp) shows while the mouse moves over a control.
enum class StatusRule {
    OwnTag,        // the control's Tag as it is now (for an array, the member's)
    Empties,       // nothing: the line is emptied
    FormPicture,   // imgForm: its Tag while the placement panel is shown, else nothing
    CancelButton,  // cmdCancel: its Tag, or "Finished using this wizard" on the finish panel
    Untouched,     // no handler: the line keeps what it shows
};

// The rule of a control by its name (a control array's name for its members).
StatusRule StatusRuleOf(std::string_view name);

inline constexpr const char* kFinishedStatus = "Finished using this wizard";

}  // namespace belvo
