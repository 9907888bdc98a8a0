#include "host/Form.h"

#include <algorithm>

#include "host/Host.h"
#include "host/HostObserver.h"
#include "host/Metrics.h"

namespace belvo {

Form::Form(Host& host, std::string name, bool mdiForm)
    : host_(host), name_(std::move(name)), mdiForm_(mdiForm) {
    properties_ = {
        {"Name", name_},        {"Caption", name_},      {"Visible", false},
        {"WindowState", 0.0},   {"MousePointer", 0.0},   {"Enabled", true},
        {"Tag", std::string()}, {"Icon", std::string()}, {"BackColor", 0x8000000F * 1.0}};
    if (mdiForm_) {
        properties_.insert({"AutoShowChildren", true});
    } else {
        properties_.insert({{"MDIChild", false},
                            {"BorderStyle", 2.0},
                            {"ScaleMode", static_cast<double>(metrics::kScaleTwips)},
                            {"ControlBox", true},
                            {"MinButton", true},
                            {"MaxButton", true},
                            {"KeyPreview", false}});
    }
}

bool Form::IsA(std::string_view typeName) const {
    return typeName == (mdiForm_ ? "MDIForm" : "Form") || typeName == name_;
}

double Form::Number(std::string_view property) {
    auto got = Get(property);
    return got ? AsNumber(got.value()).value_or(0) : 0;
}

double Form::FrameWidth() const {
    return !mdiForm_ && Stored("BorderStyle") == 0 ? 0 : metrics::kFrameWidth;
}

double Form::FrameHeight() const {
    return !mdiForm_ && Stored("BorderStyle") == 0 ? 0 : metrics::kFrameHeight;
}

Form::Rect Form::Effective() const {
    switch (static_cast<int>(Stored("WindowState"))) {
        case 1:
            return {normal_.left, normal_.top, metrics::kMinimizedWidth, metrics::kMinimizedHeight};
        case 2: {
            Form* parent = host_.MDIParent();
            if (!mdiForm_ && parent != nullptr && Stored("MDIChild") != 0)
                return {0, 0, parent->Number("ScaleWidth"), parent->Number("ScaleHeight")};
            ScreenSize screen = host_.GetDesktop().Screen();
            return {0, 0, screen.width, screen.height};
        }
        default:
            return normal_;
    }
}

Result<Value> Form::DoGet(std::string_view property) {
    Rect now = Effective();
    if (property == "Left") return now.left;
    if (property == "Top") return now.top;
    if (property == "Width") return now.width;
    if (property == "Height") return now.height;
    if (property == "ScaleWidth" || property == "ScaleHeight") {
        bool across = property == "ScaleWidth";
        double inner =
            std::max(0.0, across ? now.width - FrameWidth() : now.height - FrameHeight());
        bool pixels = !mdiForm_ && Stored("ScaleMode") == metrics::kScalePixels;
        return pixels ? inner / metrics::kTwipsPerPixel : inner;
    }
    return Object::DoGet(property);
}

Status Form::DoSet(std::string_view property, Value value) {
    if (property == "Name" || property == "ScaleWidth" || property == "ScaleHeight")
        return HostError::ReadOnly;
    // Whether a form is an MDI child is settled at design, before it is first loaded.
    if (property == "MDIChild" && loaded_) return HostError::ReadOnly;
    if (property == "WindowState") return SetWindowState(value);
    if (property == "Visible") return SetVisible(value);
    static constexpr std::string_view kPlace[] = {"Left", "Top", "Width", "Height"};
    for (std::size_t i = 0; i < 4; ++i) {
        if (property != kPlace[i]) continue;
        auto number = AsNumber(value);
        if (!number) return HostError::InvalidValue;
        std::optional<double> place[4];
        place[i] = number;
        return Place(place[0], place[1], place[2], place[3]);
    }
    return Object::DoSet(property, std::move(value));
}

Result<Value> Form::DoCall(std::string_view method, const std::vector<Value>& args) {
    if (method != "Move") return HostError::NoSuchProperty;
    if (args.empty() || args.size() > 4) return HostError::InvalidCall;
    std::optional<double> place[4];
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (std::holds_alternative<std::monostate>(args[i])) continue;
        place[i] = AsNumber(args[i]);
        if (!place[i]) return HostError::InvalidValue;
    }
    if (!place[0]) return HostError::InvalidCall;
    Status placed = Place(place[0], place[1], place[2], place[3]);
    if (!placed.ok()) return placed.error();
    return Value();
}

Status Form::Place(std::optional<double> left, std::optional<double> top,
                   std::optional<double> width, std::optional<double> height) {
    if (Stored("WindowState") != 0) return HostError::SizeWhileMinMax;
    if ((width && *width < 0) || (height && *height < 0)) return HostError::InvalidValue;
    Rect before = normal_;
    normal_ = {left.value_or(before.left), top.value_or(before.top), width.value_or(before.width),
               height.value_or(before.height)};
    if (normal_.width != before.width || normal_.height != before.height) Raise("Resize");
    return {};
}

Status Form::SetWindowState(const Value& value) {
    auto state = AsNumber(value);
    if (!state || (*state != 0 && *state != 1 && *state != 2)) return HostError::InvalidValue;
    if (*state == Stored("WindowState")) return {};
    properties_["WindowState"] = *state;
    Raise("Resize");
    return {};
}

Status Form::SetVisible(const Value& value) {
    auto visible = AsBool(value);
    if (!visible) return HostError::InvalidValue;
    if (*visible && !loaded_) host_.Load(*this);
    bool wasVisible = Stored("Visible") != 0;
    properties_["Visible"] = *visible;
    if (*visible && !wasVisible) Raise("Resize");
    return {};
}

void Form::Changed(std::string_view property) {
    if (HostObserver* observer = host_.Observer()) observer->Changed(*this, property);
}

Control* Form::AddControl(const ControlSpec& spec) {
    // A control of the form's own name would be taken for the form wherever names are looked up.
    if (spec.name.empty() || spec.name == name_) return nullptr;
    if (mdiForm_ && spec.kind != ControlKind::PictureBox) return nullptr;
    Object* container = spec.container != nullptr ? spec.container : this;
    if (container != this) {
        auto* holder = dynamic_cast<Control*>(container);
        if (holder == nullptr || &holder->Owner() != this || holder->Removed() ||
            !IsContainerKind(holder->Kind()))
            return nullptr;
    }
    ControlArray* array = Array(spec.name);
    if (ControlNamed(spec.name) != nullptr) return nullptr;
    if (spec.index) {
        if (array != nullptr && array->Item(*spec.index) != nullptr) return nullptr;
    } else if (array != nullptr) {
        return nullptr;
    }
    owned_.push_back(std::make_unique<Control>(*this, spec.kind, spec.name, spec.index, container,
                                               spec.typeName));
    Control* control = owned_.back().get();
    controls_.push_back(control);
    if (spec.index) {
        if (array == nullptr)
            array = arrays_.emplace(spec.name, std::make_unique<ControlArray>(spec.name))
                        .first->second.get();
        array->Add(*control);
    }
    if (HostObserver* observer = host_.Observer()) observer->ControlAdded(*control);
    return control;
}

void Form::RemoveControl(Control& control) {
    if (&control.Owner() != this || control.Removed()) return;
    control.MarkRemoved();
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
    if (control.Kind() == ControlKind::Timer) host_.GetDesktop().TimerChanged(control);
    if (HostObserver* observer = host_.Observer()) observer->ControlRemoved(control);
    std::vector<Control*> inside;
    for (Control* other : controls_)
        if (other->Container() == &control) inside.push_back(other);
    for (Control* other : inside) RemoveControl(*other);
}

Control* Form::ControlNamed(std::string_view name) const {
    for (Control* control : controls_)
        if (!control->Index() && control->Name() == name) return control;
    return nullptr;
}

ControlArray* Form::Array(std::string_view name) const {
    auto found = arrays_.find(name);
    return found == arrays_.end() ? nullptr : found->second.get();
}

}  // namespace belvo
