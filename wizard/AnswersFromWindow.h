#pragma once

#include <cstdint>

#include "wizard/CodeAnswers.h"

namespace belvo {

class Form;

// The answers as the wizard window holds them now: panels 0 to 6 from their controls, the
// default-position cell from the window's field, the list editors' arrays from `editors`, whose
// list lengths are read from the lists lstRestricted(0) and (1) themselves. Reads only; a
// control the window lacks leaves that answer at its default.
CodeAnswers GatherCodeAnswers(const Form& window, std::int16_t mnPosition,
                              const EditorRows& editors);

}  // namespace belvo
