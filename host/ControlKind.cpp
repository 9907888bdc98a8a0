#include "host/ControlKind.h"

#include <array>
#include <utility>
#include <vector>

namespace belvo {
namespace {

// Groups of properties that several kinds share.
enum Group : unsigned {
    kPlace = 1U << 0,    // Left, Top
    kSize = 1U << 1,     // Width, Height
    kShown = 1U << 2,    // Visible
    kEnabled = 1U << 3,  // Enabled
    kFont = 1U << 4,     // FontSize, FontName, FontBold
    kCaption = 1U << 5,  // Caption
    kColors = 1U << 6,   // BackColor, ForeColor
    kMouse = 1U << 7,    // MousePointer, DragMode
};
constexpr unsigned kRectangle = kPlace | kSize | kShown | kMouse;
constexpr unsigned kWindowed = kRectangle | kEnabled | kFont | kColors;

using Entry = std::pair<const char*, Value>;

// Colours are the host's &H00BBGGRR& values.
constexpr double kWindowColour = 0x80000005;  // system colour: window background
constexpr double kButtonColour = 0x8000000F;  // system colour: button face
constexpr double kTextColour = 0x80000008;    // system colour: window text

struct KindRow {
    ControlKind kind;
    const char* typeName;
    unsigned groups;
    bool container;
    std::vector<Entry> extras;
};

const std::array<KindRow, 16>& KindTable() {
    static const std::array<KindRow, 16> table{{
        {ControlKind::CheckBox,
         "CheckBox",
         kWindowed | kCaption,
         false,
         {{"Value", 0.0}, {"Alignment", 0.0}}},
        {ControlKind::OptionButton,
         "OptionButton",
         kWindowed | kCaption,
         false,
         {{"Value", false}, {"Alignment", 0.0}}},
        {ControlKind::TextBox,
         "TextBox",
         kWindowed,
         false,
         {{"Text", std::string()},
          {"MultiLine", false},
          {"ScrollBars", 0.0},
          {"Alignment", 0.0},
          {"Locked", false}}},
        {ControlKind::Label,
         "Label",
         kWindowed | kCaption,
         false,
         {{"Alignment", 0.0}, {"BorderStyle", 0.0}, {"WordWrap", false}, {"AutoSize", false}}},
        {ControlKind::CommandButton,
         "CommandButton",
         kWindowed | kCaption,
         false,
         {{"Default", false}, {"Cancel", false}}},
        {ControlKind::ListBox, "ListBox", kWindowed, false, {{"MultiSelect", 0.0}}},
        {ControlKind::Image,
         "Image",
         kRectangle | kEnabled,
         false,
         {{"Picture", std::string()}, {"Stretch", false}, {"BorderStyle", 0.0}}},
        {ControlKind::Frame, "Frame", kWindowed | kCaption, true, {{"BorderStyle", 1.0}}},
        {ControlKind::PictureBox,
         "PictureBox",
         kWindowed,
         true,
         {{"BorderStyle", 1.0}, {"Picture", std::string()}, {"AutoRedraw", false}}},
        {ControlKind::Line,
         "Line",
         kShown,
         false,
         {{"X1", 0.0},
          {"Y1", 0.0},
          {"X2", 0.0},
          {"Y2", 0.0},
          {"BorderColor", kTextColour},
          {"BorderWidth", 1.0}}},
        {ControlKind::Shape,
         "Shape",
         kRectangle,
         false,
         {{"Shape", 0.0},
          {"BorderColor", kTextColour},
          {"BackColor", kWindowColour},
          {"BackStyle", 0.0}}},
        {ControlKind::Timer, "Timer", kPlace | kEnabled, false, {{"Interval", 0.0}}},
        {ControlKind::CommonDialog,
         "CommonDialog",
         kPlace,
         false,
         {{"HelpFile", std::string()}, {"HelpCommand", 0.0}}},
        {ControlKind::VScrollBar,
         "VScrollBar",
         kRectangle | kEnabled,
         false,
         {{"Min", 0.0},
          {"Max", 32767.0},
          {"Value", 0.0},
          {"SmallChange", 1.0},
          {"LargeChange", 1.0}}},
        {ControlKind::SSTab, "SSTab", kWindowed | kCaption, true, {{"Tab", 0.0}, {"Tabs", 3.0}}},
        {ControlKind::Other, "", kWindowed | kCaption, false, {}},
    }};
    return table;
}

const KindRow& RowOf(ControlKind kind) {
    for (const KindRow& row : KindTable())
        if (row.kind == kind) return row;
    return KindTable().back();
}

}  // namespace

std::string_view KindTypeName(ControlKind kind) { return RowOf(kind).typeName; }

ControlKind KindOfTypeName(std::string_view typeName) {
    for (const KindRow& row : KindTable())
        if (row.kind != ControlKind::Other && typeName == row.typeName) return row.kind;
    return ControlKind::Other;
}

bool IsContainerKind(ControlKind kind) { return RowOf(kind).container; }

bool HasRectangle(ControlKind kind) { return (RowOf(kind).groups & kSize) != 0; }

std::map<std::string, Value, std::less<>> InitialProperties(ControlKind kind) {
    const KindRow& row = RowOf(kind);
    std::map<std::string, Value, std::less<>> properties{{"Name", std::string()},
                                                         {"Tag", std::string()}};
    static const std::vector<std::pair<unsigned, std::vector<Entry>>> groups{
        {kPlace, {{"Left", 0.0}, {"Top", 0.0}}},
        {kSize, {{"Width", 0.0}, {"Height", 0.0}}},
        {kShown, {{"Visible", true}}},
        {kEnabled, {{"Enabled", true}}},
        {kFont,
         {{"FontSize", 8.25}, {"FontName", std::string("MS Sans Serif")}, {"FontBold", false}}},
        {kCaption, {{"Caption", std::string()}}},
        {kColors, {{"BackColor", kButtonColour}, {"ForeColor", kTextColour}}},
        {kMouse, {{"MousePointer", 0.0}, {"DragMode", 0.0}}},
    };
    for (const auto& [group, entries] : groups)
        if ((row.groups & group) != 0)
            for (const auto& [name, value] : entries) properties.insert_or_assign(name, value);
    for (const auto& [name, value] : row.extras) properties.insert_or_assign(name, value);
    // Only what the user types into or picks from has the window's background.
    if (kind == ControlKind::TextBox || kind == ControlKind::ListBox)
        properties["BackColor"] = kWindowColour;
    return properties;
}

}  // namespace belvo
