/*
 * Builds the host objects a scenario declares and finds them again by name for the steps that
 * follow. Build fills the desktop, then makes the forms, their controls and the CBelvo instances,
 * and wires the Resize handlers last. Resolve and ToValue turn names in the scenario into objects,
 * both while building and later. Every fault goes through Fail, which puts the context last given
 * to SetContext in front of it and keeps the first one; the false or nullptr that follows tells
 * the caller to stop.
 */
#include "tools/replay/World.h"

#include <algorithm>

#include "tools/replay/MessageText.h"
#include "wizard/FormBuilder.h"

namespace belvo::replay {
namespace {

std::string ErrorText(HostError error) {
    return "error " + std::to_string(static_cast<std::int32_t>(error));
}

}  // namespace

World::World() : host_(desktop_) {}

bool World::Build(const Scenario& scenario, const std::string& fileName) {
    // Whatever the scenario leaves out keeps the desktop's own default.
    if (scenario.title) desktop_.title = *scenario.title;
    if (scenario.screenWidth) desktop_.screen.width = *scenario.screenWidth;
    if (scenario.screenHeight) desktop_.screen.height = *scenario.screenHeight;
    for (const Setting& setting : scenario.settings)
        desktop_.settings[{setting.app, setting.section, setting.key}] = setting.value;
    desktop_.answers.assign(scenario.answers.begin(), scenario.answers.end());

    for (const FormDecl& decl : scenario.forms) {
        SetContext(fileName + ":" + std::to_string(decl.line) + ": form '" + decl.name + "': ");
        Form* form = nullptr;
        if (decl.description) {
            std::string refused;
            form = BuildForm(host_, *decl.description, refused);
            if (form == nullptr) return Fail(Escaped(decl.frm) + ": " + refused);
            // These controls were made by BuildForm and not by AddControl, so they are recorded
            // here; otherwise FindControl would not know them.
            created_.insert(created_.end(), form->Controls().begin(), form->Controls().end());
        } else {
            form = decl.mdiForm ? host_.AddMDIForm(decl.name) : host_.AddForm(decl.name);
            if (form == nullptr) return Fail("a program has one MDI form only");
        }
        // One entry per declaration, in order, so that forms_[i] belongs to scenario.forms[i]. The
        // wiring at the end of Build depends on this.
        forms_.push_back(form);
        for (const PropertyValue& property : decl.properties) {
            Value value;
            // An object named here must exist already: properties are set before the form's
            // declared controls are added and before later forms are built.
            if (!ToValue(property.value, value)) return false;
            if (Status set = form->Set(property.name, value); !set.ok())
                return Fail("cannot set " + Escaped(property.name) + ": " + ErrorText(set.error()));
        }
        for (const ControlDecl& control : decl.controls) {
            SetContext(fileName + ":" + std::to_string(control.line) + ": form '" + decl.name +
                       "', control '" + control.name + "': ");
            if (AddControl(*form, control) == nullptr) return false;
        }
    }
    SetContext(fileName + ": ");
    for (const std::string& name : scenario.instances)
        if (!CreateInstance(name)) return false;
    for (std::size_t i = 0; i < scenario.forms.size(); ++i)
        if (!scenario.forms[i].resizeHandler.empty())
            WireResizeHandler(*forms_[i], scenario.forms[i].resizeHandler);
    return true;
}

void World::WireResizeHandler(Form& form, const std::string& instance) {
    // The developer's Form_Resize: one call, without an argument.
    form.On("Resize", [this, &form, instance](EventArgs&) {
        // After a fault the handler does nothing more. Otherwise it looks the instance up by name
        // at each event, so one released and created again under the same name is the one called.
        if (Failed()) return;
        auto cbv = instances_.find(instance);
        if (cbv == instances_.end()) {
            Fail(form.Name() + "'s Resize handler calls " + instance +
                 ", which is not created or was released");
            return;
        }
        // This copy keeps the instance alive if Resize leads to its release: erasing the map's
        // entry takes the count from 2 to 1, and the instance goes when the handler returns.
        std::shared_ptr<CBelvo> running = cbv->second;
        running->Resize();
    });
}

Control* World::FindControl(const Form& form, const std::string& name,
                            std::optional<std::int16_t> index) const {
    // The latest control of the name: a live one, or else the one removed last.
    auto found = std::find_if(created_.rbegin(), created_.rend(), [&](Control* control) {
        // The index must match exactly, and a missing one matches only a control without an index.
        // "optKind" therefore does not find optKind(2), and Resolve goes on to the control array.
        return &control->Owner() == &form && control->Name() == name && control->Index() == index;
    });
    return found == created_.rend() ? nullptr : *found;
}

Object* World::Resolve(const Reference& reference) {
    std::vector<Form*> forms = forms_;
    if (!reference.form.empty()) {
        Form* form = host_.FormNamed(reference.form);
        if (form == nullptr) {
            Fail("there is no form '" + reference.form + "' (in '" + reference.text + "')");
            return nullptr;
        }
        forms = {form};
    } else if (!reference.index) {
        // Without a form or an index in the reference, a form of that name wins over controls of
        // the same name.
        if (Form* form = host_.FormNamed(reference.name)) return form;
    }
    std::vector<Object*> found;
    // Each form gives at most one hit, a control or else an array. Two hits mean the name is on
    // two forms, which is a fault and not a silent choice of the first.
    for (Form* form : forms) {
        if (Control* control = FindControl(*form, reference.name, reference.index))
            found.push_back(control);
        else if (!reference.index)
            if (ControlArray* array = form->Array(reference.name)) found.push_back(array);
    }
    if (found.size() == 1) return found.front();
    if (found.size() > 1) {
        Fail("'" + reference.text + "' is on more than one form: write Form." + reference.text);
        return nullptr;
    }
    // Tried last, so a form or control named Screen takes precedence.
    if (reference.form.empty() && !reference.index && reference.name == "Screen")
        return &host_.GetScreen();
    Fail("there is no object '" + reference.text + "'");
    return nullptr;
}

bool World::ToValue(const HostValue& value, Value& out) {
    if (const auto* object = std::get_if<ObjectValue>(&value)) {
        Object* resolved = nullptr;
        // An object value without a reference passes through as a null object, which is Nothing
        // and no fault.
        if (object->reference && (resolved = Resolve(*object->reference)) == nullptr) return false;
        out = resolved;
        return true;
    }
    std::visit(
        [&out](const auto& plain) {
            // The lambda is compiled for every alternative, ObjectValue included, though that one
            // was dealt with above; this test drops the assignment for it.
            if constexpr (!std::is_same_v<std::decay_t<decltype(plain)>, ObjectValue>) out = plain;
        },
        value);
    return true;
}

Control* World::AddControl(Form& form, const ControlDecl& decl) {
    ControlSpec spec{KindOfTypeName(decl.type), decl.name, decl.index, nullptr, decl.type};
    if (decl.container) {
        spec.container = Resolve(*decl.container);
        if (spec.container == nullptr) return nullptr;
        // Resolve may return a form, an array or the screen. The cast turns those away, and the
        // next test also demands a container kind on this same form.
        auto* holder = dynamic_cast<Control*>(spec.container);
        if (holder == nullptr || &holder->Owner() != &form || !IsContainerKind(holder->Kind())) {
            Fail("'" + decl.container->text + "' is no picture box, frame or SSTab on " +
                 form.Name());
            return nullptr;
        }
    }
    Control* control = form.AddControl(spec);
    if (control == nullptr) {
        Fail(form.IsMDIForm() && spec.kind != ControlKind::PictureBox
                 ? "an MDI form holds picture boxes only"
                 : "the name is taken on " + form.Name() + " (or its container was removed)");
        return nullptr;
    }
    // Recorded before its properties are set, so a property may refer to the control itself. If a
    // property then fails, the control stays on the form although nullptr is returned.
    created_.push_back(control);
    for (const PropertyValue& property : decl.properties) {
        Value value;
        if (!ToValue(property.value, value)) return nullptr;
        if (Status set = control->Set(property.name, value); !set.ok()) {
            Fail("cannot set " + Escaped(property.name) + ": " + ErrorText(set.error()));
            return nullptr;
        }
    }
    return control;
}

bool World::CreateInstance(const std::string& name) {
    if (instances_.contains(name)) return Fail("instance " + name + " exists already");
    instances_.emplace(name, std::make_shared<CBelvo>(host_));
    return true;
}

bool World::ReleaseInstance(const std::string& name) {
    if (instances_.erase(name) == 0) return Fail("there is no instance " + name + " to release");
    return true;
}

std::shared_ptr<CBelvo> World::Instance(const std::string& name) {
    auto found = instances_.find(name);
    if (found != instances_.end()) return found->second;
    Fail("instance " + name + " is not created or was released");
    return nullptr;
}

std::string World::NameOf(Object* object) const {
    // The casts give null for a null object, which so falls through to "Nothing" at the end.
    if (auto* control = dynamic_cast<Control*>(object)) {
        if (!control->Index()) return control->Name();
        return control->Name() + "(" + std::to_string(*control->Index()) + ")";
    }
    if (auto* form = dynamic_cast<Form*>(object)) return form->Name();
    if (auto* array = dynamic_cast<ControlArray*>(object)) return array->ArrayName();
    return object == nullptr ? "Nothing" : object->TypeName();
}

bool World::Fail(const std::string& what) {
    // Later faults are dropped, as they may only follow from the first.
    if (error_.empty()) error_ = context_ + what;
    return false;
}

}  // namespace belvo::replay
