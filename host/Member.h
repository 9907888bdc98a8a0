#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace belvo {

// Every property and method name the host knows, in the order of their names (so that an id
// compares as its name does). A name that is not here is no member of any host object: reaching
// it fails with 438.
// clang-format off
#define BELVO_HOST_MEMBERS(X) \
    X(AddItem) X(Alignment) X(AutoRedraw) X(AutoShowChildren) X(AutoSize) \
    X(BackColor) X(BackStyle) X(BorderColor) X(BorderStyle) X(BorderWidth) X(Cancel) \
    X(Caption) X(Clear) X(Container) X(ControlBox) X(Count) X(Default) X(Drag) \
    X(DragMode) X(Enabled) X(FontBold) X(FontName) X(FontSize) X(ForeColor) \
    X(Height) X(HelpCommand) X(HelpFile) X(Icon) X(Index) X(Interval) X(Item) \
    X(KeyPreview) X(LBound) X(LargeChange) X(Left) X(List) X(ListCount) X(ListIndex) \
    X(Locked) X(MDIChild) X(Max) X(MaxButton) X(Min) X(MinButton) X(MousePointer) \
    X(Move) X(MultiLine) X(MultiSelect) X(Name) X(Parent) X(Picture) X(RemoveItem) \
    X(ScaleHeight) X(ScaleMode) X(ScaleWidth) X(ScrollBars) X(SetFocus) X(Shape) \
    X(ShowHelp) X(SmallChange) X(Stretch) X(Tab) X(Tabs) X(Tag) X(Text) X(Top) \
    X(TwipsPerPixelX) X(TwipsPerPixelY) X(UBound) X(Value) X(Visible) X(Width) \
    X(WindowState) X(WordWrap) X(X1) X(X2) X(Y1) X(Y2) X(ZOrder)
// clang-format on

enum class Member : std::uint8_t {
#define BELVO_MEMBER_ID(name) name,
    BELVO_HOST_MEMBERS(BELVO_MEMBER_ID)
#undef BELVO_MEMBER_ID
};

#define BELVO_MEMBER_ONE(name) +1
inline constexpr std::size_t kMemberCount = 0 BELVO_HOST_MEMBERS(BELVO_MEMBER_ONE);
#undef BELVO_MEMBER_ONE

// The member's name as the host spells it.
std::string_view MemberName(Member member);
// The id of a member name (exact spelling), or nothing when the host knows no such member.
std::optional<Member> MemberOf(std::string_view name);

}  // namespace belvo
