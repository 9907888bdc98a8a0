#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/ControlKind.h"
#include "host/Member.h"
#include "host/Object.h"

// How the class reaches the host: every access through here gives nothing instead of failing, so
// that the caller can skip the step. A missing object (nullptr) fails as an unset object does.
//
// A property is named by its id (Member::Left); the host's access by name ("Left"), kept for the
// edges, takes the same path. Both honour the same injected failures and host rules, and tell the
// view alike. Reading a number or a Boolean goes without a Value; writing a number or a Boolean, a
// Move and a ZOrder allocate nothing.
namespace belvo::hostaccess {

inline Result<Value> Read(const Object* object, Member property) {
    if (object == nullptr) return HostError::ObjectNotSet;
    return object->Get(property);
}

// A number (a flag as -1 or 0); nothing when it cannot be read or is no number.
inline std::optional<double> ReadNumber(const Object* object, Member property) {
    if (object == nullptr) return std::nullopt;
    auto got = object->GetNumber(property);
    return got ? std::optional<double>(got.value()) : std::nullopt;
}

// A flag (a number is True when it is not zero).
inline std::optional<bool> ReadBool(const Object* object, Member property) {
    auto number = ReadNumber(object, property);
    return number ? std::optional<bool>(*number != 0) : std::nullopt;
}

inline std::optional<std::string> ReadText(const Object* object, Member property) {
    auto got = Read(object, property);
    return got ? AsText(got.value()) : std::nullopt;
}

inline bool Write(Object* object, Member property, Value value) {
    return object != nullptr && object->Set(property, std::move(value)).ok();
}

inline bool Write(Object* object, Member property, double number) {
    return object != nullptr && object->SetNumber(property, number).ok();
}

// A flag is written as the host coerces it: True as -1, False as 0.
inline bool Write(Object* object, Member property, bool flag) {
    return Write(object, property, flag ? -1.0 : 0.0);
}

inline bool Invoke(Object* object, Member method, std::span<const Value> args = {}) {
    return object != nullptr && object->Call(method, args).ok();
}

// Move left, top, width, height in one step.
inline bool MoveTo(Object* object, double left, double top, double width, double height) {
    return object != nullptr && object->MoveTo(left, top, width, height).ok();
}

// ZOrder 1: behind its container's other controls.
inline bool SendToBack(Object* object) {
    const std::array<Value, 1> args{1.0};
    return Invoke(object, Member::ZOrder, args);
}

inline std::optional<std::string> TypeNameOf(const Object* object) {
    if (object == nullptr) return std::nullopt;
    return object->TypeName();
}

inline bool Is(const Object* object, std::string_view typeName) {
    return object != nullptr && object->IsA(typeName);
}

// TypeNameOf(object) == typeName, without a copy of the type name.
inline bool HasTypeName(const Object* object, std::string_view typeName) {
    return object != nullptr && object->HasTypeName(typeName);
}

// Is(object, KindTypeName(kind)) without comparing texts.
inline bool IsKind(const Object* object, ControlKind kind) {
    return object != nullptr && object->IsKind(kind);
}

}  // namespace belvo::hostaccess
