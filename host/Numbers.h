#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// The number rules of the host and of the code it runs: a conversion to an integer rounds to the
// nearest, halves to even; a value that does not fit its type (or is not a number at all) is not
// converted, so the caller skips the step or refuses the value; a division by zero likewise gives
// nothing.
namespace belvo::numbers {

template <class Int>
std::optional<Int> Rounded(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double whole = std::nearbyint(value);  // default rounding mode: halves to even
    if (whole < std::numeric_limits<Int>::min() || whole > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(whole);
}

inline std::optional<std::int16_t> ToInteger(double value) { return Rounded<std::int16_t>(value); }
inline std::optional<std::int32_t> ToLong(double value) { return Rounded<std::int32_t>(value); }

// The largest integer not above the value, if it fits.
template <class Int>
std::optional<Int> Floored(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return Rounded<Int>(std::floor(value));
}

// A Single: a finite value rounded to a 32-bit float; one beyond its range is an overflow.
inline std::optional<float> ToSingle(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    auto single = static_cast<float>(value);
    if (!std::isfinite(single)) return std::nullopt;
    return single;
}

// numerator / denominator formed in double precision and stored as a Single.
inline std::optional<float> SingleQuotient(double numerator, double denominator) {
    if (denominator == 0) return std::nullopt;
    return ToSingle(numerator / denominator);
}

// Stores `value` in `field` when there is one.
template <class T>
void Assign(T& field, const std::optional<T>& value) {
    if (value) field = *value;
}

}  // namespace belvo::numbers
