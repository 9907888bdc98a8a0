/*
 * Turns the JSON text of a scenario into a checked Scenario, or into one message about the first
 * problem found. The parts are read in a fixed order, desktop, instances, forms, steps, because
 * later ones are checked against the names that earlier ones collect. A value travels together
 * with its JSON pointer, from which a failure finds its line, and a false result passes straight
 * up through the callers. What depends on the running world, such as whether a control exists, is
 * left to the run.
 */
#include "tools/replay/Scenario.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <set>

#include "tools/replay/JsonDocument.h"
#include "tools/replay/MessageText.h"
#include "wizard/FormFileReader.h"

namespace belvo::replay {
namespace {

// Takes ASCII letters, digits and underscores whatever the locale: "_a1" passes, "1a" and "" do
// not. The empty test comes first because text[0] is read next.
bool IsIdentifier(std::string_view text) {
    auto letter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return !text.empty() && letter(text[0]) &&
           std::all_of(text.begin(), text.end(), [&](char c) { return letter(c) || digit(c); });
}

// Host properties are written as they are named, with a capital; the scenario's own keys are
// lower case.
bool IsPropertyKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

// The article follows the library's type names: an array and an object, but a string and a null.
std::string KindOf(const Json& node) {
    if (node.is_number()) return "a number";
    if (node.is_boolean()) return "a Boolean";
    return std::string(node.is_array() || node.is_object() ? "an " : "a ") + node.type_name();
}

std::string List(const std::vector<std::string_view>& names) {
    std::string list;
    for (std::string_view name : names) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// The number rounded as the host language converts a number to an integer type (halves to
// even), when the result lies in [least, most].
template <class Int>
std::optional<Int> IntegerOf(const Json& node, double least, double most) {
    if (!node.is_number()) return std::nullopt;
    double whole = std::nearbyint(node.get<double>());
    // Tested before the cast, because converting a double outside the target's range is undefined.
    // The negated form also refuses a NaN, which fails both comparisons. For an Integer, 32767.4
    // gives 32767, while 32767.5 rounds to 32768 and is refused.
    if (!(whole >= least && whole <= most)) return std::nullopt;
    return static_cast<Int>(whole);
}

std::optional<std::int16_t> IntegerOf(const Json& node) {
    return IntegerOf<std::int16_t>(node, std::numeric_limits<std::int16_t>::min(),
                                   std::numeric_limits<std::int16_t>::max());
}

// Control-array indexes are 0 to 32767.
std::optional<std::int16_t> IndexOf(const Json& node) {
    // An index is not rounded: 1.5 is refused here, where the plain conversion would turn it into
    // 2.
    if (!node.is_number() || node.get<double>() != std::floor(node.get<double>()))
        return std::nullopt;
    return IntegerOf<std::int16_t>(node, 0, std::numeric_limits<std::int16_t>::max());
}

// Reads one document once: the name sets and the first error build up during the run and are not
// reset. The document, file name and folder are held by reference, so they must outlive the
// parser.
class Parser {
public:
    Parser(const JsonDocument& document, const std::string& fileName,
           const std::filesystem::path& folder)
        : document_(document), fileName_(fileName), folder_(folder) {}

    std::optional<Scenario> Parse();
    const std::string& Error() const { return error_; }

private:
    // What a scenario object may hold besides host properties.
    using Keys = std::vector<std::string_view>;

    // Records the first problem found, at the line of the value at `at`; always false.
    bool Fail(const std::string& at, const std::string& what);
    // Lets checks be chained with &&, so that the first one to fail records its message and the
    // rest are skipped. The message is built before the check is looked at, so its expression must
    // also be valid when `ok` holds.
    bool Expect(bool ok, const std::string& at, const std::string& what) {
        return ok || Fail(at, what);
    }
    // Every key of `node` is one of `keys`, or, when `properties` is set, a host property.
    bool KnownKeys(const Json& node, const std::string& at, const Keys& keys, bool properties);
    bool Text(const Json& node, const std::string& at, const std::string& what, std::string& out);
    bool Name(const Json& node, const std::string& at, const std::string& what, std::string& out);

    bool ParseDesktop(const Json& root, Scenario& scenario);
    bool ParseInstances(const Json& root, Scenario& scenario);
    void CollectCreated(const Json& actions);
    bool ParseForm(const Json& node, const std::string& at, FormDecl& form);
    bool ParseResizeHandler(const Json& node, const std::string& at, FormDecl& form);
    bool ParseFormFileDecl(const Json& node, const std::string& at, FormDecl& form);
    bool ReadFormFileOf(const std::string& frmAt, FormDecl& form);
    bool ParseControl(const Json& node, const std::string& at, ControlDecl& control);
    bool ParseProperties(const Json& node, const std::string& at,
                         std::vector<PropertyValue>& properties);
    bool ParseHostValue(const Json& node, const std::string& at, HostValue& out);
    bool ParseReferenceText(std::string_view text, const std::string& at, Reference& out);
    bool ParseReference(const Json& node, const std::string& at, Reference& out);

    bool ParseStep(const Json& node, const std::string& at, Step& step);
    bool ParseAction(const Json& node, const std::string& at, Action& action, const Keys& more);

    // An action as written: the step (or queued action), its pointer, and its verb's operand.
    struct Written {
        // The three references borrow from the caller and hold only while ParseAction runs;
        // `operandAt` is a copy because its pointer is put together on the spot.
        const Json& node;
        const std::string& at;
        const Json& operand;
        std::string operandAt;
    };
    // One per verb.
    template <Use use>
    bool ParseUse(const Written& written, Action& action);
    bool ParseAdd(const Written& written, Action& action);
    bool ParseRemove(const Written& written, Action& action);
    template <class Lifecycle>
    bool ParseInstance(const Written& written, Action& action);
    bool ParseRaise(const Written& written, Action& action);
    bool ParseFail(const Written& written, Action& action);
    bool ParseDoEvents(const Written& written, Action& action);
    bool ParseQueue(const Written& written, Action& action);
    template <Lifetime what>
    bool ParseLifetime(const Written& written, Action& action);

    // "Object.Member" of an instance.
    bool ParseMemberUse(const Written& written, const std::string& instance,
                        const std::string& memberName, Use use, Action& action);
    bool ParseMemberArg(const Json& node, const std::string& at, const Param& param,
                        MemberArg& out);
    // "Object.Name" for raise and fail.
    bool ParseTarget(const Json& node, const std::string& at, Reference& object, std::string& name);
    bool ParseFormName(const Json& node, const std::string& at, std::string& form);

    const JsonDocument& document_;
    // Goes into messages as it stands; ReplayText passes it already escaped.
    const std::string& fileName_;
    const std::filesystem::path& folder_;  // where form files are read from
    std::string context_;                  // "step 3: ", "form 'Form1': ", ...
    // Instances listed at the top together with those that any step or queued action creates,
    // complete before the first form is read.
    std::set<std::string, std::less<>> instanceNames_;
    // Grows form by form, so it is complete only once the steps are read.
    std::set<std::string, std::less<>> formNames_;
    std::string error_;
};

// Keeps the first message and ignores later ones. The parts join as file, line, context and
// problem, for example "a.json:12: step 3: set needs a "value"".
bool Parser::Fail(const std::string& at, const std::string& what) {
    if (error_.empty())
        error_ = fileName_ + ":" + std::to_string(document_.LineOf(at)) + ": " + context_ + what;
    return false;
}

bool Parser::KnownKeys(const Json& node, const std::string& at, const Keys& keys, bool properties) {
    for (const auto& [key, value] : node.items()) {
        // Capitalised keys pass by their shape alone, and ParseProperties reads their values
        // later. With properties allowed, "Width" passes here while "width" must be in `keys`.
        if (properties && IsPropertyKey(key)) continue;
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            return Fail(ChildPointer(at, key),
                        "unknown key " + Quoted(key) + " (expected " + List(keys) +
                            (properties ? ", or a host property written with a capital" : "") +
                            ")");
        // Notes are the scenario's comments; a step's is printed with its line.
        if (key == "note" && !value.is_string())
            return Fail(ChildPointer(at, key), "a note is a text, not " + KindOf(value));
    }
    return true;
}

bool Parser::Text(const Json& node, const std::string& at, const std::string& what,
                  std::string& out) {
    if (!node.is_string()) return Fail(at, what + " must be a text, not " + KindOf(node));
    out = node.get<std::string>();
    return true;
}

bool Parser::Name(const Json& node, const std::string& at, const std::string& what,
                  std::string& out) {
    // Text fills `out` before its shape is tested, so a value of the wrong type is reported as
    // such and not as a bad name.
    return Text(node, at, what, out) &&
           Expect(IsIdentifier(out), at, what + " " + Quoted(out) + " is not a name");
}

std::optional<Scenario> Parser::Parse() {
    const Json& root = document_.Root();
    if (!root.is_object()) {
        Fail("", "a scenario is a JSON object, not " + KindOf(root));
        return std::nullopt;
    }
    Scenario scenario;
    // Instances come before forms because a form's resizeHandler is looked up among them.
    if (!KnownKeys(
            root, "",
            {"note", "title", "screen", "settings", "answers", "forms", "instances", "steps"},
            false) ||
        !ParseDesktop(root, scenario) || !ParseInstances(root, scenario))
        return std::nullopt;
    if (root.contains("forms")) {
        const Json& forms = root["forms"];
        if (!Expect(forms.is_array(), "/forms", "forms must be a list")) return std::nullopt;
        for (std::size_t i = 0; i < forms.size(); ++i) {
            // Each entry is added first and filled in place. A failure leaves it half filled,
            // which does no harm because the whole scenario is then dropped.
            FormDecl& form = scenario.forms.emplace_back();
            if (!ParseForm(forms[i], ChildPointer("/forms", i), form)) return std::nullopt;
        }
    }
    // Drops the last form's context, which would otherwise stand before messages about the
    // instances.
    context_.clear();
    // This has to wait until the forms are read, since a form file gives its name only then.
    // Instances made by steps get the same test in ParseInstance.
    for (const std::string& name : scenario.instances)
        if (!Expect(!formNames_.contains(name), "/instances",
                    "instance " + Quoted(name) + " has the name of a form"))
            return std::nullopt;
    if (root.contains("steps")) {
        const Json& steps = root["steps"];
        if (!Expect(steps.is_array(), "/steps", "steps must be a list")) return std::nullopt;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            Step& step = scenario.steps.emplace_back();
            // Steps count from 1, because 0 is the state after building, while pointers count from
            // 0: step 3 is "/steps/2".
            step.number = i + 1;
            context_ = "step " + std::to_string(step.number) + ": ";
            if (!ParseStep(steps[i], ChildPointer("/steps", i), step)) return std::nullopt;
        }
    }
    return scenario;
}

bool Parser::ParseDesktop(const Json& root, Scenario& scenario) {
    if (root.contains("title")) {
        std::string title;
        if (!Text(root["title"], "/title", "title", title)) return false;
        scenario.title = title;
    }
    if (root.contains("screen")) {
        const Json& screen = root["screen"];
        if (!Expect(screen.is_object(), "/screen",
                    "screen must be {\"Width\": twips, \"Height\": twips}") ||
            !KnownKeys(screen, "/screen", {"Width", "Height"}, false))
            return false;
        // Either size may be missing and then keeps the value the Scenario starts with.
        for (auto [key, field] : {std::pair{"Width", &scenario.screenWidth},
                                  std::pair{"Height", &scenario.screenHeight}}) {
            if (!screen.contains(key)) continue;
            const std::string at = ChildPointer("/screen", key);
            if (!Expect(screen[key].is_number(), at,
                        std::string("screen ") + key + " must be a number"))
                return false;
            *field = screen[key].get<double>();
        }
    }
    if (root.contains("settings")) {
        const Json& settings = root["settings"];
        if (!Expect(settings.is_array(), "/settings", "settings must be a list")) return false;
        for (std::size_t i = 0; i < settings.size(); ++i) {
            const Json& entry = settings[i];
            const std::string at = ChildPointer("/settings", i);
            // The size is tested first, so the four reads below have their elements, and the
            // string test means none of them can throw.
            bool ok = entry.is_array() && entry.size() == 4 &&
                      std::all_of(entry.begin(), entry.end(),
                                  [](const Json& part) { return part.is_string(); });
            if (!Expect(ok, at, "a setting is [\"app\", \"section\", \"key\", \"value\"]"))
                return false;
            scenario.settings.push_back({entry[0].get<std::string>(), entry[1].get<std::string>(),
                                         entry[2].get<std::string>(), entry[3].get<std::string>()});
        }
    }
    if (root.contains("answers")) {
        const Json& answers = root["answers"];
        if (!Expect(answers.is_array(), "/answers", "answers must be a list")) return false;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            // Rounded like any Integer, so 6.4 counts as 6; a value outside -32768 to 32767 is
            // refused.
            auto answer = IntegerOf(answers[i]);
            if (!Expect(answer.has_value(), ChildPointer("/answers", i),
                        "an answer is a message-box button number (6 Yes, 7 No, 2 Cancel)"))
                return false;
            scenario.answers.push_back(*answer);
        }
    }
    return true;
}

bool Parser::ParseInstances(const Json& root, Scenario& scenario) {
    if (root.contains("instances")) {
        const Json& instances = root["instances"];
        if (!Expect(instances.is_array(), "/instances", "instances must be a list of names"))
            return false;
        for (std::size_t i = 0; i < instances.size(); ++i) {
            std::string name;
            const std::string at = ChildPointer("/instances", i);
            if (!Name(instances[i], at, "an instance", name) ||
                !Expect(!instanceNames_.contains(name), at,
                        "instance " + Quoted(name) + " is listed twice"))
                return false;
            // Inserted only after the duplicate test, which would otherwise find the name itself.
            instanceNames_.insert(name);
            scenario.instances.push_back(name);
        }
    }
    // Steps may create instances too; a step naming one of them uses the instance, not a host
    // object, wherever it stands.
    if (root.contains("steps")) CollectCreated(root["steps"]);
    return true;
}

// Runs ahead of the real parsing, so that a step may use an instance that a later or queued action
// creates. Anything of the wrong shape is passed over silently here, because it gets its message
// when the step itself is parsed.
void Parser::CollectCreated(const Json& actions) {
    if (!actions.is_array()) return;
    for (const Json& action : actions) {
        if (!action.is_object()) continue;
        if (action.contains("create") && action["create"].is_string())
            instanceNames_.insert(action["create"].get<std::string>());
        // A queue may hold further queues, so the search follows the nesting to its end.
        if (action.contains("queue")) CollectCreated(action["queue"]);
    }
}

bool Parser::ParseForm(const Json& node, const std::string& at, FormDecl& form) {
    form.line = document_.LineOf(at);
    // Until the new form's name is known, a message must not carry the previous form's.
    context_.clear();
    if (!Expect(node.is_object(), at, "a form is an object, not " + KindOf(node))) return false;
    // The file gives the name and the controls, so this branch has its own list of keys, in which
    // "name", "mdi" and "controls" are unknown.
    if (node.contains("frm")) return ParseFormFileDecl(node, at, form);
    // Presence is tested before the read, because the library's operator[] on a constant object
    // has no defined result for a missing key. The same order is kept wherever a key is optional.
    if (!Expect(node.contains("name"), at, "a form needs a \"name\" (or an \"frm\" file)") ||
        !Name(node["name"], ChildPointer(at, "name"), "the form's name", form.name))
        return false;
    context_ = "form " + Quoted(form.name) + ": ";
    if (!Expect(!formNames_.contains(form.name), at, "a second form of that name") ||
        !KnownKeys(node, at, {"note", "name", "mdi", "resizeHandler", "controls"}, true))
        return false;
    // From here a second form of this name is refused.
    formNames_.insert(form.name);
    if (node.contains("mdi")) {
        if (!Expect(node["mdi"].is_boolean(), ChildPointer(at, "mdi"), "mdi must be true or false"))
            return false;
        form.mdiForm = node["mdi"].get<bool>();
    }
    if (!ParseResizeHandler(node, at, form) || !ParseProperties(node, at, form.properties))
        return false;
    if (!node.contains("controls")) return true;
    const std::string controlsAt = ChildPointer(at, "controls");
    const Json& controls = node["controls"];
    if (!Expect(controls.is_array(), controlsAt, "controls must be a list")) return false;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Controls count from 1 in messages, while the pointer made from the same index counts
        // from 0.
        context_ = "form " + Quoted(form.name) + ", control " + std::to_string(i + 1) + ": ";
        if (!ParseControl(controls[i], ChildPointer(controlsAt, i), form.controls.emplace_back()))
            return false;
    }
    return true;
}

bool Parser::ParseResizeHandler(const Json& node, const std::string& at, FormDecl& form) {
    if (!node.contains("resizeHandler")) return true;
    const std::string handlerAt = ChildPointer(at, "resizeHandler");
    // The name may also belong to an instance that only a step creates, since the set holds both
    // sorts.
    return Name(node["resizeHandler"], handlerAt, "resizeHandler", form.resizeHandler) &&
           Expect(instanceNames_.contains(form.resizeHandler), handlerAt,
                  "resizeHandler " + Quoted(form.resizeHandler) +
                      " is no instance of this scenario (list it under \"instances\")");
}

// A form file in place of the form's name and controls; its properties, when given, are set
// after the file's.
bool Parser::ParseFormFileDecl(const Json& node, const std::string& at, FormDecl& form) {
    const std::string frmAt = ChildPointer(at, "frm");
    // The order matters: reading the file sets the form's name and the context, which the messages
    // of the two steps after it carry. The scenario's own properties go into form.properties and
    // stay apart from the description read from the file.
    return KnownKeys(node, at, {"note", "frm", "resizeHandler"}, true) &&
           Text(node["frm"], frmAt, "frm", form.frm) &&
           Expect(!form.frm.empty(), frmAt, "frm names a form file: a path, not \"\"") &&
           ReadFormFileOf(frmAt, form) && ParseResizeHandler(node, at, form) &&
           ParseProperties(node, at, form.properties);
}

bool Parser::ReadFormFileOf(const std::string& frmAt, FormDecl& form) {
    std::string fault;
    // A relative path starts from the scenario's folder; an absolute one replaces that folder, as
    // joining paths does. The escaped name is passed along for the fault text.
    form.description = ReadFormFile(folder_ / form.frm, Escaped(form.frm), fault);
    if (!form.description) return Fail(frmAt, fault);
    // Copied out of the description so that later code finds the name and the MDI flag in the same
    // fields as for a form written inline.
    form.name = form.description->name;
    form.mdiForm = form.description->mdiForm;
    context_ = "form " + Quoted(form.name) + ": ";
    // The duplicate test can only come now, because the name was not known before the file was
    // read.
    if (!Expect(!formNames_.contains(form.name), frmAt, "a second form of that name")) return false;
    formNames_.insert(form.name);
    return true;
}

// Serves both a form's list and the "add" action, so it must not rely on a form being open; the
// callers set the context.
bool Parser::ParseControl(const Json& node, const std::string& at, ControlDecl& control) {
    control.line = document_.LineOf(at);
    if (!Expect(node.is_object(), at, "a control is an object, not " + KindOf(node)) ||
        !KnownKeys(node, at, {"note", "type", "name", "index", "container"}, true) ||
        !Expect(node.contains("type"), at, "a control needs a \"type\"") ||
        !Name(node["type"], ChildPointer(at, "type"), "the control's type", control.type) ||
        !Expect(node.contains("name"), at, "a control needs a \"name\"") ||
        !Name(node["name"], ChildPointer(at, "name"), "the control's name", control.name))
        return false;
    // No "index" leaves the field empty, which is different from index 0, the first possible
    // member of an array.
    if (node.contains("index")) {
        control.index = IndexOf(node["index"]);
        if (!Expect(control.index.has_value(), ChildPointer(at, "index"),
                    "an index is a whole number from 0 to 32767"))
            return false;
    }
    if (node.contains("container")) {
        // Only the way the container is written is checked here, not whether such an object
        // exists.
        Reference container;
        if (!ParseReference(node["container"], ChildPointer(at, "container"), container))
            return false;
        control.container = container;
    }
    return ParseProperties(node, at, control.properties);
}

bool Parser::ParseProperties(const Json& node, const std::string& at,
                             std::vector<PropertyValue>& properties) {
    for (const auto& [key, value] : node.items()) {
        // Lower-case keys belong to the scenario and were checked by KnownKeys, so they are
        // skipped here.
        if (!IsPropertyKey(key)) continue;
        PropertyValue& property = properties.emplace_back();
        property.name = key;
        if (!ParseHostValue(value, ChildPointer(at, key), property.value)) return false;
    }
    return true;
}

// The JSON type alone picks the kind: a number becomes a double however it is written, so 5 and
// 5.0 are the same value, and the text "5" stays a text.
bool Parser::ParseHostValue(const Json& node, const std::string& at, HostValue& out) {
    if (node.is_null()) {
        out = std::monostate();
    } else if (node.is_boolean()) {
        out = node.get<bool>();
    } else if (node.is_number()) {
        out = node.get<double>();
    } else if (node.is_string()) {
        out = node.get<std::string>();
    } else if (node.is_object() && node.size() == 1 && node.contains("ref")) {
        // Starts without a reference, which stands for Nothing, so {"ref": null} differs from a
        // bare null, which is Empty. An object with any key beside "ref" does not come here and is
        // refused.
        ObjectValue object;
        const Json& ref = node["ref"];
        if (!ref.is_null()) {
            Reference reference;
            if (!ParseReference(ref, ChildPointer(at, "ref"), reference)) return false;
            object.reference = reference;
        }
        out = object;
    } else {
        return Fail(at,
                    "a host value is a number, true or false, a text, null (Empty) or "
                    "{\"ref\": name} (an object; {\"ref\": null} is Nothing), not " +
                        KindOf(node));
    }
    return true;
}

// Splits a name from left to right. "Form1.txtName(2)" gives form "Form1" from the dot, then index
// 2 from the brackets, and "txtName" is what remains. Problems gather in `ok`, so every bad
// spelling ends in the same message.
bool Parser::ParseReferenceText(std::string_view text, const std::string& at, Reference& out) {
    // The text is kept as written, for messages during the run to quote.
    out = {std::string(text), {}, {}, {}};
    std::string_view rest = text;
    bool ok = true;
    // The first dot splits, so "A.B.C" leaves "B.C" as the name, which is no identifier and is
    // refused.
    if (std::size_t dot = rest.find('.'); dot != std::string_view::npos) {
        out.form = rest.substr(0, dot);
        rest.remove_prefix(dot + 1);
        ok = IsIdentifier(out.form);
    }
    if (std::size_t open = rest.find('('); ok && open != std::string_view::npos) {
        std::string_view digits = rest.substr(open + 1);
        // At least one character must stand before the closing bracket: "txtName()" leaves only
        // ")" and fails.
        ok = digits.size() > 1 && digits.back() == ')';
        if (ok) {
            digits.remove_suffix(1);
            std::int16_t index = 0;
            auto [end, problem] =
                std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // The whole text between the brackets must be used up, so "2x" fails although 2 was
            // read from it. 32768 overflows the 16-bit index and comes back as a problem, and -1
            // is read but refused.
            ok = problem == std::errc() && end == digits.data() + digits.size() && index >= 0;
            out.index = index;
        }
        // Cut off even when the index is bad, leaving the part before the bracket as the name.
        rest = rest.substr(0, open);
    }
    out.name = rest;
    return Expect(ok && IsIdentifier(out.name), at,
                  Quoted(text) + " names no object (write Name, Name(Index) or Form.Name)");
}

bool Parser::ParseReference(const Json& node, const std::string& at, Reference& out) {
    std::string text;
    return Text(node, at, "an object's name", text) && ParseReferenceText(text, at, out);
}

bool Parser::ParseStep(const Json& node, const std::string& at, Step& step) {
    step.line = document_.LineOf(at);
    if (!Expect(node.is_object(), at, "a step is an object, not " + KindOf(node))) return false;
    if (!ParseAction(node, at, step.action, {"note"})) return false;
    // ParseAction has already refused a note that is not a text, so this read cannot throw.
    if (node.contains("note")) step.note = node["note"].get<std::string>();
    return true;
}

// Finds the one verb among the keys, checks the others against what that verb takes, then hands
// over to its method. `more` holds keys the caller accepts beside the verb's own.
bool Parser::ParseAction(const Json& node, const std::string& at, Action& action,
                         const Keys& more) {
    struct Verb {
        std::string_view name;
        Keys extras;  // keys the verb takes beside its own
        bool (Parser::*parse)(const Written&, Action&);
    };
    // A new verb needs a row here, with every further key it reads listed as an extra; otherwise
    // KnownKeys refuses the step before the method is called.
    static const Verb kVerbs[] = {
        {"set", {"value", "args"}, &Parser::ParseUse<Use::Set>},
        {"get", {"args"}, &Parser::ParseUse<Use::Get>},
        {"call", {"args"}, &Parser::ParseUse<Use::Call>},
        {"add", {"control"}, &Parser::ParseAdd},
        {"remove", {}, &Parser::ParseRemove},
        {"create", {}, &Parser::ParseInstance<CreateInstance>},
        {"release", {}, &Parser::ParseInstance<ReleaseInstance>},
        {"raise", {}, &Parser::ParseRaise},
        {"fail", {"error"}, &Parser::ParseFail},
        {"doEvents", {}, &Parser::ParseDoEvents},
        {"queue", {}, &Parser::ParseQueue},
        {"load", {}, &Parser::ParseLifetime<Lifetime::Load>},
        {"show", {}, &Parser::ParseLifetime<Lifetime::Show>},
        {"unload", {}, &Parser::ParseLifetime<Lifetime::Unload>},
    };
    const Verb* found = nullptr;
    Keys names;
    // The loop goes on after a match, because only then is a second verb noticed, as in a step
    // with both "set" and "get". It also collects the names for the message when there is none.
    for (const Verb& verb : kVerbs) {
        names.push_back(verb.name);
        if (!node.contains(verb.name)) continue;
        if (found != nullptr)
            return Fail(at, "one action per step, not both " + Quoted(found->name) + " and " +
                                Quoted(verb.name));
        found = &verb;
    }
    if (found == nullptr) return Fail(at, "no action: a step holds one of " + List(names));
    // For a "set" step this comes to "value", "args", "set" and "note".
    Keys allowed = found->extras;
    allowed.push_back(found->name);
    allowed.insert(allowed.end(), more.begin(), more.end());
    if (!KnownKeys(node, at, allowed, false)) return false;
    // Built after the key check; `found` is not null here, so its key is present in the node.
    const Written written{node, at, node[found->name], ChildPointer(at, found->name)};
    return (this->*found->parse)(written, action);
}

// Reads the target of a set, get or call and decides whether it is a member of an instance or
// belongs to a host object.
template <Use use>
bool Parser::ParseUse(const Written& written, Action& action) {
    const Json& node = written.node;
    const std::string& at = written.at;
    const std::string& operandAt = written.operandAt;
    std::string target;
    if (!Text(written.operand, operandAt, "the target", target)) return false;
    // The last dot splits, since the object may hold a dot itself: "Form1.txtName.Text" is "Text"
    // of "Form1.txtName".
    const std::size_t dot = target.rfind('.');
    const std::string objectText = dot == std::string::npos ? "" : target.substr(0, dot);
    const std::string member = dot == std::string::npos ? "" : target.substr(dot + 1);
    // An empty object text covers both a target without a dot and one that starts with it.
    if (!Expect(!objectText.empty() && IsIdentifier(member), operandAt,
                Quoted(target) + " is not Object.Member"))
        return false;
    // Tested ahead of the split into instance and host object, because both ways read
    // node["value"] without asking again.
    if (use == Use::Set && !Expect(node.contains("value"), at, "set needs a \"value\""))
        return false;
    // A form keeps its name; an instance created under it is refused where it is created.
    if (instanceNames_.contains(objectText) && !formNames_.contains(objectText))
        return ParseMemberUse(written, objectText, member, use, action);
    // What is left is a host object. Only the spelling is checked; the object is looked up when
    // the step runs, as an earlier step may have added it.
    Reference object;
    if (!ParseReferenceText(objectText, operandAt, object)) return false;
    if constexpr (use == Use::Call) {
        // A host method's argument count is not checked here, since no table describes it; the
        // values go along as given.
        CallMethod call{object, member, {}};
        if (node.contains("args")) {
            const Json& args = node["args"];
            const std::string argsAt = ChildPointer(at, "args");
            if (!Expect(args.is_array(), argsAt, "args must be a list")) return false;
            for (std::size_t i = 0; i < args.size(); ++i)
                if (!ParseHostValue(args[i], ChildPointer(argsAt, i), call.args.emplace_back()))
                    return false;
        }
        action.what = call;
        return true;
    }
    // Calls have returned above, so this concerns only get and set, where "args" is an allowed key
    // solely for the sake of instance members.
    if (!Expect(!node.contains("args"), ChildPointer(at, "args"),
                "a host property takes no args (call a method with them)"))
        return false;
    if constexpr (use == Use::Get) {
        action.what = GetProperty{object, member};
    } else {
        SetProperty set{object, member, {}};
        if (!ParseHostValue(node["value"], ChildPointer(at, "value"), set.value)) return false;
        action.what = set;
    }
    return true;
}

// Looks the member up in the table and matches the given arguments to its parameters, so that a
// wrong name, use, count or kind is found before the first step runs.
bool Parser::ParseMemberUse(const Written& written, const std::string& instance,
                            const std::string& memberName, Use use, Action& action) {
    const Json& node = written.node;
    const std::string& at = written.at;
    const std::string& operandAt = written.operandAt;
    const Member* member = nullptr;
    std::vector<std::string_view> uses;
    // A name can have several rows, one for each use. All are visited, so that a wrong use can be
    // answered with the ones that exist.
    for (const Member& row : Members()) {
        if (row.name != memberName) continue;
        uses.push_back(UseName(row.use));
        // The pointer ends up in the action and is followed when the step runs, so the table has
        // to stay in place until then.
        if (row.use == use) member = &row;
    }
    if (uses.empty()) return Fail(operandAt, "CBelvo has no member " + Quoted(memberName));
    if (member == nullptr)
        return Fail(operandAt, "CBelvo." + memberName + " is not used with " +
                                   std::string(UseName(use)) + " (use " + List(uses) + ")");
    // The arguments, and for a set the value after them, each with the pointer of its text.
    std::vector<std::pair<const Json*, std::string>> given;
    if (node.contains("args")) {
        const Json& args = node["args"];
        const std::string argsAt = ChildPointer(at, "args");
        if (!Expect(args.is_array(), argsAt, "args must be a list")) return false;
        for (std::size_t i = 0; i < args.size(); ++i)
            given.emplace_back(&args[i], ChildPointer(argsAt, i));
    }
    // Added after the args because a set member has the assigned value as its last parameter.
    if (use == Use::Set) given.emplace_back(&node["value"], ChildPointer(at, "value"));
    const auto& params = member->params;
    // Optional parameters come last, so counting the others is enough to tell which arguments must
    // be there. With four parameters, two of them optional, 2 to 4 arguments pass.
    const auto required = static_cast<std::size_t>(
        std::count_if(params.begin(), params.end(), [](const Param& p) { return !p.optional; }));
    if (given.size() < required || given.size() > params.size()) {
        std::vector<std::string_view> names;
        for (const Param& param : params) names.push_back(param.name);
        std::string count = required == params.size()
                                ? std::to_string(required)
                                : std::to_string(required) + " to " + std::to_string(params.size());
        return Fail(at, std::string(UseName(use)) + " " + Escaped(instance) + "." + memberName +
                            " takes " + count + " argument" + (params.size() == 1 ? "" : "s") +
                            " (" + List(names) + (use == Use::Set ? "; the value last" : "") +
                            "), not " + std::to_string(given.size()));
    }
    UseMember usage{instance, member, {}};
    // Only the given arguments are stored. Trailing optional ones that were left out do not
    // appear, so the list may be shorter than the parameters.
    for (std::size_t i = 0; i < given.size(); ++i)
        if (!ParseMemberArg(*given[i].first, given[i].second, params[i], usage.args.emplace_back()))
            return false;
    action.what = usage;
    return true;
}

// Converts one argument to exactly the kind its parameter declares, so that the member finds the
// alternative it expects in the variant.
bool Parser::ParseMemberArg(const Json& node, const std::string& at, const Param& param,
                            MemberArg& out) {
    const std::string wrong = "argument " + Quoted(param.name) + " must be " +
                              std::string(KindName(param.kind)) + ", not " + KindOf(node);
    // null leaves an optional argument out (an object's null is Nothing).
    if (param.optional && param.kind != ArgKind::Object && node.is_null()) {
        out = std::monostate();
        return true;
    }
    switch (param.kind) {
        case ArgKind::Object: {
            ObjectValue object;
            // An object argument is written as a plain text, without the {"ref": ...} of a host
            // value, because the parameter's kind already says that it is a name.
            if (node.is_string()) {
                Reference reference;
                if (!ParseReferenceText(node.get<std::string>(), at, reference)) return false;
                object.reference = reference;
            } else if (!node.is_null()) {
                return Fail(at, wrong);
            }
            out = object;
            return true;
        }
        case ArgKind::Integer: {
            // Halves round to even, so 2.5 becomes 2. A number out of range, such as 40000, gets
            // its own message, because its type was right.
            auto integer = IntegerOf(node);
            if (!integer)
                return Fail(at, node.is_number() ? "argument " + Quoted(param.name) + ": " +
                                                       node.dump() + " does not fit an Integer"
                                                 : wrong);
            out = *integer;
            return true;
        }
        case ArgKind::Number:
            if (!node.is_number()) return Fail(at, wrong);
            out = node.get<double>();
            return true;
        case ArgKind::Single: {
            if (!node.is_number()) return Fail(at, wrong);
            // Narrowing may lose digits, which is accepted, but not size: 1e39 is beyond the
            // largest float of about 3.4e38, turns infinite and is refused.
            auto single = static_cast<float>(node.get<double>());
            if (!Expect(std::isfinite(single), at,
                        "argument " + Quoted(param.name) + ": " + node.dump() +
                            " does not fit a Single"))
                return false;
            out = single;
            return true;
        }
        // A number counts as a Boolean too: 0 is false and any other value is true.
        case ArgKind::Boolean:
            if (node.is_boolean())
                out = node.get<bool>();
            else if (node.is_number())
                out = node.get<double>() != 0;
            else
                return Fail(at, wrong);
            return true;
    }
    return false;
}

// Splits at the last dot as ParseUse does: "Form1.cmdOk.Click" is "Click" on "Form1.cmdOk".
// Instances are not looked up, so the object is read as a host object's name.
bool Parser::ParseTarget(const Json& node, const std::string& at, Reference& object,
                         std::string& name) {
    std::string target;
    if (!Text(node, at, "the target", target)) return false;
    const std::size_t dot = target.rfind('.');
    if (!Expect(dot != std::string::npos && dot > 0 && IsIdentifier(target.substr(dot + 1)), at,
                Quoted(target) + " is not Object.Name"))
        return false;
    name = target.substr(dot + 1);
    return ParseReferenceText(target.substr(0, dot), at, object);
}

bool Parser::ParseAdd(const Written& written, Action& action) {
    AddControl add;
    if (!ParseFormName(written.operand, written.operandAt, add.form) ||
        !Expect(written.node.contains("control"), written.at, "add needs a \"control\""))
        return false;
    // The action is stored first and its control then parsed in place, which spares a copy of the
    // filled declaration.
    action.what = std::move(add);
    return ParseControl(written.node["control"], ChildPointer(written.at, "control"),
                        std::get<AddControl>(action.what).control);
}

bool Parser::ParseRemove(const Written& written, Action& action) {
    RemoveControl remove;
    // Any object's name passes here; whether it is a single control shows only when the step runs.
    if (!ParseReference(written.operand, written.operandAt, remove.control)) return false;
    action.what = remove;
    return true;
}

template <class Lifecycle>
bool Parser::ParseInstance(const Written& written, Action& action) {
    Lifecycle lifecycle;
    if (!Name(written.operand, written.operandAt, "an instance", lifecycle.name) ||
        !Expect(!formNames_.contains(lifecycle.name), written.operandAt,
                "instance " + Quoted(lifecycle.name) + " has the name of a form"))
        return false;
    action.what = lifecycle;
    return true;
}

bool Parser::ParseRaise(const Written& written, Action& action) {
    RaiseEvent raise;
    // The event is checked only for being a name, not for being one the object knows.
    if (!ParseTarget(written.operand, written.operandAt, raise.object, raise.event)) return false;
    action.what = raise;
    return true;
}

bool Parser::ParseFail(const Written& written, Action& action) {
    // 438 is the error used when the step gives none.
    FailProperty fail{{}, {}, 438};
    if (!ParseTarget(written.operand, written.operandAt, fail.object, fail.property)) return false;
    if (written.node.contains("error")) {
        // Rounded before the range test, so 0.5 becomes 0 and is refused. The upper bound fits a
        // double exactly.
        auto error = IntegerOf<std::int32_t>(written.node["error"], 1,
                                             std::numeric_limits<std::int32_t>::max());
        if (!Expect(error.has_value(), ChildPointer(written.at, "error"),
                    "error must be a positive error number"))
            return false;
        fail.error = *error;
    }
    action.what = fail;
    return true;
}

bool Parser::ParseDoEvents(const Written& written, Action& action) {
    action.what = DoEvents{};
    // Only a literal true passes: the library holds a Boolean and a number to be different, so 1
    // is refused, as is false.
    return Expect(written.operand == true, written.operandAt, "write \"doEvents\": true");
}

bool Parser::ParseQueue(const Written& written, Action& action) {
    const Json& actions = written.operand;
    if (!Expect(actions.is_array(), written.operandAt, "queue must be a list of actions"))
        return false;
    QueueEvents queue;
    // Each action goes through ParseAction like a step, so it may be a queue itself. Its note is
    // checked but not kept, as a queued action prints no line of its own.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // In step 3 the first action is at "/steps/2/queue/0", so a message gives that action's
        // line but still names the step.
        const std::string actionAt = ChildPointer(written.operandAt, i);
        if (!Expect(actions[i].is_object(), actionAt, "a queued action is an object") ||
            !ParseAction(actions[i], actionAt, queue.actions.emplace_back(), {"note"}))
            return false;
    }
    action.what = std::move(queue);
    return true;
}

template <Lifetime what>
bool Parser::ParseLifetime(const Written& written, Action& action) {
    FormLifetime lifetime{what, {}};
    if (!ParseFormName(written.operand, written.operandAt, lifetime.form)) return false;
    action.what = lifetime;
    return true;
}

// The runner dereferences the form it looks up by this name without a test, so an action that
// names a form must pass through here. The forms are all known by the time steps are read.
bool Parser::ParseFormName(const Json& node, const std::string& at, std::string& form) {
    return Name(node, at, "a form", form) &&
           Expect(formNames_.contains(form), at, "there is no form " + Quoted(form));
}

}  // namespace

std::optional<Scenario> ParseScenario(std::string_view text, const std::string& fileName,
                                      std::string& error, const std::filesystem::path& folder) {
    JsonDocument document(text);
    // Malformed text is refused here, so the parser can count on a complete document.
    if (!document.Ok()) {
        error = fileName + ": malformed JSON at " + document.Error();
        return std::nullopt;
    }
    Parser parser(document, fileName, folder);
    std::optional<Scenario> scenario = parser.Parse();
    // `error` is written only on failure and otherwise keeps what the caller had in it.
    if (!scenario) error = parser.Error();
    return scenario;
}

}  // namespace belvo::replay
