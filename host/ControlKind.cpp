/*
 * Describes each kind of control by one table row: its type name, the property groups it takes,
 * whether it holds controls, and its extra properties. The small queries read a row directly,
 * while SchemaOf turns all the rows into property schemas at its first call and afterwards hands
 * out references to them. The table and the schema list are both indexed by the enumeration's
 * value, so a new kind needs its enumerator and its row at the same place.
 */
#include "host/ControlKind.h"

#include <array>
#include <cassert>
#include <utility>
#include <vector>

#include "host/Metrics.h"

namespace belvo {
namespace {

// Groups of properties that several kinds share.
enum Group : unsigned {
    // Place is apart from size because Timer and CommonDialog have Left and Top but no Width or
    // Height.
    kPlace = 1U << 0,    // Left, Top
    kSize = 1U << 1,     // Width, Height
    kShown = 1U << 2,    // Visible
    kEnabled = 1U << 3,  // Enabled
    kFont = 1U << 4,     // FontSize, FontName, FontBold
    kCaption = 1U << 5,  // Caption
    kColors = 1U << 6,   // BackColor, ForeColor
    kMouse = 1U << 7,    // MousePointer, DragMode
};
// The masks combine by bit: this one is 1 + 2 + 4 + 128 = 135, kWindowed adds 8, 16 and 64 to make
// 223, and kWindowed | kCaption is 255, all eight groups.
constexpr unsigned kRectangle = kPlace | kSize | kShown | kMouse;
constexpr unsigned kWindowed = kRectangle | kEnabled | kFont | kColors;

using Entry = PropertySchema::Entry;

// Colours are the host's &H00BBGGRR& values.
constexpr double kWindowColour = 0x80000005;  // system colour: window background
constexpr double kTextColour = 0x80000008;    // system colour: window text

struct KindRow {
    ControlKind kind;
    const char* typeName;
    unsigned groups;
    bool container;
    // Properties outside the row's groups, with their starting values. The value's type counts as
    // well: CheckBox starts Value as the number 0.0, OptionButton as false.
    std::vector<Entry> extras;
};

// The size 16 must match the number of rows: with too few, the rest would be zero-initialized rows
// whose null typeName KindOfTypeName would then compare.
const std::array<KindRow, 16>& KindTable() {
    static const std::array<KindRow, 16> table{{
        {ControlKind::CheckBox,
         "CheckBox",
         kWindowed | kCaption,
         false,
         {{Member::Value, 0.0}, {Member::Alignment, 0.0}}},
        {ControlKind::OptionButton,
         "OptionButton",
         kWindowed | kCaption,
         false,
         {{Member::Value, false}, {Member::Alignment, 0.0}}},
        {ControlKind::TextBox,
         "TextBox",
         kWindowed,
         false,
         {{Member::Text, std::string()},
          {Member::MultiLine, false},
          {Member::ScrollBars, 0.0},
          {Member::Alignment, 0.0},
          {Member::Locked, false}}},
        {ControlKind::Label,
         "Label",
         kWindowed | kCaption,
         false,
         {{Member::Alignment, 0.0},
          {Member::BorderStyle, 0.0},
          {Member::WordWrap, false},
          {Member::AutoSize, false}}},
        {ControlKind::CommandButton,
         "CommandButton",
         kWindowed | kCaption,
         false,
         {{Member::Default, false}, {Member::Cancel, false}}},
        {ControlKind::ListBox, "ListBox", kWindowed, false, {{Member::MultiSelect, 0.0}}},
        {ControlKind::Image,
         "Image",
         kRectangle | kEnabled,
         false,
         {{Member::Picture, std::string()}, {Member::Stretch, false}, {Member::BorderStyle, 0.0}}},
        {ControlKind::Frame, "Frame", kWindowed | kCaption, true, {{Member::BorderStyle, 1.0}}},
        {ControlKind::PictureBox,
         "PictureBox",
         kWindowed,
         true,
         {{Member::BorderStyle, 1.0},
          {Member::Picture, std::string()},
          {Member::AutoRedraw, false}}},
        {ControlKind::Line,
         "Line",
         kShown,
         false,
         {{Member::X1, 0.0},
          {Member::Y1, 0.0},
          {Member::X2, 0.0},
          {Member::Y2, 0.0},
          {Member::BorderColor, kTextColour},
          {Member::BorderWidth, 1.0}}},
        {ControlKind::Shape,
         "Shape",
         kRectangle,
         false,
         {{Member::Shape, 0.0},
          {Member::BorderColor, kTextColour},
          {Member::BackColor, kWindowColour},
          {Member::BackStyle, 0.0}}},
        {ControlKind::Timer, "Timer", kPlace | kEnabled, false, {{Member::Interval, 0.0}}},
        {ControlKind::CommonDialog,
         "CommonDialog",
         kPlace,
         false,
         {{Member::HelpFile, std::string()}, {Member::HelpCommand, 0.0}}},
        {ControlKind::VScrollBar,
         "VScrollBar",
         kRectangle | kEnabled,
         false,
         {{Member::Min, 0.0},
          {Member::Max, 32767.0},
          {Member::Value, 0.0},
          {Member::SmallChange, 1.0},
          {Member::LargeChange, 1.0}}},
        {ControlKind::SSTab,
         "SSTab",
         kWindowed | kCaption,
         true,
         {{Member::Tab, 0.0}, {Member::Tabs, 3.0}}},
        {ControlKind::Other, "", kWindowed | kCaption, false, {}},
    }};
    return table;
}

// The table lists the kinds in the order of the enumeration, so a kind is its row's place.
const KindRow& RowOf(ControlKind kind) {
    const KindRow& row = KindTable()[static_cast<std::size_t>(kind)];
    // Where assertions are compiled out, a misplaced row would go unnoticed and give a kind
    // another kind's name and properties.
    assert(row.kind == kind);
    return row;
}

}  // namespace

std::string_view KindTypeName(ControlKind kind) { return RowOf(kind).typeName; }

// The match is exact, letter case included, so "checkbox" gives Other.
ControlKind KindOfTypeName(std::string_view typeName) {
    for (const KindRow& row : KindTable())
        if (row.kind != ControlKind::Other && typeName == row.typeName) return row.kind;
    return ControlKind::Other;
}

bool IsContainerKind(ControlKind kind) { return RowOf(kind).container; }

// The size group decides: a Timer has a place but no size and gives false, as does a Line, which
// has end points instead.
bool HasRectangle(ControlKind kind) { return (RowOf(kind).groups & kSize) != 0; }

const PropertySchema& SchemaOf(ControlKind kind) {
    static const std::vector<std::pair<unsigned, std::vector<Entry>>> groups{
        {kPlace, {{Member::Left, 0.0}, {Member::Top, 0.0}}},
        {kSize, {{Member::Width, 0.0}, {Member::Height, 0.0}}},
        {kShown, {{Member::Visible, true}}},
        {kEnabled, {{Member::Enabled, true}}},
        {kFont,
         {{Member::FontSize, 8.25},
          {Member::FontName, std::string("MS Sans Serif")},
          {Member::FontBold, false}}},
        {kCaption, {{Member::Caption, std::string()}}},
        {kColors,
         {{Member::BackColor, metrics::kButtonFaceColour}, {Member::ForeColor, kTextColour}}},
        {kMouse, {{Member::MousePointer, 0.0}, {Member::DragMode, 0.0}}},
    };
    // Lists the entries in the order Tag, shared groups, extras, window background. TextBox and
    // ListBox therefore list BackColor twice, first the button face and then the window colour,
    // and get the latter only if the schema lets the later entry count.
    auto build = [](const KindRow& row) {
        std::vector<Entry> entries{{Member::Tag, std::string()}};
        // A Timer's mask 1 + 8 = 9 picks Left, Top and Enabled; with Tag before and Interval after
        // them it ends with five entries.
        for (const auto& [group, members] : groups)
            if ((row.groups & group) != 0)
                entries.insert(entries.end(), members.begin(), members.end());
        entries.insert(entries.end(), row.extras.begin(), row.extras.end());
        // Only what the user types into or picks from has the window's background.
        if (row.kind == ControlKind::TextBox || row.kind == ControlKind::ListBox)
            entries.emplace_back(Member::BackColor, kWindowColour);
        // What a pass and the view read and write on every control, where the control has no
        // rule of its own (a check box's least height, a size or a font size below 0).
        std::vector<Member> reads{Member::Left,     Member::Top,     Member::Width,
                                  Member::Visible,  Member::Enabled, Member::FontSize,
                                  Member::FontBold, Member::X1,      Member::X2,
                                  Member::Y1,       Member::Y2};
        if (row.kind != ControlKind::CheckBox) reads.push_back(Member::Height);
        // Width, Height and FontSize may be read plainly but are missing here, since a write must
        // meet the rule for values below 0.
        static constexpr Member kWrites[] = {Member::Left, Member::Top, Member::Visible, Member::X1,
                                             Member::X2,   Member::Y1,  Member::Y2};
        PropertySchema schema(entries);
        // The same lists serve kinds that lack some of the members: a Line has no Left, a Timer no
        // X1. HasRectangle reads only the kind table, so calling it here does not re-enter the
        // initialization of schemas.
        schema.AllowPlain(reads, kWrites, HasRectangle(row.kind));
        return schema;
    };
    // Filled in table order, so the enumeration's value finds the schema below. The vector is
    // const from then on, which keeps the returned references valid.
    static const std::vector<PropertySchema> schemas = [&build] {
        std::vector<PropertySchema> built;
        for (const KindRow& row : KindTable()) built.push_back(build(row));
        return built;
    }();
    return schemas[static_cast<std::size_t>(kind)];
}

}  // namespace belvo
