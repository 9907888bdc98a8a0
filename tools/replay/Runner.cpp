/*
 * Carries out parsed steps against the world's objects and reports what each one did. RunStep sets
 * the message context, visits the action with the overload for its type, then takes from the
 * desktop what the step added. In those overloads false means a fault of the scenario, which ends
 * the replay, while an error the host gives is part of the outcome and lets it go on.
 */
#include "tools/replay/Runner.h"

#include "tools/replay/World.h"

namespace belvo::replay {
namespace {

// Runs actions; one per step, or one per queued event when the desktop lets it run.
class ActionRunner {
public:
    ActionRunner(World& world, StepOutcome& outcome) : world_(world), outcome_(outcome) {}

    bool Do(const Action& action) {
        return std::visit([this](const auto& what) { return Do(what); }, action.what);
    }

private:
    // Returns true because a refused access is a result to print, not a fault; false here would
    // stop the replay.
    bool Refused(HostError error) {
        outcome_.error = error;
        return true;
    }

    bool Do(const SetProperty& set) {
        Object* object = world_.Resolve(set.object);
        Value value;
        if (object == nullptr || !world_.ToValue(set.value, value)) return false;
        Status status = object->Set(set.property, value);
        return status.ok() || Refused(status.error());
    }

    bool Do(const GetProperty& get) {
        Object* object = world_.Resolve(get.object);
        if (object == nullptr) return false;
        Result<Value> got = object->Get(get.property);
        if (!got) return Refused(got.error());
        outcome_.result = got.value();
        return true;
    }

    bool Do(const CallMethod& call) {
        Object* object = world_.Resolve(call.object);
        if (object == nullptr) return false;
        std::vector<Value> args(call.args.size());
        for (std::size_t i = 0; i < args.size(); ++i)
            if (!world_.ToValue(call.args[i], args[i])) return false;
        Result<Value> called = object->Call(call.method, args);
        if (!called) return Refused(called.error());
        // A method that gives nothing back leaves the result unset, so no "result" is printed; a
        // get records even Empty, which prints as null.
        if (!std::holds_alternative<std::monostate>(called.value()))
            outcome_.result = called.value();
        return true;
    }

    bool Do(const UseMember& use) {
        // This share keeps the instance alive until the call returns, even if an event run
        // meanwhile releases it.
        std::shared_ptr<CBelvo> cbv = world_.Instance(use.instance);
        if (cbv == nullptr) return false;
        std::vector<Arg> args;
        for (const MemberArg& given : use.args) {
            const auto* object = std::get_if<ObjectValue>(&given);
            if (object == nullptr) {
                std::visit(
                    [&args](auto plain) {
                        // Arg has no ObjectValue alternative, so that branch must not be compiled;
                        // objects are resolved below instead.
                        if constexpr (!std::is_same_v<decltype(plain), ObjectValue>)
                            args.push_back(plain);
                    },
                    given);
                continue;
            }
            // Stays null for Nothing, which is a valid argument; only a reference that does not
            // resolve is a fault.
            Object* resolved = nullptr;
            if (object->reference && (resolved = world_.Resolve(*object->reference)) == nullptr)
                return false;
            args.push_back(resolved);
        }
        Value value = use.member->invoke(*cbv, args);
        if (use.member->use == Use::Get) outcome_.result = value;
        return true;
    }

    bool Do(const AddControl& add) {
        // The form is dereferenced directly because ParseFormName accepts only forms the scenario
        // declares.
        return world_.AddControl(*world_.GetHost().FormNamed(add.form), add.control) != nullptr;
    }

    bool Do(const RemoveControl& remove) {
        Object* object = world_.Resolve(remove.control);
        if (object == nullptr) return false;
        auto* control = dynamic_cast<Control*>(object);
        if (control == nullptr)
            return world_.Fail("'" + remove.control.text +
                               "' is no control (name one member of an array)");
        control->Owner().RemoveControl(*control);
        return true;
    }

    bool Do(const CreateInstance& create) { return world_.CreateInstance(create.name); }
    bool Do(const ReleaseInstance& release) { return world_.ReleaseInstance(release.name); }

    bool Do(const RaiseEvent& raise) {
        Object* object = world_.Resolve(raise.object);
        if (object == nullptr) return false;
        object->Raise(raise.event);
        return true;
    }

    bool Do(const FailProperty& fail) {
        Object* object = world_.Resolve(fail.object);
        if (object == nullptr) return false;
        object->FailProperty(fail.property, static_cast<HostError>(fail.error));
        return true;
    }

    bool Do(const DoEvents&) {
        world_.Desktop().DoEvents();
        return true;
    }

    bool Do(const QueueEvents& queue) {
        // A queued event runs inside whatever lets pending events run, in a later step perhaps:
        // what it reads is not that step's result, and a fault it finds stops the replay there.
        World& world = world_;
        // The closure holds the world and the action, not this runner, which is gone once the step
        // ends. The action belongs to the scenario, so the scenario must outlive the queue.
        for (const Action& action : queue.actions)
            world_.Desktop().Queue([&world, &action] {
                StepOutcome unreported;
                if (!world.Failed()) ActionRunner(world, unreported).Do(action);
            });
        return true;
    }

    bool Do(const FormLifetime& lifetime) {
        Form& form = *world_.GetHost().FormNamed(lifetime.form);
        switch (lifetime.what) {
            case Lifetime::Load:
                world_.GetHost().Load(form);
                break;
            case Lifetime::Show:
                world_.GetHost().Show(form);
                break;
            case Lifetime::Unload:
                world_.GetHost().Unload(form);
                break;
        }
        return true;
    }

    World& world_;
    StepOutcome& outcome_;
};

}  // namespace

bool RunStep(World& world, const std::string& fileName, const Step& step, StepOutcome& outcome) {
    world.SetContext(fileName + ":" + std::to_string(step.line) + ": step " +
                     std::to_string(step.number) + ": ");
    ScriptedDesktop& desktop = world.Desktop();
    // Prompts and ends pile up over the whole replay, so the step's share is the difference: with
    // 3 prompts before and 5 after, it showed the last two.
    const std::size_t promptsBefore = desktop.prompts.size();
    const int endsBefore = desktop.ends;
    // A queued event's fault does not come back through Do, so the world is asked as well.
    bool ok = ActionRunner(world, outcome).Do(step.action) && !world.Failed();
    outcome.prompts.assign(desktop.prompts.begin() + static_cast<std::ptrdiff_t>(promptsBefore),
                           desktop.prompts.end());
    outcome.ended = desktop.ends != endsBefore;
    return ok;
}

}  // namespace belvo::replay
