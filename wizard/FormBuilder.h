#pragma once

#include <optional>
#include <string>

#include "host/Form.h"
#include "host/Host.h"
#include "wizard/FormDescription.h"

namespace belvo {

// Builds the described form on `host`, not loaded: every control in its container, with its
// place, size, caption, text, visibility, font and array index; a kind the host does not know
// becomes a control of its type name with a plain rectangle. Menus, which have no place on the
// form, are left out. A control inside a kind the host does not take as a container (a custom
// control that holds others) goes into the nearest container that is one, at the same place. The
// form's outer size is its inner size plus its frame; its own font stays in the description, since
// the host's forms keep none (each control carries its own). A property the host's kind does not
// have is passed over. Gives nullptr with `error` set when the host refuses the form (a form of
// that name exists, a second MDI form) or a control (its name is taken); the host keeps whatever
// was built up to then.
// The form's outer size at design (twips): its inner size plus the frame its border style has,
// or the outer size the file gives; nothing where the file gives neither.
std::optional<double> OuterWidth(const FormDescription& description);
std::optional<double> OuterHeight(const FormDescription& description);

Form* BuildForm(Host& host, const FormDescription& description, std::string& error);

}  // namespace belvo
