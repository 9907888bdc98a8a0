#include "host/qt/Aspect.h"

#include <algorithm>
#include <array>
#include <utility>

namespace belvo::aspect {
namespace {

using Row = std::pair<std::string_view, unsigned>;

// Sorted by name: every change the model makes is looked up here, so it is a binary search.
constexpr auto kTable = std::to_array<Row>({
    {"AddItem", kItems},
    {"Alignment", kLook},
    {"BackColor", kColours},
    {"BackStyle", kLook},
    {"BorderColor", kLook},
    {"BorderStyle", kLook | kPlace},
    {"BorderWidth", kLook | kPlace},
    {"Cancel", kLook},
    {"Caption", kCaption},
    {"Clear", kItems},
    {"Container", kContainer},
    {"ControlBox", kLook},
    {"Default", kLook},
    {"Drag", kDrag},
    {"Enabled", kEnabled},
    {"FontBold", kFont},
    {"FontName", kFont},
    {"FontSize", kFontSize},
    {"ForeColor", kColours},
    {"Height", kPlace},
    {"Icon", kLook},
    {"LargeChange", kValue},
    {"Left", kPlace},
    {"ListIndex", kValue},
    {"Locked", kLook},
    {"MDIChild", kLook},
    {"Max", kValue},
    {"MaxButton", kLook},
    {"Min", kValue},
    {"MinButton", kLook},
    {"MousePointer", kCursor},
    {"Move", kPlace},
    {"MultiLine", kRebuild},
    {"Picture", kLook},
    {"RemoveItem", kItems},
    {"ScaleMode", kScale},
    {"ScrollBars", kLook},
    {"SetFocus", kFocus},
    {"Shape", kLook},
    {"SmallChange", kValue},
    {"Stretch", kLook},
    {"Tab", kValue},
    {"Tabs", kLook},
    {"Text", kText},
    {"Top", kPlace},
    {"Value", kValue},
    {"Visible", kShown},
    {"Width", kPlace},
    {"WindowState", kPlace | kShown},
    {"X1", kPlace},
    {"X2", kPlace},
    {"Y1", kPlace},
    {"Y2", kPlace},
    {"ZOrder", kStacking},
});

static_assert(std::is_sorted(kTable.begin(), kTable.end(),
                             [](const Row& a, const Row& b) { return a.first < b.first; }));

}  // namespace

unsigned Of(std::string_view property) {
    auto found =
        std::lower_bound(kTable.begin(), kTable.end(), property,
                         [](const Row& row, std::string_view name) { return row.first < name; });
    return found != kTable.end() && found->first == property ? found->second : 0;
}

}  // namespace belvo::aspect
