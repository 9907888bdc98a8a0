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
// Methods: Move left[, top, width, height]; ZOrder [position] (the stacking order is counted by
//   the form); Drag [action] (kept as PendingDrag for the view, not as a property); SetFocus;
//   AddItem text; RemoveItem i; Clear (list box); ShowHelp (common dialog, 380 when HelpCommand
//   is no Integer).
class Control : public Object {
public:
    // `typeName` is used only for ControlKind::Other.
    Control(Form& form, ControlKind kind, std::string name, std::optional<std::int16_t> index,
            Object* container, std::string typeName = {});

    std::string TypeName() const override;
    bool IsA(std::string_view typeName) const override { return HasTypeName(typeName); }
    bool HasTypeName(std::string_view typeName) const override {
        return typeName == (kind_ == ControlKind::Other ? typeName_ : KindTypeName(kind_));
    }
    bool IsKind(ControlKind kind) const override {
        return kind_ == ControlKind::Other ? typeName_ == KindTypeName(kind) : kind_ == kind;
    }

    ControlKind Kind() const { return kind_; }
    Form& Owner() const { return form_; }
    const std::string& Name() const { return name_; }
    std::optional<std::int16_t> Index() const { return index_; }
    Object* Container() const { return container_; }
    bool Removed() const { return removed_; }

    // Stacking order among its container's controls: a higher value lies in front.
    std::int64_t ZPosition() const { return zPosition_; }
    // A list box's items; a text box's are the texts it offers as a person types, which a view
    // completes over.
    const std::vector<std::string>& Items() const { return items_; }
    // Replaces a text box's offered texts and tells the view; false for any other kind.
    bool OfferTexts(std::vector<std::string> texts);
    // The action of the latest Drag (0 cancel, 1 begin, 2 drop; 0 before any), which the view
    // carries out when it hears of the call.
    std::int16_t PendingDrag() const { return pendingDrag_; }
    // The drag the view carried out is over (dropped or cancelled): PendingDrag reads 0 again,
    // so that the next press shows afresh whether its MouseDown began one.
    void EndDrag() { pendingDrag_ = 0; }

    using Object::Text;
    std::string Caption() const { return Text(Member::Caption); }
    std::string Text() const { return Text(Member::Text); }

    void MarkRemoved() {
        removed_ = true;
        RuleEveryAccess(true);
    }

protected:
    Result<Value> DoGet(Member property) const override;
    Result<double> DoGetNumber(Member property) const override;
    Status DoSet(Member property, Value value) override;
    Status DoSetNumber(Member property, double number) override;
    Status DoMoveTo(double left, double top, double width, double height) override;
    Result<Value> DoCall(Member method, std::span<const Value> args) override;
    void FillEventArgs(EventArgs& args) const override { args.index = index_; }
    void Changed(Member member) override;

private:
    // The numbers the control works out rather than stores as written (a check box's least
    // height, a picture box's inner size, a list's count and index, an array member's Index);
    // nothing for any other property.
    std::optional<Result<double>> DerivedNumber(Member property) const;
    Status SetContainer(const Value& value);
    Status SetValue(const Value& value);
    Status SetListIndex(const Value& value);
    Result<Value> CallListMethod(Member method, std::span<const Value> args);
    Status Move(std::span<const Value> args);
    // Left, Top, Width, Height where given; 380 without a Left or with a size below 0.
    Status Place(const std::array<std::optional<double>, 4>& place);
    void ClearOtherOptions();

    // The small fields together: a form may hold thousands of controls.
    Form& form_;
    ControlKind kind_;
    bool removed_ = false;
    std::optional<std::int16_t> index_;
    std::int16_t listIndex_ = -1;
    std::int16_t pendingDrag_ = 0;
    std::string name_;
    std::string typeName_;
    Object* container_;
    std::int64_t zPosition_;
    std::vector<std::string> items_;
};

}  // namespace belvo
