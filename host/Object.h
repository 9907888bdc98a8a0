#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/EventArgs.h"
#include "host/HostError.h"
#include "host/Value.h"

namespace belvo {

// Anything the host hands out by reference: forms, controls, control arrays, the screen.
//
// Properties and methods are reached by name. Every access can fail with a numbered host error
// (438 for a property the object does not have); nothing throws. Tests can make any property or
// method fail from now on with FailProperty, to exercise the callers' skip rules.
//
// Events are raised synchronously on the calling thread; a handler may call back into the host
// and so re-enter whatever raised the event.
class Object {
public:
    using Handler = std::function<void(EventArgs&)>;

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // The host's type name: a control's kind ("PictureBox", "Frame", ...), for a form its Name.
    virtual std::string TypeName() const = 0;
    // The host's is-a test ("Line", "SSTab", "Form", "MDIForm", "CheckBox", ...).
    virtual bool IsA(std::string_view typeName) const = 0;

    Result<Value> Get(std::string_view property);
    Status Set(std::string_view property, Value value);
    // Methods such as Move, ZOrder, AddItem; a method that gives a result returns it.
    Result<Value> Call(std::string_view method, const std::vector<Value>& args = {});

    // From now on every Get, Set and Call of `name` fails with `error`.
    void FailProperty(std::string name, HostError error = HostError::NoSuchProperty);
    void ClearFailures() { failures_.clear(); }

    // Installs the handler of `event` ("Click", "Resize", ...), replacing an earlier one.
    void On(std::string event, Handler handler);
    // Runs the handler of `event`, if any. Array members get their Index in args.index.
    void Raise(std::string_view event, EventArgs& args);
    void Raise(std::string_view event);

protected:
    virtual Result<Value> DoGet(std::string_view property);
    virtual Status DoSet(std::string_view property, Value value);
    virtual Result<Value> DoCall(std::string_view method, const std::vector<Value>& args);
    virtual void FillEventArgs(EventArgs&) const {}
    // Tells whoever follows the model that `property` (or what method `property` did) changed.
    virtual void Changed(std::string_view) {}

    // Properties kept exactly as written. A name that is not here is not a property of the object.
    std::map<std::string, Value, std::less<>> properties_;

    // Stores `value` when the property exists; the stored value's kind stays the property's kind
    // (a Boolean property takes a number as True or False, a number property a Boolean as -1, 0).
    Status Store(std::string_view property, Value value);
    // Number stored in a property this object is known to have.
    double Stored(std::string_view property) const;

private:
    std::map<std::string, HostError, std::less<>> failures_;
    std::map<std::string, Handler, std::less<>> handlers_;

    HostError FailureOf(std::string_view name) const;
};

}  // namespace belvo
