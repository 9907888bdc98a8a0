/*
 * Describes the wizard's window as a table of rows, one per control, and builds a form from such a
 * table. WizardRows hands out one shared list, made at the first call: the window's own controls,
 * then the panels' frames, then what stands on the panels. BuildControls walks a list from top to
 * bottom, creates each control in its container and gives it its place, caption, tag and load-time
 * state. It finds a container by name among the controls already on the form, so a container's row
 * must come before the rows of its contents.
 */
#include "wizard/WizardLayout.h"

#include <string>

#include "host/Form.h"
#include "wizard/ControlName.h"

namespace belvo {
namespace {

using K = ControlKind;
using namespace wizardwindow;

// Colours here carry blue in the high byte, then green, then red, the reverse of the web's order.
// This one has three equal bytes, 192 each, and reads the same either way.
constexpr double kGrey = 0xC0C0C0;
// Blue 128, green 0, red 0. In web order the same digits would be a dark red, so a colour taken
// from a web palette needs its outer bytes swapped before it joins this list.
constexpr double kNavy = 0x800000;
// Blue 128 and green 128 with no red: the ground of Picture3, on which the nine position cells
// stand.
constexpr double kDarkCyan = 0x808000;
// The low byte is red, so this is full red; it colours the text of lblFinish on the finish panel.
constexpr double kRed = 0x0000FF;
// Blue 192, green 255, red 192: the ground of both lblFiles labels on panel 10.
constexpr double kPaleGreen = 0xC0FFC0;
// A middle grey, 128 in each byte, for the "?" of lblNotOnForm and for the second lblFiles label,
// whose file is needed only during design.
constexpr double kGreyText = 0x808080;

// The words of the layout, so that a row reads as its control is described.
const LoadProperty kDisabled{"Enabled", false};
// A load-time state only. The panels' frames, fraLine and both lblNotOnForm labels start with it,
// and BuildControls does not make them visible again, so whatever shows one must do so after the
// build.
const LoadProperty kHidden{"Visible", false};
// A check box holds a number, 1 for checked, and PlacementPanels::Checked compares with exactly
// that.
const LoadProperty kChecked{"Value", 1.0};
// An option button holds a Boolean, unlike the check box above, so the two entries are not
// interchangeable. Each option array in the table gives it to just one member, for example
// optResizeOption(1), which agrees with the default of NavigationAnswers::option.
const LoadProperty kSelected{"Value", true};
// Alignment 1 sets text against the right edge, 2 centres it, and 0, the default, is left. Right
// alignment makes a field's label end next to its box: Label3 ends at 855 + 1395 = 2250, 60 twips
// before the box at 2310.
const LoadProperty kRightAligned{"Alignment", 1.0};
const LoadProperty kCentred{"Alignment", 2.0};
const LoadProperty kInBlue{"ForeColor", kBlue};
// Labels have no border by default, so those that are to stand out as a box ask for one.
const LoadProperty kSingleBorder{"BorderStyle", 1.0};
// Picture boxes are the other way round: they have a border by default, so picScreen and
// picRestrictLbl have to switch it off.
const LoadProperty kNoBorder{"BorderStyle", 0.0};
const LoadProperty kWrapped{"WordWrap", true};
const LoadProperty kBold{"FontBold", true};
// Fits the picture to the control's rectangle. Without it an Image control takes the size of its
// picture, and a position cell would change size as soon as the small form's picture was dropped
// on it. imgNoImage goes without, as it stands at Left -1000, outside the visible part of
// Picture3.
const LoadProperty kStretched{"Stretch", true};
// A text box without this shows its text on a single line, so boxes for longer code need it. It
// goes together with the scroll bar below, which takes effect only in a multi-line box.
const LoadProperty kMultiLine{"MultiLine", true};
// The value 2 is the vertical bar alone. With no horizontal bar, a multi-line box wraps the lines
// that are too long for it.
const LoadProperty kVerticalScrollBar{"ScrollBars", 2.0};
// Code reads in columns: its indents line up only in a fixed-pitch font.
const LoadProperty kFixedPitch{"FontName", std::string("Courier New")};

// Text values are wrapped in std::string throughout the table: a bare const char* converts to bool
// by a standard conversion, and could end up as True instead of the text.
LoadProperty Picture(const char* name) { return {"Picture", std::string(name)}; }
LoadProperty BackColor(double colour) { return {"BackColor", colour}; }
LoadProperty ForeColor(double colour) { return {"ForeColor", colour}; }

// A panel's frame: all eleven share one place, have no caption and are hidden until shown.
ControlRow Panel(std::int16_t index, std::vector<LoadProperty> more = {}) {
    // The parameter is taken by value, so this grows the function's own copy. kHidden goes in
    // front of the extras: Panel(10, {BackColor(kGrey)}) gives Visible False, then BackColor, and
    // BuildControls applies them in that order.
    more.insert(more.begin(), kHidden);
    // The empty container name puts the frame straight on the form. Its right edge is 2205 + 4605
    // = 6810, where the status line (210 + 6600) and Cancel (5850 + 960) end too, and its bottom
    // is 120 + 2730 = 2850, just above the status line at 2865. A larger frame would run past
    // these edges, and a change here moves every panel at once.
    return {K::Frame, "fraWizard", index, "", 2205, 120, 4605, 2730, "", "", std::move(more)};
}

// A row reads: kind, name, array index, container, left, top, width, height, caption, tag,
// load-time state. Places are in twips from the container's corner, and index -1 means a control
// outside any array. An array may be spread over containers: chkRestrict has members 6 and 7 on
// the frame, 0 to 3 on picForm, 4 and 5 on picTextBox. Move rows with care, because their order
// also decides which control lies in front and the order of the Tab key.
std::vector<ControlRow> Rows() {
    // Drawn by imgScreen, whose rectangle (0 to 2160 across, 240 to 2850 down) encloses that of
    // picScreen (225 to 1935, 555 to 2145). The two have to be moved together, or the small
    // desktop slides off the monitor's picture.
    constexpr const char* kMonitor = "belvo/pictures/monitor.svg";
    constexpr const char* kDesktop = "belvo/pictures/desktop.svg";
    // One picture serves both forms on the desktop, stretched to 1080 by 765 for imgBigForm and to
    // 855 by 375 for imgForm. The constant of the same name in PlacementPanels.cpp is a control's
    // name, not a picture's.
    constexpr const char* kSmallForm = "belvo/pictures/form.svg";
    // Shared by the two cmdPreview buttons, on panels 8 and 9, so that the status line says the
    // same on either code panel.
    constexpr const char* kPreviewTag =
        "Show the opened form with this code working on it; resize it to see how it behaves";
    // Shared by the three controls of the strip under the picture, the two halves of the sentence
    // and the check box between them, so the status text does not change as the mouse crosses
    // them.
    constexpr const char* kCheckTag =
        "Check which distances are required to be fixed for current control";
    // The look of the panels' headings. lblFinish lists its own style instead, since it is red,
    // bold and 13.5 points high.
    const std::vector<LoadProperty> heading = {kCentred, kInBlue};
    // For the labels that show a switch's name, chkBVMemory on panel 5 and chkBVAutoFontSize on
    // panel 6. Their captions must equal kMemorySwitch and kAutoFontSwitch in PlacementPanels.cpp,
    // which the Copy buttons beside them put on the clipboard; otherwise the name shown and the
    // name pasted would differ.
    const std::vector<LoadProperty> nameBox = {kSingleBorder, kCentred, kBold};
    // For the boxes that hold several lines of code: txtGeneralDeclarations, txtProcedures(0) and
    // txtProcedures(1). Members 2 and 3 of txtProcedures take only the fixed pitch, as they stay
    // single-line boxes 285 twips high.
    const std::vector<LoadProperty> codeBox = {kMultiLine, kVerticalScrollBar, kFixedPitch};
    // One row per control, as the layout lists them; formatted by hand to read as a table.
    // clang-format off
    std::vector<ControlRow> rows = {
        // The window: the screen picture, the two switches of the class, the status line and
        // the buttons along the foot.
        {K::Image, "imgScreen", -1, "", 0, 240, 2160, 2610, nullptr, "",
         {kStretched, Picture(kMonitor)}},
        {K::PictureBox, "picScreen", -1, "", 225, 555, 1710, 1590, nullptr, "", {kNoBorder}},
        {K::CommandButton, "cmdReset", -1, "", 1395, 2160, 615, 210, "&Reset",
         "Return form to the picture of a screen", {kDisabled}},
        {K::CheckBox, "chkBVAutoFontSize", -1, "", 45, 15, 1305, 225, "Check1",
         "Change font sizes in proportion to wizard form size", {}},
        {K::CheckBox, "chkBVMemory", -1, "", 5760, 0, 915, 195, "Check1",
         "Remember wizard form size and position", {}},
        {K::CheckBox, "chkHelp", -1, "", 0, 2865, 225, 250, nullptr, "Toggle Status bar help",
         {kChecked}},
        {K::Label, "lblHelp", -1, "", 210, 2865, 6600, 255, nullptr, "Status bar help",
         {kSingleBorder}},
        {K::Frame, "fraLine", -1, "", 210, 2970, 6600, 30, "", "", {kHidden}},
        {K::CommandButton, "cmdHelp", -1, "", 45, 3150, 960, 345, "&Help", "", {}},
        {K::CommandButton, "cmdClear", -1, "", 1395, 3150, 960, 345, "Clear",
         "Clear all data entered into wizard and revert back to default settings", {}},
        {K::CommandButton, "cmdNewForm", -1, "", 2430, 3150, 960, 345, "New &Form",
         "Make another form resizable", {kDisabled}},
        {K::CommandButton, "cmdBack", -1, "", 3735, 3150, 960, 345, "< &Back",
         "Move to previous panel", {kDisabled}},
        {K::CommandButton, "cmdNext", -1, "", 4680, 3150, 960, 345, "&Next >", "Move to next panel",
         {{"Default", true}}},
        {K::CommandButton, "cmdCancel", -1, "", 5850, 3150, 960, 345, "Cancel",
         "Terminate using this wizard", {{"Cancel", true}}},
        {K::CommonDialog, "cdbHelp", -1, "", 0, 0, 0, 0, nullptr, "", {{
         "HelpFile", std::string(kHelpFile)}}},
    };
    // clang-format on
    for (std::int16_t panel = 0; panel < kPanelCount; ++panel)
        rows.push_back(panel == 10 ? Panel(panel, {BackColor(kGrey)}) : Panel(panel));

    // clang-format off
    const std::vector<ControlRow> panels = {
        // Panel 0: the form, whether it is new or an MDI child, and how its controls react.
        {K::Label, "lblWizardTitle", -1, "fraWizard(0)", 1350, 225, 1860, 240,
         "Make A Dynamic Form",
         "Wizard to generate code which will regulate behavior of controls on a resized form",
         heading},
        {K::Label, "Label1", -1, "fraWizard(0)", 1080, 510, 540, 255, "Fo&rm:", "",
         {kRightAligned}},
        {K::TextBox, "txtFormName", -1, "fraWizard(0)", 1680, 495, 1335, 285, nullptr,
         "Name of form to be made resizable", {}},
        {K::CheckBox, "chkNewForm", -1, "fraWizard(0)", 840, 870, 750, 255, "Ne&w",
         "Form to be made resizable does not have any code yet", {kChecked}},
        {K::CheckBox, "chkMDIChild", -1, "fraWizard(0)", 2280, 870, 1320, 255, "&MDI child",
         "Form to be made resizable is an MDI child form", {}},
        {K::Label, "lblResizablity", -1, "fraWizard(0)", 1350, 1245, 1860, 255,
         "Resizability of Controls",
         "Customize reaction of different controls' to a resized parent form", heading},
        {K::OptionButton, "optResizeOption", 0, "fraWizard(0)", 840, 1530, 2550, 255,
         "Only Resolution &Independence", "Only give the form resolution independance", {}},
        {K::OptionButton, "optResizeOption", 1, "fraWizard(0)", 840, 1830, 1065, 255, "&All Resize",
         "All controls on the form should resize in proportion to the form's size", {kSelected}},
        {K::OptionButton, "optResizeOption", 2, "fraWizard(0)", 840, 2115, 1065, 255, "All Fi&xed",
         "All controls on the form should retain there original sizes when form is resized", {}},
        {K::OptionButton, "optResizeOption", 3, "fraWizard(0)", 840, 2415, 1065, 255, "Customi&ze",
         "Set different controls to react differently to the form being resized", {}},
        // Beside the form's name, last in the tab order: typing a name needs no file.
        {K::CommandButton, "cmdOpenForm", -1, "fraWizard(0)", 3090, 495, 1095, 285,
         "&Open Form...", "Open the file of the form to be made resizable and fill in what it tells",
         {}},

        // Panel 1: the MDI parent and the child's size at design.
        {K::Label, "lblMDI", -1, "fraWizard(1)", 1845, 225, 915, 285, "MDI Form",
         "Information about the resizable MDI child form and it's MDI parent form", heading},
        {K::Label, "Label3", -1, "fraWizard(1)", 855, 675, 1395, 255, "&MDI Parent Form:", "",
         {kRightAligned}},
        {K::TextBox, "txtMDIParent", -1, "fraWizard(1)", 2310, 675, 1815, 285, nullptr,
         "Name of resizable form's MDI parent form", {}},
        {K::Label, "lblMDISize", -1, "fraWizard(1)", 1080, 1260, 2475, 255,
         "Original &Size of MDI Child Form",
         "Design-time dimensions of the MDI child form required to be made resizable", heading},
        {K::Label, "Label4", -1, "fraWizard(1)", 1575, 1695, 720, 255, "&Width:", "",
         {kRightAligned}},
        {K::TextBox, "txtWidth", -1, "fraWizard(1)", 2310, 1695, 765, 285, nullptr,
         "Design-time width of form to be made resizable", {}},
        {K::Label, "Label5", -1, "fraWizard(1)", 1575, 2205, 720, 255, "&Height:", "",
         {kRightAligned}},
        {K::TextBox, "txtHeight", -1, "fraWizard(1)", 2310, 2205, 765, 285, nullptr,
         "Design-time height of form to be made resizable", {}},

        // Panel 2: the restriction editor beside a picture of a restricted control on a form.
        {K::Label, "lblCustomize", -1, "fraWizard(2)", 300, 180, 1725, 195,
         "Customize Restrictions",
         "Customize the way different controls will react to a resized form", heading},
        {K::CheckBox, "chkRestrict", 7, "fraWizard(2)", 120, 390, 1020, 195, "&Enlarge",
         "Control will be as large as possible, all other controls on same container will "
         "accomodate", {}},
        {K::CheckBox, "chkRestrict", 6, "fraWizard(2)", 1170, 390, 1680, 195, "Already Res&tricted",
         "Retain original restrictions of control's resizability when adding these new "
         "restrictions", {}},
        {K::Label, "lblCustRestrict", 0, "fraWizard(2)", 2025, 150, 795, 255, "&Control:", "", {}},
        {K::TextBox, "txtRestricted", 0, "fraWizard(2)", 2835, 150, 1575, 285, nullptr,
         "Control to be restricted, for control array enter highest index and * at end, e.g. "
         "MyImages(5)* ", {}},
        {K::Label, "lblNotOnForm", 0, "fraWizard(2)", 4425, 150, 150, 285, "?",
         "Not a control of the opened form; the wizard takes the name as typed all the same",
         {kHidden, ForeColor(kGreyText)}},
        {K::CommandButton, "cmdAdd", 0, "fraWizard(2)", 3075, 525, 1095, 255, "&Add",
         "Add control to list of restricted controls", {kDisabled}},
        {K::ListBox, "lstRestricted", 0, "fraWizard(2)", 2835, 840, 1575, 1425, nullptr,
         "List of controls which will not completely resize in proportion to their containers", {}},
        {K::CommandButton, "cmdSave", 0, "fraWizard(2)", 2880, 2340, 735, 300, "&Save",
         "Save changed restrictions for the selected control", {kDisabled}},
        {K::CommandButton, "cmdRemove", 0, "fraWizard(2)", 3645, 2340, 735, 300, "&Remove",
         "Remove control from list of restricted controls", {kDisabled}},
        {K::PictureBox, "picForm", -1, "fraWizard(2)", 120, 630, 2655, 1695, nullptr, "",
         {BackColor(kGrey)}},
        {K::PictureBox, "picRestrictLbl", -1, "fraWizard(2)", 120, 2370, 2655, 285, nullptr, "",
         {kNoBorder}},
        // The picture: a small form with its caption bar, a text box on it, the marks of the
        // text box's distances to the form's edges and of its size, and a check box on each.
        {K::Label, "lblBVWiz", -1, "picForm", 0, 0, 2655, 180, "Belvo Wizard", "",
         {BackColor(kNavy), ForeColor(kWhite)}},
        {K::PictureBox, "picTextBox", -1, "picForm", 630, 585, 1455, 615, nullptr, "",
         {BackColor(kWhite)}},
        {K::VScrollBar, "VScroll1", -1, "picTextBox", 1140, 0, 255, 555, nullptr, "", {}},
        {K::Line, "Line1", -1, "picForm", 0, 972, 630, 972, nullptr, "", {}},
        {K::Line, "Line2", -1, "picForm", 1235, 180, 1235, 585, nullptr, "", {}},
        {K::Line, "Line3", -1, "picForm", 2085, 717, 2595, 717, nullptr, "", {}},
        {K::Line, "Line4", -1, "picForm", 1490, 1200, 1490, 1635, nullptr, "", {}},
        {K::Line, "Line5", -1, "picTextBox", 0, 277, 1140, 277, nullptr, "", {}},
        {K::Line, "Line6", -1, "picTextBox", 1002, 0, 1002, 555, nullptr, "", {}},
        {K::CheckBox, "chkRestrict", 0, "picForm", 240, 875, 210, 195, nullptr,
         "Control will be a fixed distance from the left side of the resizable form", {}},
        {K::CheckBox, "chkRestrict", 1, "picForm", 1130, 300, 210, 195, nullptr,
         "Control will be a fixed distance from the top of the resizable form", {}},
        {K::CheckBox, "chkRestrict", 2, "picForm", 2280, 620, 210, 195, nullptr,
         "Control will be a fixed distance from the right side of the resizable form", {}},
        {K::CheckBox, "chkRestrict", 3, "picForm", 1385, 1320, 210, 195, nullptr,
         "Control will be a fixed distance from the bottom of the resizable form", {}},
        {K::CheckBox, "chkRestrict", 4, "picTextBox", 315, 180, 210, 195, nullptr,
         "Control will retain a fixed width", {}},
        {K::CheckBox, "chkRestrict", 5, "picTextBox", 905, 315, 210, 195, nullptr,
         "Control will retain a fixed height", {}},
        {K::OptionButton, "optCtrCon", 0, "picForm", 60, 1230, 1035, 195, "C&ontrol",
         "Restrict the resizability of a control", {kSelected}},
        {K::OptionButton, "optCtrCon", 1, "picForm", 60, 1425, 1035, 195, "Con&tainer",
         "Restrict the resizability of all the controls on a container", {}},
        {K::CommandButton, "cmdSmallBack", -1, "picForm", 1800, 1410, 375, 195, "Back", "", {}},
        {K::CommandButton, "cmdSmallNext", -1, "picForm", 2190, 1410, 375, 195, "Next", "", {}},
        // The strip below it: "Check ( [x] ) distances to be fixed".
        {K::Label, "lblRestrictInstr", 0, "picRestrictLbl", 60, 45, 555, 195, "Check (", kCheckTag,
         {kRightAligned}},
        {K::CheckBox, "chkExample", -1, "picRestrictLbl", 630, 45, 210, 195, nullptr, kCheckTag,
         {kChecked}},
        {K::Label, "lblRestrictInstr", 1, "picRestrictLbl", 855, 45, 1695, 195,
         ") distances to be fixed", kCheckTag, {}},

        // Panel 3: the nine cells of the screen onto which the small form is dropped.
        {K::Label, "lblPosition", -1, "fraWizard(3)", 1395, 360, 1815, 285,
         "Form's Default Position", "Set position of form when it is loaded for the first time",
         heading},
        {K::PictureBox, "Picture3", -1, "fraWizard(3)", 105, 800, 2460, 1860, nullptr, "",
         {BackColor(kDarkCyan)}},
        {K::Image, "imgPosition", 0, "Picture3", 0, 0, 800, 600, nullptr,
         "Show form in the top left corner of screen", {kStretched}},
        {K::Image, "imgPosition", 1, "Picture3", 800, 0, 800, 600, nullptr,
         "Show form at the top of the screen in the middle ", {kStretched}},
        {K::Image, "imgPosition", 2, "Picture3", 1600, 0, 800, 600, nullptr,
         "Show form in the top right corner of screen", {kStretched}},
        {K::Image, "imgPosition", 3, "Picture3", 0, 600, 800, 600, nullptr,
         "Show form on the left-hand side of the screen in the middle ", {kStretched}},
        {K::Image, "imgPosition", 4, "Picture3", 800, 600, 800, 600, nullptr,
         "Show form in the center of the screen", {kStretched}},
        {K::Image, "imgPosition", 5, "Picture3", 1600, 600, 800, 600, nullptr,
         "Show form on the right-hand side of the screen in the middle ", {kStretched}},
        {K::Image, "imgPosition", 6, "Picture3", 0, 1185, 795, 645, nullptr,
         "Show form in the bottom left corner of screen", {kStretched}},
        {K::Image, "imgPosition", 7, "Picture3", 795, 1185, 795, 645, nullptr,
         "Show form at the bottom of the screen in the middle ", {kStretched}},
        {K::Image, "imgPosition", 8, "Picture3", 1605, 1185, 795, 645, nullptr,
         "Show form in the bottom right corner of screen", {kStretched}},
        {K::Line, "Line7", -1, "Picture3", 0, 600, 2400, 600, nullptr, "", {}},
        {K::Line, "Line8", -1, "Picture3", 0, 1185, 2400, 1185, nullptr, "", {}},
        {K::Line, "Line9", -1, "Picture3", 795, 0, 795, 1800, nullptr, "", {}},
        {K::Line, "Line10", -1, "Picture3", 1590, 0, 1590, 1800, nullptr, "", {}},
        {K::Image, "imgNoImage", -1, "Picture3", -1000, 120, 255, 255, nullptr, "", {}},
        {K::Label, "lblPositionInstructions", -1, "fraWizard(3)", 2700, 1125, 1800, 1005,
         "Drag the small form from the picture and drop it on one of the suggested positions.", "",
         {kSingleBorder}},
        // The screen picture's contents, back to front: a desktop, a large form on it, and the
        // small form that is dragged.
        {K::Image, "imgDeskTop", -1, "picScreen", 0, 0, 1680, 1605, nullptr, "",
         {kStretched, Picture(kDesktop)}},
        {K::Image, "imgBigForm", -1, "picScreen", 570, 690, 1080, 765, nullptr, "",
         {kStretched, Picture(kSmallForm)}},
        {K::Image, "imgForm", -1, "picScreen", 480, 600, 855, 375, nullptr,
         "Drag this form to one of the 9 possible form load positions",
         {kStretched, Picture(kSmallForm), {"DragMode", 1.0}}},

        // Panel 4: the form's size when first loaded.
        {K::Label, "lblSize", -1, "fraWizard(4)", 1875, 270, 840, 255, "Form Size",
         "Set size of form when it is loaded for the first time", heading},
        {K::OptionButton, "optSize", 0, "fraWizard(4)", 420, 630, 1170, 255, "&Original",
         "Form will be displayed at it's design-time size (in twips)", {kSelected}},
        {K::OptionButton, "optSize", 1, "fraWizard(4)", 420, 1110, 1065, 255, "C&ustom",
         "Form will be displayed at a new chosen size", {}},
        {K::TextBox, "txtFormWidth", -1, "fraWizard(4)", 1680, 1110, 540, 285, nullptr,
         "Ratio width of form in proportion to screen size", {kDisabled}},
        {K::Label, "lblFormSize", -1, "fraWizard(4)", 2205, 1110, 225, 255, "x", "", {kCentred}},
        {K::TextBox, "txtFormHeight", -1, "fraWizard(4)", 2415, 1110, 540, 285, nullptr,
         "Ratio height of form in proportion to screen size", {kDisabled}},
        {K::CommandButton, "cmdSizeSet", -1, "fraWizard(4)", 3045, 1060, 750, 390, "&Set",
         "Set the size of the resizable form to the current proportional values in the boxes",
         {kDisabled}},
        {K::Label, "lblFormSizeInst", -1, "fraWizard(4)", 120, 1530, 4320, 1050, "", "",
         {kSingleBorder}},

        // Panel 5: the form's memory.
        {K::Label, "lblRemember", -1, "fraWizard(5)", 945, 300, 2745, 255,
         "Remember Form Position and Size",
         "Allow form to be loaded at the same position and size as it was when it was last "
         "closed", heading},
        {K::CheckBox, "chkRemember", -1, "fraWizard(5)", 360, 735, 1140, 240, "&Remember",
         "Enable form to be opened at the same position and size as it was when it was closed", {}},
        {K::CheckBox, "chkUserRemember", -1, "fraWizard(5)", 630, 1155, 1410, 240, "Toggle &Memory",
         "Add a discreet check box to form, user can then switch form memory on and off",
         {kDisabled}},
        {K::Label, "lblMemory", -1, "fraWizard(5)", 285, 1680, 2385, 855, "", "", {kSingleBorder}},
        {K::Label, "lblChkMemName", -1, "fraWizard(5)", 2940, 1785, 1410, 285, "chkBVMemory", "",
         nameBox},
        {K::CommandButton, "cmdRemCopy", -1, "fraWizard(5)", 3225, 2190, 900, 285, "&Copy",
         "Copy name of toggle-memory check box to clipboard", {kDisabled}},

        // Panel 6: how the form's fonts react.
        {K::Label, "lblFonts", -1, "fraWizard(6)", 1815, 300, 990, 225, "Font Sizes",
         "Regulate reaction of font sizes for resized controls", heading},
        {K::OptionButton, "optFontSize", 0, "fraWizard(6)", 300, 630, 885, 240, "&Resize",
         "By default font sizes of controls will change in proportion to form size "
         "(auto-font-size)", {kSelected}},
        {K::OptionButton, "optFontSize", 1, "fraWizard(6)", 300, 945, 720, 240, "Fi&xed",
         "By default font sizes of all the controls will remain fixed at what they were at "
         "design time", {}},
        {K::CheckBox, "chkCustomFont", -1, "fraWizard(6)", 510, 1260, 1080, 240, "Customi&ze",
         "Customize controls so that their font sizes can react to a resized form in different "
         "ways ", {}},
        {K::CheckBox, "chkAutoResize", -1, "fraWizard(6)", 2205, 1260, 1860, 240,
         "Toggle &Auto-font-size ",
         "Add a discreet check box to form, user can then switch auto-font-size on and off", {}},
        {K::Label, "lblAutoFontInst", -1, "fraWizard(6)", 180, 1680, 2385, 855, "", "",
         {kSingleBorder}},
        {K::Label, "Label23", -1, "fraWizard(6)", 2700, 1785, 1800, 255, "chkBVAutoFontSize", "",
         nameBox},
        {K::CommandButton, "cmdCopyChkFont", -1, "fraWizard(6)", 3135, 2205, 960, 300, "&Copy",
         "Copy name of auto-font-size on/off check box to clipboard", {kDisabled}},

        // Panel 7: the font-limit editor.
        {K::Label, "lblMaxFont", -1, "fraWizard(7)", 405, 225, 1545, 285, "Maximum Font Size",
         "Customize reaction of resized controls' font sizes to a resized parent form", heading},
        {K::OptionButton, "optCtrFontSize", 0, "fraWizard(7)", 570, 630, 795, 345, "Fi&xed",
         "Control's font size will remain fixed", {kSelected}},
        {K::OptionButton, "optCtrFontSize", 1, "fraWizard(7)", 570, 1110, 1020, 345, "&Max.Size:",
         "Auto-font-size until controls' font size reaches the size set in adjacent box", {}},
        {K::TextBox, "txtCtrFontSize", -1, "fraWizard(7)", 1575, 1155, 645, 285, nullptr,
         "Maximum font size for this control, if left blank this control will have no maximum",
         {kDisabled}},
        {K::Label, "Label20", -1, "fraWizard(7)", 225, 1785, 2415, 900,
         "For each control added to the list set the way their font sizes' should change when "
         "the form resizes.", "", {}},
        {K::Label, "lblCustRestrict", 1, "fraWizard(7)", 2160, 210, 690, 255, "&Control:", "", {}},
        {K::TextBox, "txtRestricted", 1, "fraWizard(7)", 2880, 170, 1575, 285, nullptr,
         "Control to have it's maximum font size set, for control array enter highest index and "
         "* at end, e.g. MyTexts(5)* ", {}},
        {K::Label, "lblNotOnForm", 1, "fraWizard(7)", 4470, 170, 120, 285, "?",
         "Not a control of the opened form; the wizard takes the name as typed all the same",
         {kHidden, ForeColor(kGreyText)}},
        {K::CommandButton, "cmdAdd", 1, "fraWizard(7)", 3120, 540, 1095, 255, "&Add",
         "Add control to have it's maximum font size limited to list", {kDisabled}},
        {K::ListBox, "lstRestricted", 1, "fraWizard(7)", 2880, 870, 1575, 1425, nullptr,
         "List of controls which have their maximum font sizes limited", {}},
        {K::CommandButton, "cmdSave", 1, "fraWizard(7)", 2925, 2385, 690, 255, "&Save",
         "Save changed maximum font size for the selected control", {kDisabled}},
        {K::CommandButton, "cmdRemove", 1, "fraWizard(7)", 3690, 2385, 735, 255, "&Remove",
         "Remove control from list", {kDisabled}},

        // Panel 8: the code for a new form.
        {K::Label, "lblGeneral", -1, "fraWizard(8)", 1530, 225, 1560, 240, "Code For New Form",
         "Code to be added to a form which does not have any code yet", heading},
        {K::TextBox, "txtGeneralDeclarations", -1, "fraWizard(8)", 60, 525, 4455, 1545, nullptr,
         "Code to be added to General declarations section of form required to be resizable",
         codeBox},
        {K::CommandButton, "cmdPreview", 0, "fraWizard(8)", 3645, 165, 855, 300, "Pre&view",
         kPreviewTag, {kDisabled}},
        {K::Label, "Label14", -1, "fraWizard(8)", 50, 2160, 3555, 495,
         "Paste this code into General declarations on the form which you would like to be "
         "resizable.", "", {kSingleBorder, kWrapped}},
        {K::CommandButton, "cmdCopyAll", -1, "fraWizard(8)", 3645, 2205, 855, 345, "&Copy",
         "Copy General Declarations code to the clipboard", {}},

        // Panel 9: the code for a form that has code, procedure by procedure.
        {K::Label, "lblCode", -1, "fraWizard(9)", 1530, 180, 1515, 195, "Code For Old Form",
         "Code to be added to a form which has already been coded", heading},
        {K::CommandButton, "cmdPreview", 1, "fraWizard(9)", 3690, 90, 855, 285, "Pre&view",
         kPreviewTag, {kDisabled}},
        {K::Label, "lblProcedure", 0, "fraWizard(9)", 75, 495, 975, 195, "Dec&larations", "",
         {kCentred}},
        {K::TextBox, "txtProcedures", 0, "fraWizard(9)", 1110, 405, 3435, 690, nullptr,
         "Code to be placed in the General declarations section of form to be made dynamic",
         codeBox},
        {K::CommandButton, "cmdCopy", 0, "fraWizard(9)", 75, 720, 960, 255, "&Copy",
         "Copy General declarations code to the clipboard", {}},
        {K::Label, "lblProcedure", 1, "fraWizard(9)", 75, 1140, 975, 195, "Form_Loa&d", "",
         {kCentred}},
        {K::TextBox, "txtProcedures", 1, "fraWizard(9)", 1110, 1125, 3435, 690, nullptr,
         "Code to be placed in the Form_Load event of form to be made dynamic", codeBox},
        {K::CommandButton, "cmdCopy", 1, "fraWizard(9)", 75, 1350, 960, 255, "C&opy",
         "Copy Form_Load code to the clipboard", {}},
        {K::Label, "lblProcedure", 2, "fraWizard(9)", 30, 1725, 1020, 195, "Form_Re&size", "",
         {kCentred}},
        {K::TextBox, "txtProcedures", 2, "fraWizard(9)", 1110, 1845, 3435, 285, nullptr,
         "Code to be placed in the Form_Resize event of form to be made dynamic", {kFixedPitch}},
        {K::CommandButton, "cmdCopy", 2, "fraWizard(9)", 75, 1935, 960, 255, "Co&py",
         "Copy Form_Resize code to the clipboard", {}},
        {K::Label, "lblProcedure", 3, "fraWizard(9)", 30, 2205, 1065, 195, "Form_&Unload", "",
         {kCentred}},
        {K::TextBox, "txtProcedures", 3, "fraWizard(9)", 1110, 2280, 3435, 285, nullptr,
         "Code to be placed in the Form_Unload event of form to be made dynamic", {kFixedPitch}},
        {K::CommandButton, "cmdCopy", 3, "fraWizard(9)", 75, 2415, 960, 255, "Cop&y",
         "Copy Form_Unload code to the clipboard", {}},

        // Panel 10: the finish, the files to add and the reminders.
        {K::Label, "lblFinish", -1, "fraWizard(10)", 990, 120, 2670, 1440,
         "Congratulations! You have finished making your form dynamic!", "",
         {ForeColor(kRed), kCentred, kWrapped, {"FontName", std::string( "MS Sans Serif")}, {
         "FontSize", 13.5}, kBold}},
        {K::Label, "Label8", -1, "fraWizard(10)", 60, 1215, 1455, 1455,
         "Don't forget to copy the following 3 files to your project folder and to add them to "
         "your project using 'Add File' in the 'File' menu:", "", {kSingleBorder, kWrapped}},
        {K::Label, "lblFiles", 0, "fraWizard(10)", 1575, 1710, 1410, 555,
         "CBelvo.cls\r\nMBelvo.bas",
         "The CBelvo class and modBelvo module can make any form dynamic",
         {BackColor(kPaleGreen), kSingleBorder, kCentred, {"FontSize", 8.25}, kBold}},
        {K::Label, "lblFiles", 1, "fraWizard(10)", 1575, 2340, 1410, 285, "modBVLtd.bas",
         "The modBVLimit is only needed during project design as an error handling debugging "
         "aid", {BackColor(kPaleGreen), ForeColor(kGreyText), kSingleBorder, kCentred, {
         "FontSize", 8.25}, kBold}},
        {K::Label, "lblBorderStyle", -1, "fraWizard(10)", 3060, 1215, 1455, 1455, "", "",
         {kSingleBorder, kWrapped}},
        {K::Timer, "tmrFinished", -1, "fraWizard(10)", 0, 0, 0, 0, nullptr, "", {{
         "Interval", 1000.0}, {"Enabled", false}}},
    };
    // clang-format on
    rows.insert(rows.end(), panels.begin(), panels.end());
    // The frames were pushed before the panels' contents were appended, so a "fraWizard(3)"
    // already exists when a row asks for it. Inside the contents the same rule holds by position:
    // picForm precedes picTextBox, and picTextBox precedes VScroll1. imgDeskTop, imgBigForm and
    // imgForm are listed with panel 3 but stand in picScreen, so hiding that panel's frame does
    // not hide them.
    return rows;
}

}  // namespace

// The list is built at first use and lives until the program ends, so the reference can be kept.
// Rows reads constants of this file such as kHidden and kFixedPitch, which may be initialised only
// at start-up; a call from a static initialiser in another source file could run before they are.
const std::vector<ControlRow>& WizardRows() {
    // A function-local static is initialised once even when threads arrive together, and later
    // calls skip Rows altogether.
    static const std::vector<ControlRow> rows = Rows();
    return rows;
}

// Stops at the first row that cannot be carried out and returns false: an unknown container, a
// control the form does not add, or a state property that is refused. Controls added by earlier
// rows are not taken back, so after false the form is only partly built, and a second call would
// begin again at the first row.
bool BuildControls(Form& form, const std::vector<ControlRow>& rows) {
    for (const ControlRow& row : rows) {
        Object* container = nullptr;
        // An empty container name means the form itself, and container then stays null for
        // AddControl. The name must not be a null pointer, since its first character is read here.
        if (*row.container != '\0') {
            // Full names reach plain controls such as "picForm" and array members such as
            // "fraWizard(3)" alike.
            container = ControlByFullName(form, row.container);
            // Falling back to the form would misplace the control, because its coordinates count
            // from the container's corner: cmdAdd(0), at 3075, 525 in a frame at 2205, 120, would
            // land 2205 too far left and 120 too high.
            if (container == nullptr) return false;
        }
        // Index 0 is a real array member, as in optSize(0), so the test accepts 0 and above. A
        // negative index leaves this empty and the control stands alone, as cmdHelp does with -1.
        std::optional<std::int16_t> index;
        if (row.index >= 0) index = row.index;
        Control* control = form.AddControl({row.kind, row.name, index, container, {}});
        if (control == nullptr) return false;
        // For a line the four numbers are its end points, not a corner and a size. Line3, with
        // 2085, 717, 2595, 717, runs level from 2085, the right edge of picTextBox (630 + 1455),
        // to 2595. Read as left and width it would reach 4680, far outside picForm, which is 2655
        // wide.
        if (row.kind == ControlKind::Line) {
            const char* ends[] = {"X1", "Y1", "X2", "Y2"};
            // Has to keep the order of the names above: left and top hold the first point, width
            // and height the second.
            const double at[] = {row.left, row.top, row.width, row.height};
            for (int i = 0; i < 4; ++i) (void)control->Set(ends[i], at[i]);
        } else if (HasRectangle(row.kind)) {
            (void)control->Call("Move", {row.left, row.top, row.width, row.height});
        }
        // Null and empty differ: a null caption, as for text boxes and images, leaves the property
        // alone, while an empty one, as for fraWizard, sets it to no text. The results of setting
        // caption and tag are dropped, so a refusal there does not stop the build. The tag has no
        // null test and must point to a string.
        if (row.caption != nullptr) (void)control->Set("Caption", std::string(row.caption));
        (void)control->Set("Tag", std::string(row.tag));
        // Applied last and in the row's order, so an entry here overrides what the steps above
        // have set, and a later entry overrides an earlier one for the same property. Here a
        // refusal counts: a misspelt or unsupported property shows up as a failed build rather
        // than as a control with the wrong look.
        for (const LoadProperty& property : row.state)
            if (!control->Set(property.name, property.value).ok()) return false;
    }
    // Reached when each row has found its container, produced a control and had its state
    // accepted; an empty list ends here too.
    return true;
}

}  // namespace belvo
