#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/ControlKind.h"
#include "host/Member.h"
#include "host/Object.h"

// How the class reaches the host: every access through here gives nothing instead of failing, so
// that the caller can skip the step. A missing object (nullptr) fails as an unset object does.
//
// A property is named by its id (Member::Left) or by its name ("Left"); both take the same path,
// honour the same injected failures and host rules, and tell the view alike. By id, reading and
// writing a number, a Boolean or a Move allocate nothing.
namespace belvo::hostaccess {

template <class Property>
Result<Value> Read(const Object* object, Property property) {
    if (object == nullptr) return HostError::ObjectNotSet;
    return object->Get(property);
}

template <class Property>
std::optional<double> ReadNumber(const Object* object, Property property) {
    auto got = Read(object, property);
    return got ? AsNumber(got.value()) : std::nullopt;
}

template <class Property>
std::optional<bool> ReadBool(const Object* object, Property property) {
    auto got = Read(object, property);
    return got ? AsBool(got.value()) : std::nullopt;
}

template <class Property>
std::optional<std::string> ReadText(const Object* object, Property property) {
    auto got = Read(object, property);
    return got ? AsText(got.value()) : std::nullopt;
}

template <class Property>
bool Write(Object* object, Property property, Value value) {
    return object != nullptr && object->Set(property, std::move(value)).ok();
}

inline bool Invoke(Object* object, std::string_view method, const std::vector<Value>& args = {}) {
    return object != nullptr && object->Call(method, args).ok();
}

inline bool Invoke(Object* object, Member method, std::span<const Value> args = {}) {
    return object != nullptr && object->Call(method, args).ok();
}

// Move left, top, width, height in one step.
inline bool MoveTo(Object* object, double left, double top, double width, double height) {
    const std::array<Value, 4> args{left, top, width, height};
    return Invoke(object, Member::Move, args);
}

inline std::optional<std::string> TypeNameOf(const Object* object) {
    if (object == nullptr) return std::nullopt;
    return object->TypeName();
}

inline bool Is(const Object* object, std::string_view typeName) {
    return object != nullptr && object->IsA(typeName);
}

// Is(object, KindTypeName(kind)) without comparing texts.
inline bool IsKind(const Object* object, ControlKind kind) {
    return object != nullptr && object->IsKind(kind);
}

}  // namespace belvo::hostaccess
