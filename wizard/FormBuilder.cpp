#include "wizard/FormBuilder.h"

#include <optional>
#include <utility>

#include "host/Metrics.h"

namespace belvo {
namespace {

// What the host keeps of a font: its size, its name and whether it is bold.
void SetFont(Object& object, const std::optional<FontDescription>& font) {
    if (!font) return;
    // A property the kind does not have is passed over, as a host failure always may be.
    if (font->size) (void)object.Set(Member::FontSize, *font->size);
    if (font->name) (void)object.Set(Member::FontName, *font->name);
    // The weight of a bold font.
    constexpr std::int16_t kBold = 700;
    if (font->weight) (void)object.Set(Member::FontBold, *font->weight >= kBold);
}

void SetIfGiven(Object& object, Member member, const std::optional<double>& value) {
    if (value) (void)object.Set(member, *value);
}

std::optional<double> Shifted(const std::optional<double>& value, double by) {
    if (!value) return value;
    return *value + by;
}

// Where the controls of one block go: the host container, and how far the block lies inside it
// (a kind the host does not take as a container passes its contents on to its own container).
struct Placement {
    Object* container = nullptr;  // nullptr: the form
    double left = 0, top = 0;
};

bool BuildControls(Form& form, const Placement& placement,
                   const std::vector<ControlDescription>& controls, std::string& error) {
    for (const ControlDescription& description : controls) {
        const std::string typeName = TypeNameOfKind(description.kindName);
        // A menu has no place on the form, nor do the items under it.
        if (typeName == "Menu") continue;
        const ControlSpec spec{KindOfTypeName(typeName), description.name, description.index,
                               placement.container, typeName};
        Control* control = form.AddControl(spec);
        if (control == nullptr) {
            error = "line " + std::to_string(description.line) + ": the host refuses " +
                    description.kindName + " " + description.name + " on " + form.Name() +
                    (form.IsMDIForm() ? " (an MDI form holds picture boxes only)"
                                      : " (its name is taken)");
            return false;
        }
        const double dx = placement.left;
        const double dy = placement.top;
        const std::pair<Member, std::optional<double>> places[] = {
            {Member::Left, Shifted(description.left, dx)},
            {Member::Top, Shifted(description.top, dy)},
            {Member::Width, description.width},
            {Member::Height, description.height},
            {Member::X1, Shifted(description.x1, dx)},
            {Member::Y1, Shifted(description.y1, dy)},
            {Member::X2, Shifted(description.x2, dx)},
            {Member::Y2, Shifted(description.y2, dy)}};
        for (const auto& [member, value] : places) SetIfGiven(*control, member, value);
        if (description.caption) (void)control->Set(Member::Caption, *description.caption);
        if (description.text) (void)control->Set(Member::Text, *description.text);
        if (description.visible) (void)control->Set(Member::Visible, *description.visible);
        SetFont(*control, description.font);
        const Placement inner =
            IsContainerKind(control->Kind())
                ? Placement{control, 0, 0}
                : Placement{placement.container, dx + description.left.value_or(0),
                            dy + description.top.value_or(0)};
        if (!BuildControls(form, inner, description.controls, error)) return false;
    }
    return true;
}

// The file gives the inner size; the outer one adds the frame the border style has.
std::optional<double> Outer(const FormDescription& description, const std::optional<double>& inner,
                            const std::optional<double>& whole, double frame) {
    const bool framed = description.mdiForm || description.borderStyle.value_or(2) != 0;
    if (inner) return *inner + (framed ? frame : 0);
    return whole;
}

}  // namespace

std::optional<double> OuterWidth(const FormDescription& description) {
    return Outer(description, description.clientWidth, description.width, metrics::kFrameWidth);
}

std::optional<double> OuterHeight(const FormDescription& description) {
    return Outer(description, description.clientHeight, description.height, metrics::kFrameHeight);
}

Form* BuildForm(Host& host, const FormDescription& description, std::string& error) {
    Form* form =
        description.mdiForm ? host.AddMDIForm(description.name) : host.AddForm(description.name);
    if (form == nullptr) {
        error = description.mdiForm && host.MDIParent() != nullptr
                    ? "the program has an MDI form already"
                    : "a form named " + description.name + " exists already";
        return nullptr;
    }
    if (description.borderStyle)
        (void)form->Set(Member::BorderStyle, static_cast<double>(*description.borderStyle));
    if (description.mdiChild) (void)form->Set(Member::MDIChild, true);
    if (description.caption) (void)form->Set(Member::Caption, *description.caption);
    SetIfGiven(*form, Member::Width, OuterWidth(description));
    SetIfGiven(*form, Member::Height, OuterHeight(description));
    if (!BuildControls(*form, Placement{}, description.controls, error)) return nullptr;
    return form;
}

}  // namespace belvo
