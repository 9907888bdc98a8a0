#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>
#include <variant>

namespace belvo {

// The host's numbered run-time errors. Callers that reach the host through the generic property
// access get one of these instead of a value; the resizer skips the step, application code shows
// or ignores it. No host operation throws.
enum class HostError : std::int32_t {
    None = 0,
    InvalidCall = 5,        // an argument the property or method cannot take
    TypeMismatch = 13,      // the property holds no value of the kind asked for
    ObjectNotSet = 91,      // object variable not set
    InvalidValue = 380,     // a value outside the property's range
    ReadOnly = 382,         // the property cannot be set at run time
    SizeWhileMinMax = 384,  // a minimized or maximized form cannot be moved or sized
    NoSuchProperty = 438,   // the object does not support this property or method
};

// Outcome of a host access that gives nothing back.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(HostError error) : error_(error) {}  // NOLINT: implicit so that `return HostError::X;`

    bool ok() const { return error_ == HostError::None; }
    HostError error() const { return error_; }

private:
    HostError error_ = HostError::None;
};

// A value, or the host error that stood in its way.
template <class T>
class [[nodiscard]] Result {
public:
    Result(HostError error) : state_(error) {}  // NOLINT: implicit, as for a plain return
    // Anything a T can be made of, so that `return 2.0;` works for a Result<Value>.
    template <class U>
    requires(std::is_constructible_v<T, U&&> &&
             !std::is_same_v<std::remove_cvref_t<U>, HostError> &&
             !std::is_same_v<std::remove_cvref_t<U>, Result>) Result(U&& value)
        : state_(std::in_place_index<0>, std::forward<U>(value)) {}  // NOLINT

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }
    // Precondition: ok().
    const T& value() const { return std::get<T>(state_); }
    T value_or(T fallback) const { return ok() ? value() : std::move(fallback); }
    HostError error() const { return ok() ? HostError::None : std::get<HostError>(state_); }

private:
    std::variant<T, HostError> state_;
};

}  // namespace belvo
