#pragma once

#include <optional>
#include <string>
#include <variant>

namespace belvo {

class Object;

// What a property holds: nothing (Empty), a Boolean, a number (every numeric property is kept as
// written, so twips are not rounded to pixels), a text, or an object reference (nullptr is
// Nothing). The host never owns an object through a Value.
using Value = std::variant<std::monostate, bool, double, std::string, Object*>;

// A Value read as a number the way the host coerces it: a Boolean is -1 or 0; a text or an
// object is not a number.
inline std::optional<double> AsNumber(const Value& value) {
    if (const auto* number = std::get_if<double>(&value)) return *number;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? -1.0 : 0.0;
    return std::nullopt;
}

// A Value read as a Boolean: a number is True when it is not zero.
inline std::optional<bool> AsBool(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* number = std::get_if<double>(&value)) return *number != 0.0;
    return std::nullopt;
}

inline std::optional<std::string> AsText(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::nullopt;
}

inline Object* AsObject(const Value& value) {
    if (const auto* object = std::get_if<Object*>(&value)) return *object;
    return nullptr;
}

}  // namespace belvo
