#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/Control.h"
#include "host/ControlArray.h"
#include "host/Object.h"

namespace belvo {

class Host;

// What a new control is: its kind, name, Index (array members only), container (nullptr: the
// form) and, for ControlKind::Other, its type name.
struct ControlSpec {
    ControlKind kind = ControlKind::Other;
    std::string name;
    std::optional<std::int16_t> index;
    Object* container = nullptr;
    std::string typeName;
};

// A form or an MDI form. The host owns it; the form owns its controls.
//
// Width and Height are the outer size, ScaleWidth and ScaleHeight the inner area (in pixels when
// ScaleMode is 3). A form with a border is metrics::kFrameWidth by metrics::kFrameHeight larger
// than its inner area; a borderless one is not. Setting the size, Move or WindowState raises
// Resize at once when the size changes, also while the form is hidden. A maximized form covers
// the screen (an MDI child: its parent's inner area); sizing or moving it while minimized or
// maximized fails with 384. Left and Top of an MDI child are relative to its parent's inner area.
// MDIChild can be set only while the form has not been loaded yet (at design).
class Form : public Object {
public:
    Form(Host& host, std::string name, bool mdiForm);

    std::string TypeName() const override { return mdiForm_ ? "MDIForm" : name_; }
    bool IsA(std::string_view typeName) const override;
    bool HasTypeName(std::string_view typeName) const override {
        return typeName == (mdiForm_ ? std::string_view("MDIForm") : std::string_view(name_));
    }

    Host& Owner() const { return host_; }
    const std::string& Name() const { return name_; }
    bool IsMDIForm() const { return mdiForm_; }
    bool Loaded() const { return loaded_; }

    // Adds a control, last in the Controls collection. nullptr when the name is the form's own or
    // is taken (by a control outside an array, or by an array member with the same Index, or, for
    // an array member, by a control outside an array), when the container is not one of this
    // form's containers, or when the form is an MDI form and the kind is not a picture box.
    Control* AddControl(const ControlSpec& spec);
    // Removes a control and everything inside it from the Controls collection.
    void RemoveControl(Control& control);

    // The Controls collection: every live control once, containers' contents included, in the
    // order they were added.
    const std::vector<Control*>& Controls() const { return controls_; }
    // A control by name, as a member of its form: nullptr when no control outside an array has
    // that name. Array members are reached through Array(name).
    Control* ControlNamed(std::string_view name) const;
    ControlArray* Array(std::string_view name) const;

    // Stacking order of the form's controls: a value above, or below, every one given so far.
    std::int64_t BringToFront() { return ++front_; }
    std::int64_t SendToBack() { return --back_; }

    // Lifetime, driven by the host.
    void MarkLoaded(bool loaded) { loaded_ = loaded; }

protected:
    Result<Value> DoGet(Member property) const override;
    Result<double> DoGetNumber(Member property) const override;
    Status DoSet(Member property, Value value) override;
    Result<Value> DoCall(Member method, std::span<const Value> args) override;
    void Changed(Member member) override;

private:
    struct Rect {
        double left, top, width, height;
    };
    // The place and size the form has now, by its window state.
    Rect Effective() const;
    // Left, Top, Width, Height and the inner ScaleWidth and ScaleHeight as the form has them now;
    // nothing for any other property.
    std::optional<double> Geometry(Member property) const;
    // ScaleWidth or ScaleHeight worked out from the form's place, border and scale mode.
    double InnerNow(Member property) const;
    // Stores the inner size in its slots after anything it depends on changed.
    void KeepInnerSize();
    double FrameWidth() const;
    double FrameHeight() const;
    // Stores a new normal place and size, raising Resize when the size changed.
    Status Place(std::optional<double> left, std::optional<double> top, std::optional<double> width,
                 std::optional<double> height);
    Status SetWindowState(const Value& value);
    Status SetVisible(const Value& value);

    Host& host_;
    std::string name_;
    bool mdiForm_;
    bool loaded_ = false;
    Rect normal_{0, 0, 0, 0};
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> controls_;
    // The live controls outside arrays, by name (keys are the controls' own names).
    std::unordered_map<std::string_view, Control*> named_;
    std::int64_t front_ = 0;
    std::int64_t back_ = 0;
    std::map<std::string, std::unique_ptr<ControlArray>, std::less<>> arrays_;
};

}  // namespace belvo
