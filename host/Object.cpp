/*
 * Puts one gate in front of each property and method access: an injected failure is looked up
 * first, then the virtual Do... hook does the work, and Changed is told only if that succeeded.
 * Access by name turns the name into an id and joins the same path. The typed accessors in the
 * header skip the gate while the failures record is null and the schema allows it, so that
 * record's existence decides the route. Events go through a separate list of handlers, one per
 * event name.
 */
#include "host/Object.h"

#include <algorithm>

namespace belvo {

Object::~Object() = default;

Result<Value> Object::Get(Member property) const {
    if (HostError error = FailureOf(property); error != HostError::None) return error;
    return DoGet(property);
}

Result<Value> Object::Get(std::string_view property) const {
    if (auto member = MemberOf(property)) return Get(*member);
    return UnknownMember(property);
}

Result<double> Object::GetNumberByRules(Member property) const {
    if (HostError error = FailureOf(property); error != HostError::None) return error;
    return DoGetNumber(property);
}

// An injected failure returns before DoSet, so the stored value stays as it was and no change is
// announced.
Status Object::Set(Member property, Value value) {
    if (HostError error = FailureOf(property); error != HostError::None) return error;
    Status done = DoSet(property, std::move(value));
    if (done.ok()) Changed(property);
    return done;
}

Status Object::Set(std::string_view property, Value value) {
    if (auto member = MemberOf(property)) return Set(*member, std::move(value));
    return UnknownMember(property);
}

Status Object::SetNumberByRules(Member property, double number) {
    if (HostError error = FailureOf(property); error != HostError::None) return error;
    Status done = DoSetNumber(property, number);
    if (done.ok()) Changed(property);
    return done;
}

Status Object::MoveToByRules(double left, double top, double width, double height) {
    if (HostError error = FailureOf(Member::Move); error != HostError::None) return error;
    Status done = DoMoveTo(left, top, width, height);
    if (done.ok()) Changed(Member::Move);
    return done;
}

Result<Value> Object::Call(Member method, std::span<const Value> args) {
    if (HostError error = FailureOf(method); error != HostError::None) return error;
    Result<Value> done = DoCall(method, args);
    // Any successful call is announced, even one that only returned a result.
    if (done.ok()) Changed(method);
    return done;
}

Result<Value> Object::Call(std::string_view method, const std::vector<Value>& args) {
    if (auto member = MemberOf(method)) return Call(*member, args);
    return UnknownMember(method);
}

// A failed access and a value that is no number both give 0, so a caller that must tell them from
// a real 0 uses Get.
double Object::NumberIn(const Result<Value>& got) {
    return got ? AsNumber(got.value()).value_or(0) : 0;
}

std::string Object::TextIn(const Result<Value>& got) {
    return got ? AsText(got.value()).value_or(std::string()) : std::string();
}

bool Object::FlagIn(const Result<Value>& got) { return got && AsBool(got.value()).value_or(false); }

void Object::FailProperty(std::string_view name, HostError error) {
    if (!failures_) failures_ = std::make_unique<Failures>();
    // Stays set even when the error given is None, so the record, and with it the slower route,
    // lasts until ClearFailures.
    failures_->injected = true;
    if (auto member = MemberOf(name)) {
        failures_->byId[static_cast<std::size_t>(*member)] = error;
        return;
    }
    auto& byName = failures_->byName;
    auto found = std::find_if(byName.begin(), byName.end(),
                              [name](const auto& failure) { return failure.first == name; });
    if (found != byName.end())
        found->second = error;
    else
        byName.emplace_back(name, error);
}

void Object::ClearFailures() {
    // A ruled object must keep a record, since a null one would send typed accesses straight to
    // the slots again. Assigning a fresh one wipes the injected errors and also the ruled flag,
    // which is therefore set again.
    if (failures_ && failures_->ruled) {
        *failures_ = Failures();
        failures_->ruled = true;
    } else {
        failures_.reset();
    }
}

void Object::RuleEveryAccess(bool ruled) {
    if (ruled) {
        if (!failures_) failures_ = std::make_unique<Failures>();
        failures_->ruled = true;
    } else if (failures_) {
        failures_->ruled = false;
        // Injected failures outlive the ruling; without any, dropping the record reopens the
        // direct route.
        if (!failures_->injected) failures_.reset();
    }
}

HostError Object::UnknownMember(std::string_view name) const {
    // An entry whose error is None counts as not injected, so an unknown name never appears to
    // succeed.
    if (failures_)
        for (const auto& [failing, error] : failures_->byName)
            if (failing == name && error != HostError::None) return error;
    return HostError::NoSuchProperty;
}

void Object::On(std::string event, Handler handler) {
    auto found = std::find_if(handlers_.begin(), handlers_.end(),
                              [&event](const auto& entry) { return entry.first == event; });
    if (found != handlers_.end())
        found->second = std::move(handler);
    else
        handlers_.emplace_back(std::move(event), std::move(handler));
}

bool Object::Handles(std::string_view event) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [event](const auto& entry) { return entry.first == event; });
}

void Object::Raise(std::string_view event, EventArgs& args) {
    auto found = std::find_if(handlers_.begin(), handlers_.end(),
                              [event](const auto& entry) { return entry.first == event; });
    if (found == handlers_.end()) return;
    FillEventArgs(args);
    // A copy: the handler may replace itself or unload the object's form.
    Handler handler = found->second;
    handler(args);
}

// What the handler writes into these arguments is lost, so an event that can be cancelled needs
// the other overload, as Host::Unload uses for its cancel flag.
void Object::Raise(std::string_view event) {
    EventArgs args;
    Raise(event, args);
}

Result<Value> Object::DoGet(Member property) const { return properties_.Read(property); }

Result<double> Object::DoGetNumber(Member property) const {
    Result<Value> got = DoGet(property);
    if (!got) return got.error();
    if (auto number = AsNumber(got.value())) return *number;
    return HostError::TypeMismatch;
}

Status Object::DoSet(Member property, Value value) {
    return properties_.Write(property, std::move(value));
}

Status Object::DoSetNumber(Member property, double number) { return DoSet(property, number); }

// Falls back to the general Move call, so a kind that overrides only DoCall still answers MoveTo,
// and one that overrides neither fails with 438.
Status Object::DoMoveTo(double left, double top, double width, double height) {
    const std::array<Value, 4> args{left, top, width, height};
    Result<Value> done = DoCall(Member::Move, args);
    return done ? Status() : done.error();
}

Result<Value> Object::DoCall(Member, std::span<const Value>) { return HostError::NoSuchProperty; }

}  // namespace belvo
