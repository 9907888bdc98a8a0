#include "host/Control.h"

#include <algorithm>

#include "host/Form.h"
#include "host/Host.h"
#include "host/HostObserver.h"
#include "host/Metrics.h"

namespace belvo {
namespace {

// Stacking order: bringing a control to the front gives it a value above every other, sending it
// to the back one below. Creation order stacks later controls in front.
std::int64_t gFront = 0;
std::int64_t gBack = 0;

std::optional<double> NumberArg(const std::vector<Value>& args, std::size_t i) {
    if (i >= args.size() || std::holds_alternative<std::monostate>(args[i])) return std::nullopt;
    return AsNumber(args[i]);
}

}  // namespace

Control::Control(Form& form, ControlKind kind, std::string name, std::optional<std::int16_t> index,
                 Object* container, std::string typeName)
    : form_(form),
      kind_(kind),
      name_(std::move(name)),
      typeName_(std::move(typeName)),
      index_(index),
      container_(container != nullptr ? container : &form),
      zPosition_(++gFront) {
    properties_ = InitialProperties(kind);
    properties_["Name"] = name_;
}

std::string Control::TypeName() const {
    return kind_ == ControlKind::Other ? typeName_ : std::string(KindTypeName(kind_));
}

bool Control::IsA(std::string_view typeName) const { return typeName == TypeName(); }

double Control::Number(std::string_view property) {
    auto got = Get(property);
    return got ? AsNumber(got.value()).value_or(0) : 0;
}

std::string Control::Text(std::string_view property) {
    auto got = Get(property);
    return got ? AsText(got.value()).value_or(std::string()) : std::string();
}

bool Control::Flag(std::string_view property) {
    auto got = Get(property);
    return got && AsBool(got.value()).value_or(false);
}

Result<Value> Control::DoGet(std::string_view property) {
    if (removed_) return HostError::ObjectNotSet;
    if (property == "Index") {
        if (!index_) return HostError::NoSuchProperty;
        return static_cast<double>(*index_);
    }
    if (property == "Container") return container_;
    if (property == "Parent") return static_cast<Object*>(&form_);
    if (kind_ == ControlKind::CheckBox && property == "Height")
        return std::max(Stored("Height"), metrics::kCheckBoxLeastHeight);
    if (kind_ == ControlKind::PictureBox &&
        (property == "ScaleWidth" || property == "ScaleHeight")) {
        double border = Stored("BorderStyle") != 0 ? 2 * metrics::kPictureBorder : 0;
        double outer = Stored(property == "ScaleWidth" ? "Width" : "Height");
        return std::max(0.0, outer - border);
    }
    if (kind_ == ControlKind::ListBox) {
        if (property == "ListCount") return static_cast<double>(items_.size());
        if (property == "ListIndex") return static_cast<double>(listIndex_);
    }
    return Object::DoGet(property);
}

Status Control::DoSet(std::string_view property, Value value) {
    if (removed_) return HostError::ObjectNotSet;
    if (property == "Name" || property == "Index" || property == "Parent")
        return HostError::ReadOnly;
    if (property == "Container") {
        Object* target = AsObject(value);
        auto* control = dynamic_cast<Control*>(target);
        bool onForm = target == &form_;
        bool intoContainer = control != nullptr && &control->Owner() == &form_ &&
                             IsContainerKind(control->Kind()) && !control->Removed();
        // A control cannot go inside itself or inside anything it holds.
        for (Object* up = control; intoContainer && up != &form_;)
            if (up == this)
                intoContainer = false;
            else
                up = static_cast<Control*>(up)->Container();
        if (!onForm && !intoContainer) return HostError::InvalidValue;
        container_ = target;
        return {};
    }
    if (property == "Width" || property == "Height" || property == "Interval") {
        auto number = AsNumber(value);
        if (number && *number < 0) return HostError::InvalidValue;
    }
    if (property == "Value") return SetValue(std::move(value));
    if (property == "ListIndex" && kind_ == ControlKind::ListBox) return SetListIndex(value);
    if (property == "FontSize") {
        auto size = AsNumber(value);
        if (!size || *size < 0) return HostError::InvalidValue;
        return Store(property, std::max(*size, metrics::kLeastFontSize));
    }
    if (property == "Text" && kind_ == ControlKind::TextBox) {
        std::string before = Text("Text");
        Status stored = Store(property, std::move(value));
        if (stored.ok() && Text("Text") != before) Raise("Change");
        return stored;
    }
    Status stored = Store(property, std::move(value));
    if (stored.ok() && kind_ == ControlKind::Timer &&
        (property == "Enabled" || property == "Interval"))
        form_.Owner().GetDesktop().TimerChanged(*this);
    return stored;
}

void Control::Changed(std::string_view property) {
    if (HostObserver* observer = form_.Owner().Observer()) observer->Changed(*this, property);
}

Status Control::SetValue(Value value) {
    auto found = properties_.find("Value");
    if (found == properties_.end()) return HostError::NoSuchProperty;
    if (kind_ == ControlKind::OptionButton) {
        auto on = AsBool(value);
        if (!on) return HostError::InvalidValue;
        if (std::get<bool>(found->second) == *on) return {};
        found->second = *on;
        if (*on) {
            ClearOtherOptions();
            Raise("Click");
        }
        return {};
    }
    auto number = AsNumber(value);
    if (!number) return HostError::InvalidValue;
    double least = kind_ == ControlKind::VScrollBar ? std::min(Stored("Min"), Stored("Max")) : 0;
    double most = kind_ == ControlKind::VScrollBar ? std::max(Stored("Min"), Stored("Max")) : 2;
    if (*number < least || *number > most) return HostError::InvalidValue;
    if (kind_ == ControlKind::CheckBox && *number != static_cast<int>(*number))
        return HostError::InvalidValue;
    if (std::get<double>(found->second) == *number) return {};
    found->second = *number;
    Raise(kind_ == ControlKind::CheckBox ? "Click" : "Change");
    return {};
}

Status Control::SetListIndex(Value value) {
    auto number = AsNumber(value);
    if (!number || *number < -1 || *number >= static_cast<double>(items_.size()))
        return HostError::InvalidValue;
    auto index = static_cast<std::int16_t>(*number);
    if (index == listIndex_) return {};
    listIndex_ = index;
    Raise("Click");
    return {};
}

void Control::ClearOtherOptions() {
    for (Control* other : form_.Controls()) {
        if (other == this || other->kind_ != ControlKind::OptionButton ||
            other->container_ != container_ || !std::get<bool>(other->properties_["Value"]))
            continue;
        other->properties_["Value"] = false;
        other->Changed("Value");
    }
}

Result<Value> Control::DoCall(std::string_view method, const std::vector<Value>& args) {
    if (removed_) return HostError::ObjectNotSet;
    if (method == "Move" && HasRectangle(kind_)) {
        Status moved = Move(args);
        if (!moved.ok()) return moved.error();
        return Value();
    }
    if (method == "ZOrder" && kind_ != ControlKind::Timer && kind_ != ControlKind::CommonDialog) {
        zPosition_ = NumberArg(args, 0).value_or(0) == 1 ? --gBack : ++gFront;
        return Value();
    }
    if (method == "SetFocus" && HasRectangle(kind_)) {
        Raise("GotFocus");
        return Value();
    }
    if (method == "Drag" && HasRectangle(kind_)) {
        // The view does the dragging; the model keeps the action (0 cancel, 1 begin, 2 drop)
        // where the view reads it when it hears of the call.
        double action = NumberArg(args, 0).value_or(1);
        if (action != 0 && action != 1 && action != 2) return HostError::InvalidValue;
        properties_.insert_or_assign("DragAction", action);
        return Value();
    }
    if (kind_ == ControlKind::ListBox) {
        if (method == "AddItem" && !args.empty() && AsText(args[0])) {
            auto at = NumberArg(args, 1).value_or(static_cast<double>(items_.size()));
            if (at < 0 || at > static_cast<double>(items_.size())) return HostError::InvalidValue;
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), *AsText(args[0]));
            return Value();
        }
        auto at = NumberArg(args, 0);
        bool inRange = at && *at >= 0 && *at < static_cast<double>(items_.size());
        if ((method == "RemoveItem" || method == "List") && !inRange)
            return HostError::InvalidValue;
        if (method == "RemoveItem") {
            auto i = static_cast<std::int16_t>(*at);
            items_.erase(items_.begin() + i);
            if (listIndex_ == i) listIndex_ = -1;
            if (listIndex_ > i) --listIndex_;
            return Value();
        }
        if (method == "List") return items_[static_cast<std::size_t>(*at)];
        if (method == "Clear") {
            items_.clear();
            listIndex_ = -1;
            return Value();
        }
    }
    if (method == "ShowHelp" && kind_ == ControlKind::CommonDialog) {
        form_.Owner().GetDesktop().ShowHelp(Text("HelpFile"),
                                            static_cast<std::int16_t>(Stored("HelpCommand")));
        return Value();
    }
    return HostError::NoSuchProperty;
}

Status Control::Move(const std::vector<Value>& args) {
    static constexpr const char* kOrder[] = {"Left", "Top", "Width", "Height"};
    if (args.empty() || args.size() > 4) return HostError::InvalidCall;
    std::optional<double> values[4];
    for (std::size_t i = 0; i < args.size(); ++i) {
        values[i] = NumberArg(args, i);
        if (!values[i] && !std::holds_alternative<std::monostate>(args[i]))
            return HostError::InvalidValue;
    }
    if (!values[0] || (values[2] && *values[2] < 0) || (values[3] && *values[3] < 0))
        return HostError::InvalidValue;
    for (std::size_t i = 0; i < 4; ++i)
        if (values[i]) properties_[kOrder[i]] = *values[i];
    return {};
}

}  // namespace belvo
