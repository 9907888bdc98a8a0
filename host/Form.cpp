/*
 * Keeps a form's place, window state, visibility and controls, and answers property access on
 * them. Reads try the computed geometry first and then the stored slots; writes of place, state
 * and visibility go through their own methods, which store the new value before raising Resize, so
 * that a handler sees the new state. The normal place is kept apart from the window state, so
 * minimizing or maximizing does not lose it. Controls stay owned until the form goes, while the
 * Controls list and the name table hold just the live ones.
 */
#include "host/Form.h"

#include <algorithm>

#include "host/Host.h"
#include "host/HostObserver.h"
#include "host/Metrics.h"

namespace belvo {

namespace {

// Both schemas are built at the first call and shared by all forms. An MDI form has no MDIChild,
// BorderStyle or ScaleMode, so the methods below test mdiForm_ before they read one of these.
const PropertySchema& FormSchema(bool mdiForm) {
    static const auto build = [](bool mdi) {
        std::vector<PropertySchema::Entry> entries{
            {Member::Caption, std::string()}, {Member::Visible, false},
            {Member::WindowState, 0.0},       {Member::MousePointer, 0.0},
            {Member::Enabled, true},          {Member::Tag, std::string()},
            {Member::Icon, std::string()},    {Member::BackColor, metrics::kButtonFaceColour},
            {Member::ScaleWidth, 0.0},        {Member::ScaleHeight, 0.0}};
        if (mdi) {
            entries.emplace_back(Member::AutoShowChildren, true);
        } else {
            entries.insert(entries.end(),
                           {{Member::MDIChild, false},
                            {Member::BorderStyle, 2.0},
                            {Member::ScaleMode, static_cast<double>(metrics::kScaleTwips)},
                            {Member::ControlBox, true},
                            {Member::MinButton, true},
                            {Member::MaxButton, true},
                            {Member::KeyPreview, false}});
        }
        // What a pass reads of its form for every control, and the hourglass it sets.
        static constexpr Member kReads[] = {Member::Visible, Member::WindowState,
                                            Member::MousePointer, Member::ScaleWidth,
                                            Member::ScaleHeight};
        static constexpr Member kWrites[] = {Member::MousePointer};
        PropertySchema schema(entries);
        schema.AllowPlain(kReads, kWrites, false);
        return schema;
    };
    static const PropertySchema form = build(false);
    static const PropertySchema mdi = build(true);
    return mdiForm ? mdi : form;
}

}  // namespace

Form::Form(Host& host, std::string name, bool mdiForm)
    : Object(FormSchema(mdiForm)), host_(host), name_(std::move(name)), mdiForm_(mdiForm) {
    (void)properties_.Write(Member::Caption, name_);
    // The normal place starts as 0 by 0, so the inner sizes are held at 0 instead of falling below
    // it by the frame.
    KeepInnerSize();
}

// A plain form is no "MDIForm" and an MDI form is no "Form", but either also answers to its own
// name.
bool Form::IsA(std::string_view typeName) const {
    return typeName == (mdiForm_ ? "MDIForm" : "Form") || typeName == name_;
}

double Form::FrameWidth() const {
    return !mdiForm_ && properties_.Number(Member::BorderStyle) == 0 ? 0 : metrics::kFrameWidth;
}

double Form::FrameHeight() const {
    return !mdiForm_ && properties_.Number(Member::BorderStyle) == 0 ? 0 : metrics::kFrameHeight;
}

// Minimized, the form keeps its normal Left and Top and takes a fixed size. Maximized, it starts
// at 0, 0 and ignores the normal place. A return to state 0 brings normal_ back unchanged.
Form::Rect Form::Effective() const {
    switch (static_cast<int>(properties_.Number(Member::WindowState))) {
        case 1:
            return {normal_.left, normal_.top, metrics::kMinimizedWidth, metrics::kMinimizedHeight};
        case 2: {
            Form* parent = host_.MDIParent();
            // An MDI child fills its parent's inner area; with no MDI parent in the host it covers
            // the screen like any other form.
            if (!mdiForm_ && parent != nullptr && properties_.Number(Member::MDIChild) != 0)
                return {0, 0, parent->Number(Member::ScaleWidth),
                        parent->Number(Member::ScaleHeight)};
            ScreenSize screen = host_.GetDesktop().Screen();
            return {0, 0, screen.width, screen.height};
        }
        default:
            return normal_;
    }
}

std::optional<double> Form::Geometry(Member property) const {
    switch (property) {
        case Member::Left:
            return Effective().left;
        case Member::Top:
            return Effective().top;
        case Member::Width:
            return Effective().width;
        case Member::Height:
            return Effective().height;
        case Member::ScaleWidth:
        case Member::ScaleHeight:
            // While the form is maximized the slots may be out of date, so the size is worked out
            // anew.
            return properties_.Number(Member::WindowState) == 2 ? InnerNow(property)
                                                                : properties_.Number(property);
        default:
            return std::nullopt;
    }
}

// The frame comes off the outer size before the change to pixels. A borderless form 3000 twips
// wide has an inner width of 3000, and a form smaller than its frame gives 0. An MDI form is
// measured in twips.
double Form::InnerNow(Member property) const {
    Rect now = Effective();
    double inner = std::max(0.0, property == Member::ScaleWidth ? now.width - FrameWidth()
                                                                : now.height - FrameHeight());
    bool pixels = !mdiForm_ && properties_.Number(Member::ScaleMode) == metrics::kScalePixels;
    return pixels ? inner / metrics::kTwipsPerPixel : inner;
}

// A pass reads the inner size for every control it places, so the form works it out when what it
// depends on changes rather than at every read. A maximized form takes its size from the screen
// or its MDI parent, which change without telling it: it works the size out at every read.
void Form::KeepInnerSize() {
    RuleEveryAccess(properties_.Number(Member::WindowState) == 2);
    // Goes straight to the slots because DoSet refuses both properties as read-only.
    properties_.PutNumber(Member::ScaleWidth, InnerNow(Member::ScaleWidth));
    properties_.PutNumber(Member::ScaleHeight, InnerNow(Member::ScaleHeight));
}

Result<Value> Form::DoGet(Member property) const {
    if (property == Member::Name) return name_;
    if (auto geometry = Geometry(property)) return *geometry;
    return Object::DoGet(property);
}

Result<double> Form::DoGetNumber(Member property) const {
    if (auto geometry = Geometry(property)) return *geometry;
    if (properties_.Has(property)) return properties_.ReadNumber(property);
    return Object::DoGetNumber(property);
}

// Properties with effects of their own are picked out first; what is left goes to the plain store
// of Object.
Status Form::DoSet(Member property, Value value) {
    if (property == Member::Name || property == Member::ScaleWidth ||
        property == Member::ScaleHeight)
        return HostError::ReadOnly;
    // Whether a form is an MDI child is settled at design, before it is first loaded.
    if (property == Member::MDIChild && loaded_) return HostError::ReadOnly;
    if (property == Member::WindowState) return SetWindowState(value);
    if (property == Member::Visible) return SetVisible(value);
    static constexpr Member kPlace[] = {Member::Left, Member::Top, Member::Width, Member::Height};
    // Passes on just the one coordinate being set, and Place keeps the others. Width is at
    // position 2, so setting it leaves left, top and height empty.
    for (std::size_t i = 0; i < 4; ++i) {
        if (property != kPlace[i]) continue;
        auto number = AsNumber(value);
        if (!number) return HostError::InvalidValue;
        std::optional<double> place[4];
        place[i] = number;
        return Place(place[0], place[1], place[2], place[3]);
    }
    Status stored = Object::DoSet(property, std::move(value));
    // These three feed the inner size: the border through the frame, ScaleMode through the unit,
    // MDIChild through the area a maximized form covers. The outer size stays, so no Resize is
    // raised. Another property that InnerNow comes to depend on must be added here.
    if (stored.ok() && (property == Member::BorderStyle || property == Member::ScaleMode ||
                        property == Member::MDIChild))
        KeepInnerSize();
    return stored;
}

Result<Value> Form::DoCall(Member method, std::span<const Value> args) {
    if (method != Member::Move) return HostError::NoSuchProperty;
    // The upper limit also protects the array of four below.
    if (args.empty() || args.size() > 4) return HostError::InvalidCall;
    std::optional<double> place[4];
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An argument left out keeps its present value: with 100, nothing and 3000, the form moves
        // to Left 100 and gets Width 3000, while Top and Height stay.
        if (std::holds_alternative<std::monostate>(args[i])) continue;
        place[i] = AsNumber(args[i]);
        if (!place[i]) return HostError::InvalidValue;
    }
    // Left is required, and an empty first argument passes the loop, so it is caught here.
    if (!place[0]) return HostError::InvalidCall;
    Status placed = Place(place[0], place[1], place[2], place[3]);
    if (!placed.ok()) return placed.error();
    return Value();
}

Status Form::Place(std::optional<double> left, std::optional<double> top,
                   std::optional<double> width, std::optional<double> height) {
    if (properties_.Number(Member::WindowState) != 0) return HostError::SizeWhileMinMax;
    // Left and Top may be negative; only a size may not. Both checks come before normal_ changes,
    // so a failed call leaves the form as it was.
    if ((width && *width < 0) || (height && *height < 0)) return HostError::InvalidValue;
    Rect before = normal_;
    normal_ = {left.value_or(before.left), top.value_or(before.top), width.value_or(before.width),
               height.value_or(before.height)};
    // The inner size must be stored before Resize, whose handler is likely to read it. A move
    // without a new size raises nothing.
    KeepInnerSize();
    if (normal_.width != before.width || normal_.height != before.height) Raise("Resize");
    return {};
}

Status Form::SetWindowState(const Value& value) {
    auto state = AsNumber(value);
    if (!state || (*state != 0 && *state != 1 && *state != 2)) return HostError::InvalidValue;
    // Setting the present state again succeeds without a Resize.
    if (*state == properties_.Number(Member::WindowState)) return {};
    properties_.PutNumber(Member::WindowState, *state);
    // Must follow the write of WindowState, which decides both the effective size and whether the
    // inner size is worked out at every read.
    KeepInnerSize();
    Raise("Resize");
    return {};
}

Status Form::SetVisible(const Value& value) {
    auto visible = AsBool(value);
    if (!visible) return HostError::InvalidValue;
    // Showing a form loads it first; hiding does not. The old visibility is read after the load,
    // so if loading has already shown the form, Resize is not raised a second time here.
    if (*visible && !loaded_) host_.Load(*this);
    bool wasVisible = properties_.Number(Member::Visible) != 0;
    properties_.PutFlag(Member::Visible, *visible);
    if (*visible && !wasVisible) Raise("Resize");
    return {};
}

void Form::Changed(Member member) {
    if (HostObserver* observer = host_.Observer()) observer->Changed(*this, member);
}

// All checks come before the first change, so a nullptr result leaves the form untouched.
Control* Form::AddControl(const ControlSpec& spec) {
    // A control of the form's own name would be taken for the form wherever names are looked up.
    if (spec.name.empty() || spec.name == name_) return nullptr;
    if (mdiForm_ && spec.kind != ControlKind::PictureBox) return nullptr;
    Object* container = spec.container != nullptr ? spec.container : this;
    if (container != this) {
        // A container must be a live control of this same form and of a kind that holds others.
        auto* holder = dynamic_cast<Control*>(container);
        if (holder == nullptr || &holder->Owner() != this || holder->Removed() ||
            !IsContainerKind(holder->Kind()))
            return nullptr;
    }
    ControlArray* array = Array(spec.name);
    if (ControlNamed(spec.name) != nullptr) return nullptr;
    if (spec.index) {
        // Item passes over removed members, so an Index is free again once its control is removed.
        if (array != nullptr && array->Item(*spec.index) != nullptr) return nullptr;
    } else if (array != nullptr) {
        return nullptr;
    }
    owned_.push_back(std::make_unique<Control>(*this, spec.kind, spec.name, spec.index, container,
                                               spec.typeName));
    Control* control = owned_.back().get();
    controls_.push_back(control);
    // The key is a view of the control's own name, not of the spec's, which may not outlive the
    // call. Controls are held by pointer, so growth of owned_ does not move them.
    if (!spec.index) named_.emplace(control->Name(), control);
    if (spec.index) {
        if (array == nullptr)
            array = arrays_.emplace(spec.name, std::make_unique<ControlArray>(spec.name))
                        .first->second.get();
        array->Add(*control);
    }
    // Told last, when the control can already be found by name or through its array.
    if (HostObserver* observer = host_.Observer()) observer->ControlAdded(*control);
    return control;
}

// Takes the control out of use without destroying it, so pointers to it, as its array holds, stay
// valid while the form lives. A second call for the same control does nothing.
void Form::RemoveControl(Control& control) {
    if (&control.Owner() != this || control.Removed()) return;
    control.MarkRemoved();
    if (!control.Index()) named_.erase(control.Name());
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
    // Comes after MarkRemoved, so the desktop finds the timer already removed.
    if (control.Kind() == ControlKind::Timer) host_.GetDesktop().TimerChanged(control);
    if (HostObserver* observer = host_.Observer()) observer->ControlRemoved(control);
    // Collected first, because each nested call erases from controls_ and would upset a loop over
    // it. The recursion reaches containers within containers.
    std::vector<Control*> inside;
    for (Control* other : controls_)
        if (other->Container() == &control) inside.push_back(other);
    for (Control* other : inside) RemoveControl(*other);
}

Control* Form::ControlNamed(std::string_view name) const {
    auto found = named_.find(name);
    return found == named_.end() ? nullptr : found->second;
}

// The map's transparent comparison lets the view be looked up without building a string.
ControlArray* Form::Array(std::string_view name) const {
    auto found = arrays_.find(name);
    return found == arrays_.end() ? nullptr : found->second.get();
}

}  // namespace belvo
