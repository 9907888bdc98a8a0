#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/ControlKind.h"
#include "host/Object.h"

namespace belvo {

class Form;

// One control of a form. Its form owns it; a control removed at run time stays owned by the form
// but answers every access with error 91, so that a reference held elsewhere never dangles.
//
// Properties beyond those of Object:
//   Index      array members only; reading it elsewhere fails with 438.
//   Container  the form, or the picture box, frame or SSTab holding the control (settable).
//   Height     a check box never reads lower than its least height.
//   Value      a check box's 0, 1, 2; an option button's True or False. A change runs Click; an
//              option button set True clears the others in its container.
//   Text       a text box's; a change runs Change.
//   ScaleWidth, ScaleHeight   a picture box's inner size.
//   ListCount, ListIndex, List(i)   a list box's items; setting ListIndex runs Click.
// Methods: Move left[, top, width, height]; ZOrder [position]; Drag [action]; SetFocus;
//   AddItem text; RemoveItem i; Clear (list box); ShowHelp (common dialog).
class Control : public Object {
public:
    // `typeName` is used only for ControlKind::Other.
    Control(Form& form, ControlKind kind, std::string name, std::optional<std::int16_t> index,
            Object* container, std::string typeName = {});

    std::string TypeName() const override;
    bool IsA(std::string_view typeName) const override;

    ControlKind Kind() const { return kind_; }
    Form& Owner() const { return form_; }
    const std::string& Name() const { return name_; }
    std::optional<std::int16_t> Index() const { return index_; }
    Object* Container() const { return container_; }
    bool Removed() const { return removed_; }

    // Stacking order among its container's controls: a higher value lies in front.
    std::int64_t ZPosition() const { return zPosition_; }
    const std::vector<std::string>& Items() const { return items_; }

    // Typed access for application code; a failing property reads as empty, 0 or False.
    std::string Caption() { return Text("Caption"); }
    std::string Text() { return Text("Text"); }
    double Number(std::string_view property);
    std::string Text(std::string_view property);
    bool Flag(std::string_view property);

    void MarkRemoved() { removed_ = true; }

protected:
    Result<Value> DoGet(std::string_view property) override;
    Status DoSet(std::string_view property, Value value) override;
    Result<Value> DoCall(std::string_view method, const std::vector<Value>& args) override;
    void FillEventArgs(EventArgs& args) const override { args.index = index_; }
    void Changed(std::string_view property) override;

private:
    Status SetValue(Value value);
    Status SetListIndex(Value value);
    Status Move(const std::vector<Value>& args);
    void ClearOtherOptions();

    Form& form_;
    ControlKind kind_;
    std::string name_;
    std::string typeName_;
    std::optional<std::int16_t> index_;
    Object* container_;
    bool removed_ = false;
    std::int64_t zPosition_;
    std::vector<std::string> items_;
    std::int16_t listIndex_ = -1;
};

}  // namespace belvo
