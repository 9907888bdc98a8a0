#include "host/Object.h"

namespace belvo {

Result<Value> Object::Get(std::string_view property) {
    if (HostError error = FailureOf(property); error != HostError::None) return error;
    return DoGet(property);
}

Status Object::Set(std::string_view property, Value value) {
    if (HostError error = FailureOf(property); error != HostError::None) return error;
    Status done = DoSet(property, std::move(value));
    if (done.ok()) Changed(property);
    return done;
}

Result<Value> Object::Call(std::string_view method, const std::vector<Value>& args) {
    if (HostError error = FailureOf(method); error != HostError::None) return error;
    Result<Value> done = DoCall(method, args);
    if (done.ok()) Changed(method);
    return done;
}

void Object::FailProperty(std::string name, HostError error) { failures_[std::move(name)] = error; }

void Object::On(std::string event, Handler handler) {
    handlers_[std::move(event)] = std::move(handler);
}

void Object::Raise(std::string_view event, EventArgs& args) {
    auto found = handlers_.find(event);
    if (found == handlers_.end()) return;
    FillEventArgs(args);
    // A copy: the handler may replace itself or unload the object's form.
    Handler handler = found->second;
    handler(args);
}

void Object::Raise(std::string_view event) {
    EventArgs args;
    Raise(event, args);
}

Result<Value> Object::DoGet(std::string_view property) {
    auto found = properties_.find(property);
    if (found == properties_.end()) return HostError::NoSuchProperty;
    return found->second;
}

Status Object::DoSet(std::string_view property, Value value) {
    return Store(property, std::move(value));
}

Result<Value> Object::DoCall(std::string_view, const std::vector<Value>&) {
    return HostError::NoSuchProperty;
}

Status Object::Store(std::string_view property, Value value) {
    auto found = properties_.find(property);
    if (found == properties_.end()) return HostError::NoSuchProperty;
    Value& slot = found->second;
    if (std::holds_alternative<bool>(slot)) {
        auto flag = AsBool(value);
        if (!flag) return HostError::InvalidValue;
        slot = *flag;
    } else if (std::holds_alternative<double>(slot)) {
        auto number = AsNumber(value);
        if (!number) return HostError::InvalidValue;
        slot = *number;
    } else if (std::holds_alternative<std::string>(slot)) {
        if (!std::holds_alternative<std::string>(value)) return HostError::InvalidValue;
        slot = std::move(value);
    } else {
        slot = std::move(value);
    }
    return {};
}

double Object::Stored(std::string_view property) const {
    auto found = properties_.find(property);
    if (found == properties_.end()) return 0;
    return AsNumber(found->second).value_or(0);
}

HostError Object::FailureOf(std::string_view name) const {
    auto found = failures_.find(name);
    return found == failures_.end() ? HostError::None : found->second;
}

}  // namespace belvo
