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

// A single-precision number in the host's standard form: at most seven significant digits
// (rounded half to even), no trailing zeros, no point without decimals, a digit before the point
// ("0.5"), and no "-0". Fixed notation for magnitudes from 0.000001 to below 10,000,000, which
// holds every ratio a person types; beyond that an exponent of at least two digits ("1.5E+07",
// "1E-07"). Infinities and NaN are written as "inf", "-inf" and "nan".
std::string FormatSingle(float value);

}  // namespace belvo
