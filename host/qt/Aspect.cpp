/*
 * Translates a changed member into the set of aspects the view must show again. The table is
 * written as readable pairs and spread at compile time into an array indexed by member id, so a
 * lookup is one array read with no search. kCreated and kRemoved appear in no row, so a lookup
 * never yields them.
 */
#include "host/qt/Aspect.h"

#include <array>
#include <utility>

namespace belvo::aspect {
namespace {

using Row = std::pair<Member, unsigned>;

// Sorted by name.
constexpr auto kTable = std::to_array<Row>({
    {Member::AddItem, kItems},
    {Member::Alignment, kLook},
    {Member::BackColor, kColours},
    {Member::BackStyle, kLook},
    {Member::BorderColor, kLook},
    {Member::BorderStyle, kLook | kPlace},
    {Member::BorderWidth, kLook | kPlace},
    {Member::Cancel, kLook},
    {Member::Caption, kCaption},
    {Member::Clear, kItems},
    {Member::Container, kContainer},
    {Member::ControlBox, kLook},
    {Member::Default, kLook},
    {Member::Drag, kDrag},
    {Member::Enabled, kEnabled},
    {Member::FontBold, kFont},
    {Member::FontName, kFont},
    {Member::FontSize, kFontSize},
    {Member::ForeColor, kColours},
    {Member::Height, kPlace},
    {Member::Icon, kLook},
    {Member::LargeChange, kValue},
    {Member::Left, kPlace},
    {Member::ListIndex, kValue},
    {Member::Locked, kLook},
    {Member::MDIChild, kLook},
    {Member::Max, kValue},
    {Member::MaxButton, kLook},
    {Member::Min, kValue},
    {Member::MinButton, kLook},
    {Member::MousePointer, kCursor},
    {Member::Move, kPlace},
    {Member::MultiLine, kRebuild},
    {Member::Picture, kLook},
    {Member::RemoveItem, kItems},
    {Member::ScaleMode, kScale},
    {Member::ScrollBars, kLook},
    {Member::SetFocus, kFocus},
    {Member::Shape, kLook},
    {Member::SmallChange, kValue},
    {Member::Stretch, kLook},
    {Member::Tab, kValue},
    {Member::Tabs, kLook},
    {Member::Tag, kCaption},  // the accessible name of a control without a caption
    {Member::Text, kText},
    {Member::Top, kPlace},
    {Member::Value, kValue},
    {Member::Visible, kShown},
    {Member::Width, kPlace},
    {Member::WindowState, kPlace | kShown},
    {Member::X1, kPlace},
    {Member::X2, kPlace},
    {Member::Y1, kPlace},
    {Member::Y2, kPlace},
    {Member::ZOrder, kStacking},
});

// Every change the model makes is looked up here, so by the member's id.
constexpr auto kByMember = [] {
    // The braces zero the array, which is how a member without a row comes to have no aspects.
    std::array<unsigned, kMemberCount> byMember{};
    // A second row for the same member would replace the first, not add to it, so a member with
    // several aspects joins them in one row: WindowState gives kPlace | kShown, which is 1 | 2 =
    // 3.
    for (const auto& [member, aspects] : kTable)
        byMember[static_cast<std::size_t>(member)] = aspects;
    return byMember;
}();

}  // namespace

// The index is not checked, so the member's id must be below kMemberCount.
unsigned Of(Member member) { return kByMember[static_cast<std::size_t>(member)]; }

}  // namespace belvo::aspect
