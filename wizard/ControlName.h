#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "host/Control.h"
#include "host/Value.h"

namespace belvo {

class Form;

// A control's name as a person and the scenario files write it: "cmdNext" for a single control,
// "txtProcedures(1)" for a member of a control array.
std::string FullName(const Control& control);

// The live control of `form` that a full name names, or nullptr: a malformed name, a whole
// control array without an index, or no such control.
Control* ControlByFullName(const Form& form, std::string_view fullName);

// Sets `property` of the control that `fullName` names; a control the window lacks, or a value
// it refuses, is skipped, as the window's handlers skip what they cannot do.
void SetNamed(const Form& form, std::string_view fullName, std::string_view property, Value value);
// The number in `property` of the control that `fullName` names; 0 when there is no such control.
double NumberOfNamed(const Form& form, std::string_view fullName, std::string_view property);

// A Click handler of a panel: the control's full name and the member that handles it.
template <class Panel>
using ClickRow = std::pair<const char*, void (Panel::*)()>;

// Makes each row's member the Click handler of the control its name names, on `panel`, which
// must outlive the controls' events; a name the window lacks is skipped.
template <class Panel>
void InstallClicks(const Form& form, Panel& panel, std::span<const ClickRow<Panel>> rows) {
    for (const auto& [name, handler] : rows)
        if (Control* control = ControlByFullName(form, name))
            control->On("Click", [&panel, handler = handler](EventArgs&) { (panel.*handler)(); });
}

}  // namespace belvo
