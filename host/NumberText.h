#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace belvo {

// Numbers as the settings store holds them: text.
//
// The leading numeric value of a text is read from its start: blanks (spaces and tabs) are
// skipped; then an optional sign (+ or -); then digits with at most one decimal point ("12",
// "12.5", ".5" and "12." are numbers; the point must have a digit beside it); then, only when it
// is complete, an exponent: e or E, an optional sign and at least one digit ("1e3" is 1000, while
// "1e" and "1e+" read as 1). Whatever follows is ignored ("800px" is 800). A text without such a
// beginning ("", "abc", "-", ".", "1,5" reads 1) has no leading number.
std::optional<double> LeadingNumber(std::string_view text);

// The number in the pattern "0.##": at least one digit before the point, at most two decimals
// (rounded half to even), no trailing zeros and no point without decimals.
std::string FormatNumber(double value);

}  // namespace belvo
