#pragma once

#include <cstdint>
#include <string>

namespace belvo {

class Desktop;

// A number entry of the settings store, read as the class reads a form's entries: the text's
// leading numeric value rounded to an Integer; 0 when the text does not begin with a number or
// the value does not fit. An entry that is absent or holds nothing but blanks (a damaged store)
// gives the fallback. The wizard's splash reads the wizard window's entries through this too, so
// that the splash and the window always agree.
std::int16_t StoredInteger(Desktop& desktop, const std::string& app, const std::string& section,
                           const std::string& key, std::int16_t fallback);

}  // namespace belvo
