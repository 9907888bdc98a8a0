#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/Host.h"
#include "host/ScriptedDesktop.h"
#include "resizer/CBelvo.h"
#include "tools/replay/Scenario.h"

namespace belvo::replay {

// The host world a scenario plays in: the scripted desktop, the host with the scenario's forms
// and controls, and the named CBelvo instances. It finds the objects that steps name, and keeps
// the first fault of the scenario (a name that names nothing, a declaration the host refuses),
// which may also arise inside an event handler, deep in a member of the class.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Sets up the desktop, builds the forms with their controls, creates the scenario's first
    // instances, and only then wires the forms' Resize handlers, so that building raises no
    // handler. False on a fault.
    bool Build(const Scenario& scenario, const std::string& fileName);

    ScriptedDesktop& Desktop() { return desktop_; }
    Host& GetHost() { return host_; }
    // Every form, in the order declared.
    const std::vector<Form*>& Forms() const { return forms_; }

    // The object a reference names now. A removed control is still found (and answers every
    // access with error 91). nullptr after a fault.
    Object* Resolve(const Reference& reference);
    // A host value with its object resolved; false after a fault.
    bool ToValue(const HostValue& value, Value& out);
    // Adds a control as declared, setting its properties in order; nullptr after a fault.
    Control* AddControl(Form& form, const ControlDecl& decl);

    bool CreateInstance(const std::string& name);
    // The instance stays alive while one of its members runs (as a reference held by the
    // running member would keep it) and is destroyed, running its termination, after.
    bool ReleaseInstance(const std::string& name);
    // The instance of that name, shared for as long as one of its members runs; nullptr after
    // a fault.
    std::shared_ptr<CBelvo> Instance(const std::string& name);

    // How a scenario names the object: "txtName", "optKind(2)", "Form1", "Screen".
    std::string NameOf(Object* object) const;

    // What the faults that follow are about ("demo.json:12: step 3: ").
    void SetContext(std::string context) { context_ = std::move(context); }
    // Keeps the first fault; always false.
    bool Fail(const std::string& what);
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    void WireResizeHandler(Form& form, const std::string& instance);
    Control* FindControl(const Form& form, const std::string& name,
                         std::optional<std::int16_t> index) const;

    // The desktop outlives the host, the host the instances, whose termination reads the form.
    ScriptedDesktop desktop_;
    Host host_;
    std::vector<Form*> forms_;
    std::vector<Control*> created_;  // every control ever added, removed ones too
    std::map<std::string, std::shared_ptr<CBelvo>, std::less<>> instances_;
    std::string context_;
    std::string error_;
};

}  // namespace belvo::replay
