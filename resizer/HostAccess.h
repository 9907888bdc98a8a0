#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Object.h"

// How the class reaches the host: every access through here gives nothing instead of failing, so
// that the caller can skip the step. A missing object (nullptr) fails as an unset object does.
namespace belvo::hostaccess {

inline Result<Value> Read(Object* object, std::string_view property) {
    if (object == nullptr) return HostError::ObjectNotSet;
    return object->Get(property);
}

inline std::optional<double> ReadNumber(Object* object, std::string_view property) {
    auto got = Read(object, property);
    return got ? AsNumber(got.value()) : std::nullopt;
}

inline std::optional<bool> ReadBool(Object* object, std::string_view property) {
    auto got = Read(object, property);
    return got ? AsBool(got.value()) : std::nullopt;
}

inline std::optional<std::string> ReadText(Object* object, std::string_view property) {
    auto got = Read(object, property);
    return got ? AsText(got.value()) : std::nullopt;
}

inline bool Write(Object* object, std::string_view property, Value value) {
    return object != nullptr && object->Set(property, std::move(value)).ok();
}

inline bool Invoke(Object* object, std::string_view method, const std::vector<Value>& args = {}) {
    return object != nullptr && object->Call(method, args).ok();
}

inline std::optional<std::string> TypeNameOf(const Object* object) {
    if (object == nullptr) return std::nullopt;
    return object->TypeName();
}

inline bool Is(const Object* object, std::string_view typeName) {
    return object != nullptr && object->IsA(typeName);
}

}  // namespace belvo::hostaccess
