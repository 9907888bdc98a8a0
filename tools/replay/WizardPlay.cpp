/*
 * Plays a scripted list of a person's actions on the wizard's window and writes one compact JSON
 * line for the start and one for each step played. PlayWizard checks the scenario and builds a
 * WizardWorld, which prepares the scripted desktop and starts the program through Main. Do then
 * carries out a step on that world's controls, and WizardWorld::Line reads the resulting state
 * back. A step can end in two bad ways that must stay apart: a fault in the scenario stops the
 * play with an error, while a refusal, such as a click on a disabled button, is noted in the
 * step's line and the play goes on.
 */
#include "tools/replay/WizardPlay.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "host/DragAndDrop.h"
#include "host/Form.h"
#include "host/Host.h"
#include "host/ScriptedDesktop.h"
#include "tools/replay/Printer.h"
#include "tools/replay/Replay.h"
#include "wizard/ControlName.h"
#include "wizard/modMain.h"

namespace belvo::replay {
namespace {

// What a line shows of a watched control, as far as its kind has it.
constexpr const char* kWatched[] = {"Caption", "Text", "Value",     "Enabled",
                                    "Visible", "Tag",  "BackColor", "ListIndex"};

// A value that holds neither a flag, a number nor a text, such as an object, becomes JSON null.
Json ToJson(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* number = std::get_if<double>(&value)) return NumberJson(*number);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return nullptr;
}

// A scenario fault: the file, the line and the step, and what is wrong.
class Fault {
public:
    // Keeps references only, so the document, the file name and the stream must outlive the Fault.
    Fault(const JsonDocument& document, const std::string& fileName, std::ostream& err)
        : document_(document), fileName_(fileName), err_(err) {}

    int operator()(const std::string& pointer, std::size_t step, const std::string& what) const {
        err_ << fileName_ << ':' << document_.LineOf(pointer) << ": ";
        if (step > 0) err_ << "step " << step << ": ";
        err_ << what << '\n';
        return kBadScenario;
    }

private:
    const JsonDocument& document_;
    const std::string& fileName_;
    std::ostream& err_;
};

// The running wizard with the desktop it runs on, and the choice of what each line reports. Line
// and Unreachable ask Ended() before they touch Window(), since a closed window has no state to
// read.
class WizardWorld {
public:
    // Throws Json::exception when an entry is too short or of the wrong type; PlayWizard turns
    // that into a fault. Main runs last, so the program starts with the title, screen size and
    // settings already in place.
    explicit WizardWorld(const Json& root) {
        desktop_.title = "Belvo Wizard";
        if (root.contains("screen"))
            desktop_.screen = {root["screen"].value("Width", desktop_.screen.width),
                               root["screen"].value("Height", desktop_.screen.height)};
        // Each entry is [app, section, key, value]. The first three together form the key, so a
        // later entry with the same three replaces the earlier value.
        if (root.contains("settings"))
            for (const Json& entry : root["settings"])
                desktop_.settings[{entry.at(0).get<std::string>(), entry.at(1).get<std::string>(),
                                   entry.at(2).get<std::string>()}] =
                    entry.at(3).get<std::string>();
        // "imgForm.Left" watches imgForm and adds its Left to what its state shows.
        for (const Json& entry : root["wizard"].value("watch", Json::array())) {
            const std::string text = entry.get<std::string>();
            // For "imgForm.Left" the dot is at 7, which gives the name "imgForm" and the extra
            // property "Left". Without a dot, find returns npos and substr takes the whole text as
            // the name.
            const std::size_t dot = text.find('.');
            const std::string name = text.substr(0, dot);
            auto found = std::find_if(watched_.begin(), watched_.end(),
                                      [&name](const Watch& watch) { return watch.name == name; });
            // Entries for the same control share one Watch, so "imgForm.Left" and "imgForm.Top"
            // give one state with both extras. The order is that of first mention.
            if (found == watched_.end()) found = watched_.insert(watched_.end(), Watch{name, {}});
            if (dot != std::string::npos) found->extra.push_back(text.substr(dot + 1));
        }
        for (const Json& field : root["wizard"].value("fields", Json::array()))
            fields_.push_back(field.get<std::string>());
        program_ = Main(host_);
    }

    Form& Window() { return program_.wizard->Me(); }
    Control* Named(const std::string& name) { return ControlByFullName(Window(), name); }
    ScriptedDesktop& Desktop() { return desktop_; }
    bool Ended() const { return host_.Forms().empty(); }

    // Why a person could not reach the control now, or empty when they can.
    std::string Unreachable(Control& control) {
        if (Ended()) return "the window is closed";
        // Climbs from the control through its containers to the window, because a hidden container
        // hides all it holds. The answer names the innermost hidden one, which may be a frame and
        // not the control itself. Whatever lies below the window on this path is a control, which
        // is what the cast relies on.
        for (Object* at = &control; at != &Window();) {
            auto* inside = static_cast<Control*>(at);
            if (!inside->Flag("Visible")) return FullName(*inside) + " is hidden";
            at = inside->Container();
        }
        // An image counts as reachable even when its Enabled is off; other kinds must be enabled.
        if (control.Kind() != ControlKind::Image && !control.Flag("Enabled"))
            return FullName(control) + " is disabled";
        return {};
    }

    // The enabled, visible command button that Enter (Default) or Esc (Cancel) presses.
    Control* ButtonWith(const char* property) {
        // The first match in the order of the form's controls wins. Hidden or disabled buttons are
        // passed over, so the key can reach a later button with the same property.
        for (Control* control : Window().Controls())
            if (control->Kind() == ControlKind::CommandButton && control->Flag(property) &&
                Unreachable(*control).empty())
                return control;
        return nullptr;
    }

    std::string Line(std::size_t number, const Json& step, const std::string& refused) {
        Json line = Json::object();
        line["step"] = number;
        if (step.contains("note")) line["note"] = step["note"];
        if (!refused.empty()) line["refused"] = refused;
        // With the window closed, the line ends here with the settings as the program left them.
        // Everything below reads the window or its controls, so this return has to come first.
        if (Ended()) {
            line["ended"] = true;
            Json settings = Json::array();
            for (const auto& [key, value] : desktop_.settings)
                settings.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), value});
            line["settings"] = std::move(settings);
            return Compact(line);
        }
        line["panel"] = program_.wizard->Panel();
        line["window"] = {NumberJson(Window().Number("Left")), NumberJson(Window().Number("Top")),
                          NumberJson(Window().Number("Width")),
                          NumberJson(Window().Number("Height"))};
        Json controls = Json::object();
        for (const Watch& watch : watched_) {
            // The control is looked up afresh for each line, and a name with no control now is
            // left out of "controls" without a fault.
            Control* control = Named(watch.name);
            if (control == nullptr) continue;
            Json state = Json::object();
            // A property the control's kind lacks comes back as an error instead of a value and is
            // skipped, so the keys differ from kind to kind.
            for (const char* property : kWatched)
                if (auto got = control->Get(property)) state[property] = ToJson(got.value());
            for (const std::string& property : watch.extra)
                if (auto got = control->Get(property)) state[property] = ToJson(got.value());
            if (control->Kind() == ControlKind::ListBox) state["List"] = control->Items();
            controls[watch.name] = std::move(state);
        }
        line["controls"] = std::move(controls);
        if (!fields_.empty()) {
            Json fields = Json::object();
            // Whatever is not mnPosition is shown as mbSizeSet. That holds because PlayWizard
            // admits just these two names before the world is built.
            for (const std::string& field : fields_)
                fields[field] = field == "mnPosition" ? Json(program_.wizard->Position())
                                                      : Json(program_.wizard->SizeSet());
            line["fields"] = std::move(fields);
        }
        line["status"] = Named("lblHelp")->Caption();
        // Shows the latest clipboard entry, or null while nothing has been copied.
        line["clipboard"] = desktop_.clipboard.empty() ? Json() : Json(desktop_.clipboard.back());
        return Compact(line);
    }

private:
    struct Watch {
        std::string name;
        std::vector<std::string> extra;  // properties beyond those every line shows
    };

    ScriptedDesktop desktop_;
    // Built from desktop_, which must therefore stay declared above it. program_ comes below, so
    // it is destroyed before the host.
    Host host_{desktop_};
    Program program_;
    std::vector<Watch> watched_;
    std::vector<std::string> fields_;  // the wizard's fields to show: mnPosition, mbSizeSet
};

// One step of a person on the window. Returns a fault's message, or empty; `refused` says why
// the person could not do it (a disabled button takes no click).
std::string Do(WizardWorld& world, const Json& step, std::string& refused) {
    auto control = [&](const char* key) -> Control* {
        if (!step.contains(key) || !step[key].is_string()) return nullptr;
        return world.Named(step[key].get<std::string>());
    };
    // Has two ways to fail: the returned text is a scenario fault (no such control), while
    // `refused` is set when the control exists but cannot be used now. Callers must test both. A
    // drag without "onto" gives "there is no control null".
    auto reach = [&](const char* key, Control*& target) -> std::string {
        target = control(key);
        if (target == nullptr)
            return std::string("there is no control ") + step.value(key, Json()).dump();
        refused = world.Unreachable(*target);
        return {};
    };
    Control* target = nullptr;
    if (step.contains("click") || step.contains("check") || step.contains("uncheck") ||
        step.contains("choose")) {
        // When a step has several of these keys, the first in this order counts. A plain click on
        // a check box toggles it: Value 1 becomes 0, and any other value becomes 1.
        const char* key = step.contains("click")     ? "click"
                          : step.contains("check")   ? "check"
                          : step.contains("uncheck") ? "uncheck"
                                                     : "choose";
        // When only `refused` is set, the fault returned here is empty, so the play continues with
        // the refusal shown in the line.
        if (auto fault = reach(key, target); !fault.empty() || !refused.empty()) return fault;
        const std::string_view action = key;
        if (action == "check" || action == "uncheck") {
            if (target->Kind() != ControlKind::CheckBox) return "only a check box is checked";
            (void)target->Set("Value", action == "check" ? 1.0 : 0.0);
        } else if (action == "choose") {
            if (target->Kind() != ControlKind::OptionButton) return "only an option is chosen";
            (void)target->Set("Value", true);
        } else if (target->Kind() == ControlKind::CheckBox) {
            (void)target->Set("Value", target->Number("Value") == 1 ? 0.0 : 1.0);
        } else if (target->Kind() == ControlKind::OptionButton) {
            (void)target->Set("Value", true);
        } else {
            // Kinds without a Value to change, such as command buttons, get their Click raised
            // directly.
            target->Raise("Click");
        }
        return {};
    }
    if (step.contains("type")) {
        if (auto fault = reach("type", target); !fault.empty() || !refused.empty()) return fault;
        if (target->Kind() != ControlKind::TextBox) return "only a text box is typed into";
        if (!step.contains("text") || !step["text"].is_string()) return "\"type\" needs a \"text\"";
        // Typing over the whole text, as after selecting it all, empties the box first.
        if (step.value("replace", false)) (void)target->Set("Text", std::string());
        // A character at a time, as keys are pressed: each raises Change.
        std::string text = target->Text();
        // The text grows in a local copy and is set whole each time: typing "ab" into a box
        // holding "x" sets "xa", then "xab".
        for (char c : step["text"].get<std::string>()) (void)target->Set("Text", text += c);
        return {};
    }
    if (step.contains("mouseOver")) {
        EventArgs args;
        // This name stands for the window itself, which is not among its controls, so it bypasses
        // the lookup by name.
        if (step["mouseOver"] == "wizBelvo") {
            world.Window().Raise("MouseMove", args);
            return {};
        }
        if (auto fault = reach("mouseOver", target); !fault.empty() || !refused.empty())
            return fault;
        target->Raise("MouseMove", args);
        return {};
    }
    if (step.contains("drag")) {
        Control* source = nullptr;
        if (auto fault = reach("drag", source); !fault.empty() || !refused.empty()) return fault;
        // Both ends must be reachable. The source is tested first, so when both are out of reach
        // the refusal is about the source.
        if (auto fault = reach("onto", target); !fault.empty() || !refused.empty()) return fault;
        if (!DragAndDrop(*source, *target, step.value("x", 0.0), step.value("y", 0.0)))
            refused = FullName(*source) + " begins no drag";
        return {};
    }
    if (step.contains("select")) {
        if (auto fault = reach("select", target); !fault.empty() || !refused.empty()) return fault;
        if (target->Kind() != ControlKind::ListBox) return "only a list box's row is selected";
        const double rows = target->Number("ListCount");
        // Rows count from 0: a list of 3 rows takes 0 to 2, and row 3 is a fault. A number written
        // as 1.0 is no integer in JSON terms here and is turned down too. An empty list has no
        // valid row.
        if (!step.contains("row") || !step["row"].is_number_integer() || step["row"] < 0 ||
            step["row"] >= rows)
            return "\"select\" needs a \"row\" that the list has: it has " +
                   std::to_string(static_cast<long>(rows)) + " rows";
        // A click on a row: the list takes the focus, then the row.
        target->Raise("GotFocus");
        (void)target->Set("ListIndex", step["row"].get<double>());
        return {};
    }
    if (step.contains("resize")) {
        const Json& size = step["resize"];
        if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number())
            return "\"resize\" takes [width, height], the window's outer size in twips";
        // A malformed size is a fault even after the window has closed; a well-formed one is then
        // merely refused. Move gets the current Left and Top again, so only the size changes.
        if (world.Ended()) {
            refused = "the window is closed";
            return {};
        }
        (void)world.Window().Call("Move",
                                  {world.Window().Number("Left"), world.Window().Number("Top"),
                                   size[0].get<double>(), size[1].get<double>()});
        return {};
    }
    if (step.contains("tick")) {
        world.Desktop().TickTimers();
        return {};
    }
    if (step.contains("key")) {
        const Json& key = step["key"];
        if (key != "Enter" && key != "Esc") return "\"key\" is \"Enter\" or \"Esc\"";
        if (world.Ended()) {
            refused = "the window is closed";
            return {};
        }
        // Enter and Esc act as a click on the button that claims them. If none is visible and
        // enabled, the step is refused, not faulted.
        Control* button = world.ButtonWith(key == "Enter" ? "Default" : "Cancel");
        if (button == nullptr)
            refused = "no button answers " + key.get<std::string>();
        else
            button->Raise("Click");
        return {};
    }
    // Reached when no known action key is present, so a step holding just a "note" is a fault.
    return "a step is one of click, type, check, uncheck, choose, select, mouseOver, drag, resize, "
           "tick, key";
}

}  // namespace

bool IsWizardScenario(const JsonDocument& document) {
    // The order matters: the root is looked at only once parsing has succeeded, and searched for
    // the key only once it is an object.
    return document.Ok() && document.Root().is_object() && document.Root().contains("wizard");
}

int PlayWizard(const JsonDocument& document, const std::string& fileName, std::ostream& out,
               std::ostream& err) {
    const Fault fault(document, fileName, err);
    const Json& root = document.Root();
    // The key is read from a const object, where it must exist, so callers ask IsWizardScenario
    // first.
    if (!root["wizard"].is_object()) return fault("/wizard", 0, "\"wizard\" is an object");
    for (const Json& field : root["wizard"].value("fields", Json::array()))
        if (field != "mnPosition" && field != "mbSizeSet")
            return fault("/wizard/fields", 0, "\"fields\" names mnPosition or mbSizeSet");
    // A missing "steps" counts as an empty list, and then only the line for step 0 is printed.
    const Json steps = root.value("steps", Json::array());
    if (!steps.is_array()) return fault("/steps", 0, "\"steps\" is a list");
    // Held by pointer so that construction can sit inside the try while the world lives on after
    // it.
    std::unique_ptr<WizardWorld> built;
    try {
        built = std::make_unique<WizardWorld>(root);
    } catch (const Json::exception&) {
        return fault("/", 0,
                     "\"screen\" holds numbers, \"settings\" [app, section, key, value] texts, "
                     "\"watch\" control names");
    }
    WizardWorld& world = *built;
    out << world.Line(0, Json::object(), {}) << '\n';
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string pointer = ChildPointer("/steps", i);
        // The list counts from 0 and the messages from 1: steps[2] is reported as step 3.
        if (!steps[i].is_object()) return fault(pointer, i + 1, "a step is an object");
        std::string refused;
        const std::string wrong = Do(world, steps[i], refused);
        if (!wrong.empty()) {
            // The lines of the steps already played go out before the error is written. The faulty
            // step gets no line of its own.
            out.flush();
            return fault(pointer, i + 1, wrong);
        }
        out << world.Line(i + 1, steps[i], refused) << '\n';
    }
    return kPlayed;
}

}  // namespace belvo::replay
