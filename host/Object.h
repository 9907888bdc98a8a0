#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/ControlKind.h"
#include "host/EventArgs.h"
#include "host/HostError.h"
#include "host/Member.h"
#include "host/PropertySchema.h"
#include "host/PropertyStore.h"
#include "host/Value.h"

namespace belvo {

// Anything the host hands out by reference: forms, controls, control arrays, the screen.
//
// Properties and methods are reached by id (Member), or by name at the edges (scenarios, tests),
// which interns the name and goes the same way; a name the host does not know fails with 438.
// Every access can fail with a numbered host error (438 for a member the object does not have);
// nothing throws. Tests can make any property or method fail from now on with FailProperty, to
// exercise the callers' skip rules.
//
// Events are raised synchronously on the calling thread; a handler may call back into the host
// and so re-enter whatever raised the event.
class Object {
public:
    using Handler = std::function<void(EventArgs&)>;

    // `schema` lays out the properties the object stores; it must outlive the object.
    explicit Object(const PropertySchema& schema) : properties_(schema) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // The host's type name: a control's kind ("PictureBox", "Frame", ...), for a form its Name.
    virtual std::string TypeName() const = 0;
    // The host's is-a test ("Line", "SSTab", "Form", "MDIForm", "CheckBox", ...).
    virtual bool IsA(std::string_view typeName) const = 0;
    // IsA(KindTypeName(kind)) without comparing texts: only a control is of a control kind.
    virtual bool IsKind(ControlKind) const { return false; }
    // TypeName() == typeName, without making a copy of the type name.
    virtual bool HasTypeName(std::string_view typeName) const { return TypeName() == typeName; }

    Result<Value> Get(Member property) const;
    Result<Value> Get(std::string_view property) const;
    // Get(property) read as a number (a flag as -1 or 0) without a Value, for the hot paths: the
    // same injected failures and host rules; 13 when the property holds no number.
    Result<double> GetNumber(Member property) const {
        if (!failures_ && properties_.ReadsPlain(property)) return properties_.ReadNumber(property);
        return GetNumberByRules(property);
    }
    Status Set(Member property, Value value);
    Status Set(std::string_view property, Value value);
    // Set(property, number) without a Value; a flag takes a non-zero number as True.
    Status SetNumber(Member property, double number) {
        if (!failures_ && properties_.WritesPlain(property)) {
            Status done = properties_.WriteNumber(property, number);
            if (done.ok()) Changed(property);
            return done;
        }
        return SetNumberByRules(property, number);
    }
    // Methods such as Move, ZOrder, AddItem; a method that gives a result returns it.
    Result<Value> Call(Member method, std::span<const Value> args = {});
    Result<Value> Call(std::string_view method, const std::vector<Value>& args = {});
    // Call(Move, {left, top, width, height}) without Values.
    Status MoveTo(double left, double top, double width, double height) {
        if (!failures_ && properties_.MovesPlain()) {
            Status done = properties_.PutRectangle(left, top, width, height);
            if (done.ok()) Changed(Member::Move);
            return done;
        }
        return MoveToByRules(left, top, width, height);
    }

    // Typed access for application code; a failing property reads as 0, empty or False.
    double Number(Member property) const {
        auto got = GetNumber(property);
        return got ? got.value() : 0;
    }
    double Number(std::string_view property) const { return NumberIn(Get(property)); }
    std::string Text(Member property) const { return TextIn(Get(property)); }
    std::string Text(std::string_view property) const { return TextIn(Get(property)); }
    bool Flag(Member property) const { return Number(property) != 0; }
    bool Flag(std::string_view property) const { return FlagIn(Get(property)); }

    // From now on every Get, Set and Call of `name` fails with `error`.
    void FailProperty(std::string_view name, HostError error = HostError::NoSuchProperty);
    void ClearFailures();

    // Installs the handler of `event` ("Click", "Resize", ...), replacing an earlier one.
    void On(std::string event, Handler handler);
    // Whether a handler of `event` is installed: a view shows by it whether a drop is taken.
    bool Handles(std::string_view event) const;
    // Runs the handler of `event`, if any. Array members get their Index in args.index.
    void Raise(std::string_view event, EventArgs& args);
    void Raise(std::string_view event);

protected:
    virtual Result<Value> DoGet(Member property) const;
    // DoGet's value as a number; kinds that keep or compute their numbers answer without a Value.
    virtual Result<double> DoGetNumber(Member property) const;
    virtual Status DoSet(Member property, Value value);
    // DoSet with a number; kinds that store their numbers take it without a Value.
    virtual Status DoSetNumber(Member property, double number);
    // DoCall(Move) with all four numbers; kinds with a rectangle take them without Values.
    virtual Status DoMoveTo(double left, double top, double width, double height);
    virtual Result<Value> DoCall(Member method, std::span<const Value> args);
    virtual void FillEventArgs(EventArgs&) const {}
    // Tells whoever follows the model that `member` (or what the method `member` did) changed.
    virtual void Changed(Member) {}

    // While `ruled`, every typed access takes the object's rules, even where its kind reads or
    // writes the slot plainly: the slots no longer tell the truth (a removed control answers 91,
    // a maximized form takes its size from the screen or its MDI parent).
    void RuleEveryAccess(bool ruled);

    // Properties kept exactly as written, in the slots of the object's kind.
    PropertyStore properties_;

private:
    // Injected failures: by id for the members the host knows, by name for any other; and
    // whether the object is ruled (see RuleEveryAccess).
    struct Failures {
        std::array<HostError, kMemberCount> byId{};
        std::vector<std::pair<std::string, HostError>> byName;
        bool injected = false;
        bool ruled = false;
    };

    // The typed access where a failure is injected, a rule applies or the object is ruled.
    Result<double> GetNumberByRules(Member property) const;
    Status SetNumberByRules(Member property, double number);
    Status MoveToByRules(double left, double top, double width, double height);

    static double NumberIn(const Result<Value>& got);
    static std::string TextIn(const Result<Value>& got);
    static bool FlagIn(const Result<Value>& got);

    HostError FailureOf(Member member) const {
        return failures_ ? failures_->byId[static_cast<std::size_t>(member)] : HostError::None;
    }
    // The injected failure of a name the host does not know, else 438.
    HostError UnknownMember(std::string_view name) const;

    // Null while nothing is injected and the object is not ruled: then the schema's plain reads
    // and writes go straight to the slots. A pointer rather than flags keeps a control small.
    std::unique_ptr<Failures> failures_;
    std::vector<std::pair<std::string, Handler>> handlers_;
};

}  // namespace belvo
