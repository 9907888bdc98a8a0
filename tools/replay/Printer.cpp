#include "tools/replay/Printer.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "tools/replay/JsonDocument.h"
#include "tools/replay/Runner.h"
#include "tools/replay/World.h"

namespace belvo::replay {
namespace {

constexpr const char* kFormProperties[] = {"Width",       "Height",  "ScaleWidth", "ScaleHeight",
                                           "WindowState", "Visible", "Left",       "Top"};
constexpr belvo::Member kRectangle[] = {belvo::Member::Left, belvo::Member::Top,
                                        belvo::Member::Width, belvo::Member::Height};
constexpr belvo::Member kLineEnds[] = {belvo::Member::X1, belvo::Member::Y1, belvo::Member::X2,
                                       belvo::Member::Y2};
constexpr belvo::Member kAppearance[] = {belvo::Member::FontSize, belvo::Member::Visible};

// Whole numbers up to 2^53 print as integers; beyond, where every double is whole, a plain
// integer would claim digits the double does not hold, so they print as 1e+21 does.
constexpr double kLargestExactWhole = 9007199254740992.0;

// JSON has no infinity and no NaN: those print as null.
Json Number(double number) {
    if (!std::isfinite(number)) return nullptr;
    if (number == std::trunc(number) && std::fabs(number) <= kLargestExactWhole)
        return static_cast<std::int64_t>(number);
    return number;
}

std::string Dumped(const Json& value) {
    // Texts are the host's; one that is not UTF-8 prints with replacement characters.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Compact, as the library writes it, except for numbers that are not whole: those go in the
// fewest digits that read back as the same double, which the library does not always find.
void Write(const Json& value, std::string& out) {
    switch (value.type()) {
        case Json::value_t::object: {
            out += '{';
            for (auto item = value.begin(); item != value.end(); ++item) {
                if (item != value.begin()) out += ',';
                out += Dumped(item.key()) + ':';
                Write(item.value(), out);
            }
            out += '}';
            return;
        }
        case Json::value_t::array:
            out += '[';
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (i > 0) out += ',';
                Write(value[i], out);
            }
            out += ']';
            return;
        case Json::value_t::number_float: {
            char digits[32];
            auto written = std::to_chars(std::begin(digits), std::end(digits), value.get<double>());
            out.append(digits, written.ptr);
            return;
        }
        default:
            out += Dumped(value);
    }
}

Json ToJson(const World& world, const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* number = std::get_if<double>(&value)) return Number(*number);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* object = std::get_if<Object*>(&value))
        return Json{{"ref", *object == nullptr ? Json() : Json(world.NameOf(*object))}};
    return nullptr;
}

// As the program would read it: a property made to fail shows its error.
template <class Property>
Json Read(const World& world, const Object& object, Property property) {
    Result<Value> got = object.Get(property);
    if (!got) return Json{{"error", static_cast<std::int32_t>(got.error())}};
    return ToJson(world, got.value());
}

Json ControlState(const World& world, Control& control) {
    const PropertySchema& has = SchemaOf(control.Kind());
    Json state = Json::object();
    auto add = [&](const auto& properties) {
        for (belvo::Member property : properties)
            if (has.Stores(property))
                state[std::string(MemberName(property))] = Read(world, control, property);
    };
    if (control.Kind() == ControlKind::Line)
        add(kLineEnds);
    else
        add(kRectangle);
    add(kAppearance);
    return state;
}

Json FormState(const World& world, Form& form) {
    Json state = Json::object();
    for (const char* property : kFormProperties) state[property] = Read(world, form, property);
    Json controls = Json::object();
    for (Control* control : form.Controls())
        controls[world.NameOf(control)] = ControlState(world, *control);
    state["controls"] = std::move(controls);
    return state;
}

}  // namespace

Json NumberJson(double number) { return Number(number); }

std::string Compact(const Json& value) {
    std::string text;
    Write(value, text);
    return text;
}

std::string StateLine(World& world, std::size_t step, const std::optional<std::string>& note,
                      const StepOutcome& outcome) {
    Json line = Json::object();
    line["step"] = step;
    if (note) line["note"] = *note;
    if (outcome.result) line["result"] = ToJson(world, *outcome.result);
    if (outcome.error != HostError::None) line["error"] = static_cast<std::int32_t>(outcome.error);
    Json prompts = Json::array();
    for (const ScriptedDesktop::Prompt& prompt : outcome.prompts)
        prompts.push_back({{"title", prompt.title},
                           {"prompt", prompt.prompt},
                           {"buttons", prompt.buttons},
                           {"answer", prompt.answer}});
    line["prompts"] = std::move(prompts);
    if (outcome.ended) line["ended"] = true;
    Json forms = Json::object();
    for (Form* form : world.Forms()) forms[form->Name()] = FormState(world, *form);
    line["forms"] = std::move(forms);
    Json settings = Json::array();
    for (const auto& [key, value] : world.Desktop().settings)
        settings.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), value});
    line["settings"] = std::move(settings);
    return Compact(line);
}

}  // namespace belvo::replay
