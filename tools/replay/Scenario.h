#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/replay/Members.h"
#include "wizard/FormDescription.h"

// A scenario as plain data: the desktop, the forms with their controls, the CBelvo instances
// and the steps, checked for everything that can be checked before anything runs. Objects are
// kept by name and found when a step runs, since controls are added and removed on the way.
namespace belvo::replay {

// A form ("Form1"), a control ("txtName"), an array member ("optKind(2)"), a whole control
// array ("optKind"), or any of these on a named form ("Form1.txtName"); also "Screen".
struct Reference {
    std::string text;  // as written, for messages
    std::string form;  // the qualifying form, or empty
    std::string name;
    std::optional<std::int16_t> index;
};

// An object value: a reference, or Nothing.
struct ObjectValue {
    std::optional<Reference> reference;
};

// A value for the host: Empty (a left-out argument), a Boolean, a number, a text, or an object.
using HostValue = std::variant<std::monostate, bool, double, std::string, ObjectValue>;

struct PropertyValue {
    std::string name;
    HostValue value;
};

struct ControlDecl {
    std::size_t line = 0;
    std::string type;  // a ControlKind's type name, or any other
    std::string name;
    std::optional<std::int16_t> index;
    std::optional<Reference> container;
    std::vector<PropertyValue> properties;  // set in the order written
};

struct FormDecl {
    std::size_t line = 0;
    std::string name;
    // A form declared by a form file: its path as written (relative to the scenario file), and
    // what the file holds.
    std::string frm;
    std::optional<FormDescription> description;
    bool mdiForm = false;
    // The instance whose Resize the form's Resize event calls (its Form_Resize), or empty.
    std::string resizeHandler;
    std::vector<PropertyValue> properties;
    std::vector<ControlDecl> controls;
};

// An argument of a CBelvo member, already of its parameter's kind; Empty is an optional
// argument left out.
using MemberArg = std::variant<std::monostate, ObjectValue, std::int16_t, float, double, bool>;

struct Action;

// Through Object::Set, Get and Call, so that the host raises its events.
struct SetProperty {
    Reference object;
    std::string property;
    HostValue value;
};
struct GetProperty {
    Reference object;
    std::string property;
};
struct CallMethod {
    Reference object;
    std::string method;
    std::vector<HostValue> args;
};
struct UseMember {
    std::string instance;
    const Member* member;
    std::vector<MemberArg> args;  // for a set, the value last
};
struct AddControl {
    std::string form;
    ControlDecl control;
};
struct RemoveControl {
    Reference control;
};
struct CreateInstance {
    std::string name;
};
// Destroys the instance, which runs its termination (once no member of it is running).
struct ReleaseInstance {
    std::string name;
};
struct RaiseEvent {
    Reference object;
    std::string event;
};
struct FailProperty {
    Reference object;
    std::string property;
    std::int32_t error;
};
struct DoEvents {};
// Each action becomes one pending event of the desktop, run by the next DoEvents.
struct QueueEvents {
    std::vector<Action> actions;
};
enum class Lifetime { Load, Show, Unload };
struct FormLifetime {
    Lifetime what;
    std::string form;
};

struct Action {
    std::variant<SetProperty, GetProperty, CallMethod, UseMember, AddControl, RemoveControl,
                 CreateInstance, ReleaseInstance, RaiseEvent, FailProperty, DoEvents, QueueEvents,
                 FormLifetime>
        what;
};

struct Step {
    std::size_t number = 0;  // from 1
    std::size_t line = 0;
    std::optional<std::string> note;
    Action action;
};

struct Setting {
    std::string app, section, key, value;
};

struct Scenario {
    std::optional<std::string> title;
    std::optional<double> screenWidth, screenHeight;
    std::vector<Setting> settings;
    std::vector<std::int16_t> answers;
    std::vector<FormDecl> forms;
    std::vector<std::string> instances;  // created before the first step
    std::vector<Step> steps;
};

// Parses a scenario file's text, reading the form files it names from `folder` (the scenario
// file's). On failure gives nothing and sets `error` to one line naming `fileName`, the line, the
// step or declaration, and what is wrong (for a form file, its own name, line and fault).
std::optional<Scenario> ParseScenario(std::string_view text, const std::string& fileName,
                                      std::string& error, const std::filesystem::path& folder = {});

}  // namespace belvo::replay
