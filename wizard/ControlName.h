#pragma once

#include <string>
#include <string_view>

namespace belvo {

class Control;
class Form;

// A control's name as a person and the scenario files write it: "cmdNext" for a single control,
// "txtProcedures(1)" for a member of a control array.
std::string FullName(const Control& control);

// The live control of `form` that a full name names, or nullptr: a malformed name, a whole
// control array without an index, or no such control.
Control* ControlByFullName(const Form& form, std::string_view fullName);

}  // namespace belvo
