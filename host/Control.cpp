/*
 * Carries out property reads, property writes and method calls on one control of a form, and
 * refuses them with ObjectNotSet once the control is removed. A read first asks whether the number
 * is worked out from other state and only then goes to the stored slot. A write passes through the
 * rule for its property, if it has one, before it reaches the slot, and the numeric path hands
 * what it does not know to the general one. Events are raised after the new state is stored, so a
 * handler reads the new value. List methods and the list index share one item vector and must keep
 * the index within it.
 */
#include "host/Control.h"

#include <algorithm>

#include "host/Form.h"
#include "host/Host.h"
#include "host/HostObserver.h"
#include "host/Metrics.h"
#include "host/Numbers.h"

namespace belvo {
namespace {

// Nothing comes back both for an argument left out and for one that AsNumber cannot convert. A
// caller that must tell the two apart has to look at the argument again, as Move does.
std::optional<double> NumberArg(std::span<const Value> args, std::size_t i) {
    if (i >= args.size() || std::holds_alternative<std::monostate>(args[i])) return std::nullopt;
    return AsNumber(args[i]);
}

// An item's place in a list box: a whole number, rounded; one beyond a Long is no place.
std::optional<std::int32_t> IndexArg(std::span<const Value> args, std::size_t i) {
    auto number = NumberArg(args, i);
    return number ? numbers::ToLong(*number) : std::nullopt;
}

}  // namespace

// A null container means the form itself, so container_ is never null after construction;
// SetContainer relies on this when it climbs from holder to holder. Taking the position from
// BringToFront puts a new control in front.
Control::Control(Form& form, ControlKind kind, std::string name, std::optional<std::int16_t> index,
                 Object* container, std::string typeName)
    : Object(SchemaOf(kind)),
      form_(form),
      kind_(kind),
      index_(index),
      name_(std::move(name)),
      typeName_(std::move(typeName)),
      container_(container != nullptr ? container : &form),
      zPosition_(form.BringToFront()) {}

std::string Control::TypeName() const {
    return kind_ == ControlKind::Other ? typeName_ : std::string(KindTypeName(kind_));
}

Result<Value> Control::DoGet(Member property) const {
    if (removed_) return HostError::ObjectNotSet;
    switch (property) {
        case Member::Name:
            return name_;
        case Member::Container:
            return container_;
        case Member::Parent:
            return static_cast<Object*>(&form_);
        default:
            break;
    }
    // The outer optional says whether the property is worked out at all, the inner result whether
    // that succeeded. An Index read outside an array thus ends here with its error instead of
    // falling through to the stored properties.
    if (auto derived = DerivedNumber(property)) {
        if (!*derived) return derived->error();
        return derived->value();
    }
    return Object::DoGet(property);
}

Result<double> Control::DoGetNumber(Member property) const {
    if (removed_) return HostError::ObjectNotSet;
    // Uses the same helper as DoGet, so a property read as a number and as a Value follows one
    // rule.
    if (auto derived = DerivedNumber(property)) return *derived;
    // What the control stores is read in its slot; its name, container and parent are no numbers.
    if (properties_.Has(property)) return properties_.ReadNumber(property);
    return Object::DoGetNumber(property);
}

std::optional<Result<double>> Control::DerivedNumber(Member property) const {
    switch (property) {
        case Member::Index:
            if (!index_) return HostError::NoSuchProperty;
            return static_cast<double>(*index_);
        case Member::Height:
            if (kind_ != ControlKind::CheckBox) break;
            // The slot keeps the height as written and only the read is raised, so code that reads
            // the slot directly can see a smaller number than this.
            return std::max(properties_.Number(Member::Height), metrics::kCheckBoxLeastHeight);
        case Member::ScaleWidth:
        case Member::ScaleHeight: {
            if (kind_ != ControlKind::PictureBox) break;
            double border =
                properties_.Number(Member::BorderStyle) != 0 ? 2 * metrics::kPictureBorder : 0;
            double outer =
                properties_.Number(property == Member::ScaleWidth ? Member::Width : Member::Height);
            // The border is taken off both sides, and the result stops at zero. Were the border 15
            // wide, an outer width of 20 would give 0, not -10.
            return std::max(0.0, outer - border);
        }
        case Member::ListCount:
            if (kind_ != ControlKind::ListBox) break;
            return static_cast<double>(items_.size());
        case Member::ListIndex:
            if (kind_ != ControlKind::ListBox) break;
            return static_cast<double>(listIndex_);
        default:
            break;
    }
    return std::nullopt;
}

Status Control::DoSet(Member property, Value value) {
    if (removed_) return HostError::ObjectNotSet;
    switch (property) {
        case Member::Name:
        case Member::Index:
        case Member::Parent:
            return HostError::ReadOnly;
        case Member::Container:
            return SetContainer(value);
        case Member::Width:
        case Member::Height:
        case Member::Interval:
            // Zero is accepted. A value that is no number is not judged here but goes on to Write
            // below.
            if (auto number = AsNumber(value); number && *number < 0)
                return HostError::InvalidValue;
            break;
        case Member::Value:
            return SetValue(value);
        case Member::ListIndex:
            if (kind_ == ControlKind::ListBox) return SetListIndex(value);
            break;
        case Member::FontSize: {
            auto size = AsNumber(value);
            // A negative size is refused, while one from 0 up to the least size is raised to the
            // least and stored that way.
            if (!size || *size < 0) return HostError::InvalidValue;
            return properties_.Write(property, std::max(*size, metrics::kLeastFontSize));
        }
        case Member::Text:
            if (kind_ == ControlKind::TextBox) {
                // The old text is copied before the write replaces it. Comparing what is stored,
                // not what was passed in, means that writing the same text again raises no Change.
                std::string before = Text();
                Status stored = properties_.Write(property, std::move(value));
                if (stored.ok() && Text() != before) Raise("Change");
                return stored;
            }
            break;
        default:
            break;
    }
    Status stored = properties_.Write(property, std::move(value));
    // The desktop is told only after a successful store, so it can read the new Enabled and
    // Interval from the timer. It is told even when the value written equals the old one.
    if (stored.ok() && kind_ == ControlKind::Timer &&
        (property == Member::Enabled || property == Member::Interval))
        form_.Owner().GetDesktop().TimerChanged(*this);
    return stored;
}

bool Control::OfferTexts(std::vector<std::string> texts) {
    if (kind_ != ControlKind::TextBox) return false;
    items_ = std::move(texts);
    // What a list shows on a change of its items, a text box's completion shows on this one.
    Changed(Member::AddItem);
    return true;
}

void Control::Changed(Member member) {
    if (HostObserver* observer = form_.Owner().Observer()) observer->Changed(*this, member);
}

// What a pass writes (place, size, font size, visibility) goes straight into its slot; whatever
// has a rule of its own takes the general way.
Status Control::DoSetNumber(Member property, double number) {
    if (removed_) return HostError::ObjectNotSet;
    switch (property) {
        case Member::Width:
        case Member::Height:
            if (number < 0) return HostError::InvalidValue;
            [[fallthrough]];
        case Member::Left:
        case Member::Top:
        case Member::Visible:
        case Member::X1:
        case Member::X2:
        case Member::Y1:
        case Member::Y2:
            return properties_.WriteNumber(property, number);
        case Member::FontSize:
            if (number < 0) return HostError::InvalidValue;
            return properties_.WriteNumber(property, std::max(number, metrics::kLeastFontSize));
        default:
            // Enabled and Interval come this way too; writing them straight into the slot would
            // skip the notice to the desktop that DoSet gives for a timer.
            return DoSet(property, number);
    }
}

Status Control::DoMoveTo(double left, double top, double width, double height) {
    if (removed_) return HostError::ObjectNotSet;
    if (!HasRectangle(kind_)) return HostError::NoSuchProperty;
    return properties_.PutRectangle(left, top, width, height);
}

Status Control::SetContainer(const Value& value) {
    Object* target = AsObject(value);
    auto* control = dynamic_cast<Control*>(target);
    bool onForm = target == &form_;
    // The holder must be a control of this same form, of a kind that can hold others, and not
    // removed. An object of another sort, or none, leaves `control` null and is refused unless it
    // is the form.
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

Status Control::SetValue(const Value& value) {
    if (!properties_.Has(Member::Value)) return HostError::NoSuchProperty;
    if (kind_ == ControlKind::OptionButton) {
        auto on = AsBool(value);
        if (!on) return HostError::InvalidValue;
        // Setting the state it already has does nothing, so a second True raises no second Click.
        if ((properties_.Number(Member::Value) != 0) == *on) return {};
        properties_.PutFlag(Member::Value, *on);
        if (*on) {
            // The order matters: this button is set and the others are cleared before Click runs,
            // so the handler finds one choice in the container. Setting False takes neither step
            // and raises no event.
            ClearOtherOptions();
            Raise("Click");
        }
        return {};
    }
    auto number = AsNumber(value);
    if (!number) return HostError::InvalidValue;
    const double min = properties_.Number(Member::Min);
    const double max = properties_.Number(Member::Max);
    // Min may be greater than Max: with Min 100 and Max 0 a scroll bar still accepts 0 to 100.
    // Other kinds that reach this point are held to 0 to 2.
    double least = kind_ == ControlKind::VScrollBar ? std::min(min, max) : 0;
    double most = kind_ == ControlKind::VScrollBar ? std::max(min, max) : 2;
    if (*number < least || *number > most) return HostError::InvalidValue;
    // A fraction such as 1.5 passes the range check but is cut to 1 by the cast, differs from it
    // and is refused.
    if (kind_ == ControlKind::CheckBox && *number != static_cast<int>(*number))
        return HostError::InvalidValue;
    if (properties_.Number(Member::Value) == *number) return {};
    properties_.PutNumber(Member::Value, *number);
    Raise(kind_ == ControlKind::CheckBox ? "Click" : "Change");
    return {};
}

Status Control::SetListIndex(const Value& value) {
    auto number = AsNumber(value);
    auto index = number ? numbers::ToInteger(*number) : std::nullopt;
    // -1 stands for no selection, so three items allow -1 to 2. The size is cast to a signed type
    // because against an unsigned one -1 would compare as a huge number.
    if (!index || *index < -1 || *index >= static_cast<std::ptrdiff_t>(items_.size()))
        return HostError::InvalidValue;
    if (*index == listIndex_) return {};
    listIndex_ = *index;
    Raise("Click");
    return {};
}

void Control::ClearOtherOptions() {
    for (Control* other : form_.Controls()) {
        // Only option buttons with the same direct container form a group; those in another frame
        // of the form keep their state.
        if (other == this || other->kind_ != ControlKind::OptionButton ||
            other->container_ != container_ || other->properties_.Number(Member::Value) == 0)
            continue;
        other->properties_.PutFlag(Member::Value, false);
        // The slot is written directly, not through SetValue, so the observer is told here. The
        // button that loses its mark raises no Click.
        other->Changed(Member::Value);
    }
}

Result<Value> Control::DoCall(Member method, std::span<const Value> args) {
    if (removed_) return HostError::ObjectNotSet;
    switch (method) {
        case Member::Move:
            if (!HasRectangle(kind_)) break;
            if (Status moved = Move(args); !moved.ok()) return moved.error();
            return Value();
        case Member::ZOrder:
            if (kind_ == ControlKind::Timer || kind_ == ControlKind::CommonDialog) break;
            // Only position 1 sends the control to the back; any other number, or none, brings it
            // to the front.
            zPosition_ =
                NumberArg(args, 0).value_or(0) == 1 ? form_.SendToBack() : form_.BringToFront();
            return Value();
        case Member::SetFocus:
            if (!HasRectangle(kind_)) break;
            Raise("GotFocus");
            return Value();
        case Member::Drag: {
            if (!HasRectangle(kind_)) break;
            double action = NumberArg(args, 0).value_or(1);
            // Checked before the cast, which then has nothing to cut off: a fraction or a number
            // too large for the field never reaches it.
            if (action != 0 && action != 1 && action != 2) return HostError::InvalidValue;
            pendingDrag_ = static_cast<std::int16_t>(action);
            return Value();
        }
        case Member::ShowHelp: {
            if (kind_ != ControlKind::CommonDialog) break;
            auto command = numbers::ToInteger(properties_.Number(Member::HelpCommand));
            if (!command) return HostError::InvalidValue;
            form_.Owner().GetDesktop().ShowHelp(Text(Member::HelpFile), *command);
            return Value();
        }
        default:
            if (kind_ == ControlKind::ListBox) return CallListMethod(method, args);
            break;
    }
    return HostError::NoSuchProperty;
}

Result<Value> Control::CallListMethod(Member method, std::span<const Value> args) {
    const auto count = static_cast<std::ptrdiff_t>(items_.size());
    if (method == Member::AddItem && !args.empty() && AsText(args[0])) {
        // A place left out means the end of the list. NumberArg is asked first so that a number
        // too large for a Long is refused below and not mistaken for a missing one.
        auto at = NumberArg(args, 1) ? IndexArg(args, 1) : static_cast<std::int32_t>(count);
        // A place equal to the count is allowed and appends; with three items, 0 to 3 are
        // accepted.
        if (!at || *at < 0 || *at > count) return HostError::InvalidValue;
        items_.insert(items_.begin() + *at, *AsText(args[0]));
        return Value();
    }
    auto at = IndexArg(args, 0);
    bool inRange = at && *at >= 0 && *at < count;
    if ((method == Member::RemoveItem || method == Member::List) && !inRange)
        return HostError::InvalidValue;
    if (method == Member::RemoveItem) {
        items_.erase(items_.begin() + *at);
        // Removing the selected item leaves no selection, and removing an earlier one moves the
        // index down with its item: with 3 selected, removing 1 gives 2. After the reset to -1 the
        // second test cannot hold, since the removed place is at least 0. The index is written
        // directly, so no Click runs.
        if (listIndex_ == *at) listIndex_ = -1;
        if (listIndex_ > *at) --listIndex_;
        return Value();
    }
    if (method == Member::List) return items_[static_cast<std::size_t>(*at)];
    if (method == Member::Clear) {
        items_.clear();
        listIndex_ = -1;
        return Value();
    }
    return HostError::NoSuchProperty;
}

Status Control::Move(std::span<const Value> args) {
    if (args.empty() || args.size() > 4) return HostError::InvalidCall;
    std::array<std::optional<double>, 4> values;
    for (std::size_t i = 0; i < args.size(); ++i) {
        values[i] = NumberArg(args, i);
        // An empty argument leaves its side as it is, while one that is present but no number
        // fails the call. For Move 10, , 300 the Left becomes 10 and the Width 300, and Top and
        // Height stay.
        if (!values[i] && !std::holds_alternative<std::monostate>(args[i]))
            return HostError::InvalidValue;
    }
    return Place(values);
}

Status Control::Place(const std::array<std::optional<double>, 4>& place) {
    static constexpr Member kOrder[] = {Member::Left, Member::Top, Member::Width, Member::Height};
    // Everything is checked before the first write, so a refused call leaves the control where it
    // was.
    if (!place[0] || (place[2] && *place[2] < 0) || (place[3] && *place[3] < 0))
        return HostError::InvalidValue;
    for (std::size_t i = 0; i < 4; ++i)
        if (place[i]) properties_.PutNumber(kOrder[i], *place[i]);
    return {};
}

}  // namespace belvo
