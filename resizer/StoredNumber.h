#pragma once

#include <string>

#include "host/Desktop.h"
#include "host/NumberText.h"
#include "resizer/Numbers.h"

namespace belvo {

// A number entry of the settings store, read as the class reads a form's entries: the text's
// leading numeric value rounded to `Int` (a Long for a placement in twips, an Integer for the
// switches); 0 when the text does not begin with a number or the value does not fit. An entry
// that is absent or holds nothing but blanks (a damaged store) gives the fallback. The wizard's
// splash reads the wizard window's entries through this too, so that the splash and the window
// always agree.
template <class Int>
Int StoredNumber(Desktop& desktop, const std::string& app, const std::string& section,
                 const std::string& key, Int fallback) {
    std::string text = desktop.GetSetting(app, section, key, std::to_string(fallback));
    if (text.find_first_not_of(" \t") == std::string::npos) return fallback;
    auto number = LeadingNumber(text);
    return number ? numbers::Rounded<Int>(*number).value_or(0) : 0;
}

}  // namespace belvo
