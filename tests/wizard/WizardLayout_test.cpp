// The wizard window as built, held against its layout: every control's container, place,
// caption, tag and state before the window loads.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/Form.h"
#include "tests/wizard/WizardFixture.h"
#include "wizard/ControlName.h"
#include "wizard/WizardLayout.h"

namespace belvo::testing {
namespace {

// Checks what building the window leaves behind: no test here calls Load, so the wizard is read
// just as its construction left it. The expectations are mostly tables keyed by full control name;
// a test walks its table, looks each control up and compares it property by property, with a trace
// that names the row at fault. Panels and grid lines have tests of their own, because the panels
// all share one place and the lines are given by their end points. One test builds the rows a
// second time on a bare form, and the last checks the order in which the controls come.
constexpr double kNotGiven = -1;

// One control as the layout gives it. Places are in twips from the corner of the container, not of
// the window: chkRestrict(4) at 315 lies in picTextBox at 630, in picForm at 120, in a panel at
// 2205, so borders aside it stands 3270 from the window's left edge.
struct Expected {
    // The full name, with the index in brackets for a member of a control array, since the lookup
    // takes no separate index.
    const char* name;
    const char* container;            // "": the window
    double left, top, width, height;  // kNotGiven where the layout leaves it open
    // Null and empty differ: a null caption is skipped, while an empty one must be found empty, as
    // for lblHelp before the window loads.
    const char* caption;              // nullptr: not given
    // Compared in every row with no way to leave it out, so a control without a tag needs an empty
    // string here and not nullptr.
    const char* tag;
};

// The table is built at the first call and lives until the program ends, so the returned reference
// stays good and later calls cost nothing.
const std::vector<Expected>& Layout() {
    // The test walks these rows and not the window's controls, so a control added to the window is
    // checked only once it has a row here. The order of the rows is free, as each one is looked up
    // by name. The panels appear only as containers, and Line7 to Line10 not at all. A kNotGiven
    // place or a null caption marks what the row leaves unchecked, such as all four numbers of the
    // timer tmrFinished.
    static const std::vector<Expected> rows = {
        {"imgScreen", "", 0, 240, 2160, 2610, nullptr, ""},
        {"picScreen", "", 225, 555, 1710, 1590, nullptr, ""},
        {"cmdReset", "", 1395, 2160, 615, 210, "&Reset", "Return form to the picture of a screen"},
        {"chkBVAutoFontSize", "", 45, 15, 1305, 225, "Check1",
         "Change font sizes in proportion to wizard form size"},
        {"chkBVMemory", "", 5760, 0, 915, 195, "Check1", "Remember wizard form size and position"},
        {"chkHelp", "", 0, 2865, 225, 250, "", "Toggle Status bar help"},
        {"lblHelp", "", 210, 2865, 6600, 255, "", "Status bar help"},
        {"fraLine", "", 210, 2970, 6600, 30, "", ""},
        {"cmdHelp", "", 45, 3150, 960, 345, "&Help", ""},
        {"cmdClear", "", 1395, 3150, 960, 345, "Clear",
         "Clear all data entered into wizard and revert back to default settings"},
        {"cmdNewForm", "", 2430, 3150, 960, 345, "New &Form", "Make another form resizable"},
        {"cmdBack", "", 3735, 3150, 960, 345, "< &Back", "Move to previous panel"},
        {"cmdNext", "", 4680, 3150, 960, 345, "&Next >", "Move to next panel"},
        {"cmdCancel", "", 5850, 3150, 960, 345, "Cancel", "Terminate using this wizard"},
        {"cdbHelp", "", kNotGiven, kNotGiven, kNotGiven, kNotGiven, nullptr, ""},
        {"lblWizardTitle", "fraWizard(0)", 1350, 225, 1860, 240, "Make A Dynamic Form",
         "Wizard to generate code which will regulate behavior of controls on a resized form"},
        {"Label1", "fraWizard(0)", 1080, 510, 540, 255, "Fo&rm:", ""},
        {"txtFormName", "fraWizard(0)", 1680, 495, 1335, 285, nullptr,
         "Name of form to be made resizable"},
        {"chkNewForm", "fraWizard(0)", 840, 870, 750, 255, "Ne&w",
         "Form to be made resizable does not have any code yet"},
        {"chkMDIChild", "fraWizard(0)", 2280, 870, 1320, 255, "&MDI child",
         "Form to be made resizable is an MDI child form"},
        {"lblResizablity", "fraWizard(0)", 1350, 1245, 1860, 255, "Resizability of Controls",
         "Customize reaction of different controls' to a resized parent form"},
        {"optResizeOption(0)", "fraWizard(0)", 840, 1530, 2550, 255,
         "Only Resolution &Independence", "Only give the form resolution independance"},
        {"optResizeOption(1)", "fraWizard(0)", 840, 1830, 1065, 255, "&All Resize",
         "All controls on the form should resize in proportion to the form's size"},
        {"optResizeOption(2)", "fraWizard(0)", 840, 2115, 1065, 255, "All Fi&xed",
         "All controls on the form should retain there original sizes when form is resized"},
        {"optResizeOption(3)", "fraWizard(0)", 840, 2415, 1065, 255, "Customi&ze",
         "Set different controls to react differently to the form being resized"},
        {"lblCustomize", "fraWizard(2)", 300, 180, 1725, 195, "Customize Restrictions",
         "Customize the way different controls will react to a resized form"},
        {"chkRestrict(7)", "fraWizard(2)", 120, 390, 1020, 195, "&Enlarge",
         "Control will be as large as possible, all other controls on same container will "
         "accomodate"},
        {"chkRestrict(6)", "fraWizard(2)", 1170, 390, 1680, 195, "Already Res&tricted",
         "Retain original restrictions of control's resizability when adding these new "
         "restrictions"},
        {"lblCustRestrict(0)", "fraWizard(2)", 2025, 150, 795, 255, "&Control:", ""},
        {"txtRestricted(0)", "fraWizard(2)", 2835, 150, 1575, 285, nullptr,
         "Control to be restricted, for control array enter highest index and * at end, e.g. "
         "MyImages(5)* "},
        {"cmdAdd(0)", "fraWizard(2)", 3075, 525, 1095, 255, "&Add",
         "Add control to list of restricted controls"},
        {"lstRestricted(0)", "fraWizard(2)", 2835, 840, 1575, 1425, nullptr,
         "List of controls which will not completely resize in proportion to their containers"},
        {"cmdSave(0)", "fraWizard(2)", 2880, 2340, 735, 300, "&Save",
         "Save changed restrictions for the selected control"},
        {"cmdRemove(0)", "fraWizard(2)", 3645, 2340, 735, 300, "&Remove",
         "Remove control from list of restricted controls"},
        {"picForm", "fraWizard(2)", 120, 630, 2655, 1695, nullptr, ""},
        {"picRestrictLbl", "fraWizard(2)", 120, 2370, 2655, 285, nullptr, ""},
        {"chkRestrict(0)", "picForm", 240, 875, kNotGiven, kNotGiven, nullptr,
         "Control will be a fixed distance from the left side of the resizable form"},
        {"chkRestrict(1)", "picForm", 1130, 300, kNotGiven, kNotGiven, nullptr,
         "Control will be a fixed distance from the top of the resizable form"},
        {"chkRestrict(2)", "picForm", 2280, 620, kNotGiven, kNotGiven, nullptr,
         "Control will be a fixed distance from the right side of the resizable form"},
        {"chkRestrict(3)", "picForm", 1385, 1320, kNotGiven, kNotGiven, nullptr,
         "Control will be a fixed distance from the bottom of the resizable form"},
        {"chkRestrict(4)", "picTextBox", 315, 180, kNotGiven, kNotGiven, nullptr,
         "Control will retain a fixed width"},
        {"chkRestrict(5)", "picTextBox", 905, 315, kNotGiven, kNotGiven, nullptr,
         "Control will retain a fixed height"},
        {"lblMaxFont", "fraWizard(7)", 405, 225, 1545, 285, "Maximum Font Size",
         "Customize reaction of resized controls' font sizes to a resized parent form"},
        {"optCtrFontSize(0)", "fraWizard(7)", 570, 630, 795, 345, "Fi&xed",
         "Control's font size will remain fixed"},
        {"optCtrFontSize(1)", "fraWizard(7)", 570, 1110, 1020, 345, "&Max.Size:",
         "Auto-font-size until controls' font size reaches the size set in adjacent box"},
        {"txtCtrFontSize", "fraWizard(7)", 1575, 1155, 645, 285, nullptr,
         "Maximum font size for this control, if left blank this control will have no maximum"},
        {"Label20", "fraWizard(7)", 225, 1785, 2415, 900,
         "For each control added to the list set the way their font sizes' should change when the "
         "form resizes.",
         ""},
        {"lblCustRestrict(1)", "fraWizard(7)", 2160, 210, 690, 255, "&Control:", ""},
        {"txtRestricted(1)", "fraWizard(7)", 2880, 170, 1575, 285, nullptr,
         "Control to have it's maximum font size set, for control array enter highest index and * "
         "at end, e.g. MyTexts(5)* "},
        {"cmdAdd(1)", "fraWizard(7)", 3120, 540, 1095, 255, "&Add",
         "Add control to have it's maximum font size limited to list"},
        {"lstRestricted(1)", "fraWizard(7)", 2880, 870, 1575, 1425, nullptr,
         "List of controls which have their maximum font sizes limited"},
        {"cmdSave(1)", "fraWizard(7)", 2925, 2385, 690, 255, "&Save",
         "Save changed maximum font size for the selected control"},
        {"cmdRemove(1)", "fraWizard(7)", 3690, 2385, 735, 255, "&Remove",
         "Remove control from list"},
        {"lblMDI", "fraWizard(1)", 1845, 225, 915, 285, "MDI Form",
         "Information about the resizable MDI child form and it's MDI parent form"},
        {"Label3", "fraWizard(1)", 855, 675, 1395, 255, "&MDI Parent Form:", ""},
        {"txtMDIParent", "fraWizard(1)", 2310, 675, 1815, 285, nullptr,
         "Name of resizable form's MDI parent form"},
        {"lblMDISize", "fraWizard(1)", 1080, 1260, 2475, 255, "Original &Size of MDI Child Form",
         "Design-time dimensions of the MDI child form required to be made resizable"},
        {"Label4", "fraWizard(1)", 1575, 1695, 720, 255, "&Width:", ""},
        {"txtWidth", "fraWizard(1)", 2310, 1695, 765, 285, nullptr,
         "Design-time width of form to be made resizable"},
        {"Label5", "fraWizard(1)", 1575, 2205, 720, 255, "&Height:", ""},
        {"txtHeight", "fraWizard(1)", 2310, 2205, 765, 285, nullptr,
         "Design-time height of form to be made resizable"},
        {"lblPosition", "fraWizard(3)", 1395, 360, 1815, 285, "Form's Default Position",
         "Set position of form when it is loaded for the first time"},
        {"Picture3", "fraWizard(3)", 105, 800, 2460, 1860, nullptr, ""},
        {"imgNoImage", "Picture3", -1000, 120, 255, 255, nullptr, ""},
        {"lblPositionInstructions", "fraWizard(3)", 2700, 1125, 1800, 1005,
         "Drag the small form from the picture and drop it on one of the suggested positions.", ""},
        {"imgPosition(0)", "Picture3", 0, 0, 800, 600, nullptr,
         "Show form in the top left corner of screen"},
        {"imgPosition(1)", "Picture3", 800, 0, 800, 600, nullptr,
         "Show form at the top of the screen in the middle "},
        {"imgPosition(2)", "Picture3", 1600, 0, 800, 600, nullptr,
         "Show form in the top right corner of screen"},
        {"imgPosition(3)", "Picture3", 0, 600, 800, 600, nullptr,
         "Show form on the left-hand side of the screen in the middle "},
        {"imgPosition(4)", "Picture3", 800, 600, 800, 600, nullptr,
         "Show form in the center of the screen"},
        {"imgPosition(5)", "Picture3", 1600, 600, 800, 600, nullptr,
         "Show form on the right-hand side of the screen in the middle "},
        {"imgPosition(6)", "Picture3", 0, 1185, 795, 645, nullptr,
         "Show form in the bottom left corner of screen"},
        {"imgPosition(7)", "Picture3", 795, 1185, 795, 645, nullptr,
         "Show form at the bottom of the screen in the middle "},
        {"imgPosition(8)", "Picture3", 1605, 1185, 795, 645, nullptr,
         "Show form in the bottom right corner of screen"},
        {"imgDeskTop", "picScreen", 0, 0, 1680, 1605, nullptr, ""},
        {"imgBigForm", "picScreen", 570, 690, 1080, 765, nullptr, ""},
        {"imgForm", "picScreen", 480, 600, 855, 375, nullptr,
         "Drag this form to one of the 9 possible form load positions"},
        {"lblSize", "fraWizard(4)", 1875, 270, 840, 255, "Form Size",
         "Set size of form when it is loaded for the first time"},
        {"optSize(0)", "fraWizard(4)", 420, 630, 1170, 255, "&Original",
         "Form will be displayed at it's design-time size (in twips)"},
        {"optSize(1)", "fraWizard(4)", 420, 1110, 1065, 255, "C&ustom",
         "Form will be displayed at a new chosen size"},
        {"txtFormWidth", "fraWizard(4)", 1680, 1110, 540, 285, nullptr,
         "Ratio width of form in proportion to screen size"},
        {"lblFormSize", "fraWizard(4)", 2205, 1110, 225, 255, "x", ""},
        {"txtFormHeight", "fraWizard(4)", 2415, 1110, 540, 285, nullptr,
         "Ratio height of form in proportion to screen size"},
        {"cmdSizeSet", "fraWizard(4)", 3045, 1060, 750, 390, "&Set",
         "Set the size of the resizable form to the current proportional values in the boxes"},
        {"lblFormSizeInst", "fraWizard(4)", 120, 1530, 4320, 1050, "", ""},
        {"lblRemember", "fraWizard(5)", 945, 300, 2745, 255, "Remember Form Position and Size",
         "Allow form to be loaded at the same position and size as it was when it was last closed"},
        {"chkRemember", "fraWizard(5)", 360, 735, 1140, 240, "&Remember",
         "Enable form to be opened at the same position and size as it was when it was closed"},
        {"chkUserRemember", "fraWizard(5)", 630, 1155, 1410, 240, "Toggle &Memory",
         "Add a discreet check box to form, user can then switch form memory on and off"},
        {"lblMemory", "fraWizard(5)", 285, 1680, 2385, 855, "", ""},
        {"lblChkMemName", "fraWizard(5)", 2940, 1785, 1410, 285, "chkBVMemory", ""},
        {"cmdRemCopy", "fraWizard(5)", 3225, 2190, 900, 285, "&Copy",
         "Copy name of toggle-memory check box to clipboard"},
        {"lblFonts", "fraWizard(6)", 1815, 300, 990, 225, "Font Sizes",
         "Regulate reaction of font sizes for resized controls"},
        {"optFontSize(0)", "fraWizard(6)", 300, 630, 885, 240, "&Resize",
         "By default font sizes of controls will change in proportion to form size "
         "(auto-font-size)"},
        {"optFontSize(1)", "fraWizard(6)", 300, 945, 720, 240, "Fi&xed",
         "By default font sizes of all the controls will remain fixed at what they were at design "
         "time"},
        {"chkCustomFont", "fraWizard(6)", 510, 1260, 1080, 240, "Customi&ze",
         "Customize controls so that their font sizes can react to a resized form in different "
         "ways "},
        {"chkAutoResize", "fraWizard(6)", 2205, 1260, 1860, 240, "Toggle &Auto-font-size ",
         "Add a discreet check box to form, user can then switch auto-font-size on and off"},
        {"lblAutoFontInst", "fraWizard(6)", 180, 1680, 2385, 855, "", ""},
        {"Label23", "fraWizard(6)", 2700, 1785, 1800, 255, "chkBVAutoFontSize", ""},
        {"cmdCopyChkFont", "fraWizard(6)", 3135, 2205, 960, 300, "&Copy",
         "Copy name of auto-font-size on/off check box to clipboard"},
        {"lblGeneral", "fraWizard(8)", 1530, 225, 1560, 240, "Code For New Form",
         "Code to be added to a form which does not have any code yet"},
        {"txtGeneralDeclarations", "fraWizard(8)", 60, 525, 4455, 1545, nullptr,
         "Code to be added to General declarations section of form required to be resizable"},
        {"Label14", "fraWizard(8)", 50, 2160, 3555, 495,
         "Paste this code into General declarations on the form which you would like to be "
         "resizable.",
         ""},
        {"cmdCopyAll", "fraWizard(8)", 3645, 2205, 855, 345, "&Copy",
         "Copy General Declarations code to the clipboard"},
        {"lblCode", "fraWizard(9)", 1530, 180, 1515, 195, "Code For Old Form",
         "Code to be added to a form which has already been coded"},
        {"lblProcedure(0)", "fraWizard(9)", 75, 495, 975, 195, "Dec&larations", ""},
        {"txtProcedures(0)", "fraWizard(9)", 1110, 405, 3435, 690, nullptr,
         "Code to be placed in the General declarations section of form to be made dynamic"},
        {"cmdCopy(0)", "fraWizard(9)", 75, 720, 960, 255, "&Copy",
         "Copy General declarations code to the clipboard"},
        {"lblProcedure(1)", "fraWizard(9)", 75, 1140, 975, 195, "Form_Loa&d", ""},
        {"txtProcedures(1)", "fraWizard(9)", 1110, 1125, 3435, 690, nullptr,
         "Code to be placed in the Form_Load event of form to be made dynamic"},
        {"cmdCopy(1)", "fraWizard(9)", 75, 1350, 960, 255, "C&opy",
         "Copy Form_Load code to the clipboard"},
        {"lblProcedure(2)", "fraWizard(9)", 30, 1725, 1020, 195, "Form_Re&size", ""},
        {"txtProcedures(2)", "fraWizard(9)", 1110, 1845, 3435, 285, nullptr,
         "Code to be placed in the Form_Resize event of form to be made dynamic"},
        {"cmdCopy(2)", "fraWizard(9)", 75, 1935, 960, 255, "Co&py",
         "Copy Form_Resize code to the clipboard"},
        {"lblProcedure(3)", "fraWizard(9)", 30, 2205, 1065, 195, "Form_&Unload", ""},
        {"txtProcedures(3)", "fraWizard(9)", 1110, 2280, 3435, 285, nullptr,
         "Code to be placed in the Form_Unload event of form to be made dynamic"},
        {"cmdCopy(3)", "fraWizard(9)", 75, 2415, 960, 255, "Cop&y",
         "Copy Form_Unload code to the clipboard"},
        {"lblFinish", "fraWizard(10)", 990, 120, 2670, 1440,
         "Congratulations! You have finished making your form dynamic!", ""},
        {"Label8", "fraWizard(10)", 60, 1215, 1455, 1455,
         "Don't forget to copy the following 3 files to your project folder and to add them to "
         "your project using 'Add File' in the 'File' menu:",
         ""},
        {"lblFiles(0)", "fraWizard(10)", 1575, 1710, 1410, 555, nullptr,
         "The CBelvo class and modBelvo module can make any form dynamic"},
        {"lblFiles(1)", "fraWizard(10)", 1575, 2340, 1410, 285, nullptr,
         "The modBVLimit is only needed during project design as an error handling debugging aid"},
        {"lblBorderStyle", "fraWizard(10)", 3060, 1215, 1455, 1455, "", ""},
        {"tmrFinished", "fraWizard(10)", kNotGiven, kNotGiven, kNotGiven, kNotGiven, nullptr, ""},
        // The picture of a restricted control on panel 2 and the strip below it.
        {"lblBVWiz", "picForm", 0, 0, 2655, 180, "Belvo Wizard", ""},
        {"picTextBox", "picForm", 630, 585, 1455, 615, nullptr, ""},
        {"optCtrCon(0)", "picForm", kNotGiven, kNotGiven, kNotGiven, kNotGiven, "C&ontrol",
         "Restrict the resizability of a control"},
        {"optCtrCon(1)", "picForm", kNotGiven, kNotGiven, kNotGiven, kNotGiven, "Con&tainer",
         "Restrict the resizability of all the controls on a container"},
        {"cmdSmallBack", "picForm", kNotGiven, kNotGiven, kNotGiven, kNotGiven, "Back", ""},
        {"cmdSmallNext", "picForm", kNotGiven, kNotGiven, kNotGiven, kNotGiven, "Next", ""},
        {"lblRestrictInstr(0)", "picRestrictLbl", kNotGiven, kNotGiven, kNotGiven, kNotGiven,
         "Check (", "Check which distances are required to be fixed for current control"},
        {"chkExample", "picRestrictLbl", kNotGiven, kNotGiven, kNotGiven, kNotGiven, nullptr,
         "Check which distances are required to be fixed for current control"},
        {"lblRestrictInstr(1)", "picRestrictLbl", kNotGiven, kNotGiven, kNotGiven, kNotGiven,
         ") distances to be fixed",
         "Check which distances are required to be fixed for current control"},
    };
    return rows;
}

// Adds nothing to the fixture but gives these tests their suite name; GoogleTest wants all tests
// of one suite to use the same class.
class WizardLayout : public WizardFixture {};

// A wrong value is recorded and the walk goes on, so one run lists every difference. Only a
// missing control ends it early.
TEST_F(WizardLayout, EveryControlHasItsContainerPlaceCaptionAndTag) {
    for (const Expected& row : Layout()) {
        // The messages below name a property at most, so without this trace a wrong Left could not
        // be tied to its control.
        SCOPED_TRACE(row.name);
        // Asked of the wizard directly rather than through C, which hands back cmdHelp for an
        // unknown name; the checks below would then report the differences of the wrong control.
        Control* control = wizard.ControlNamed(row.name);
        ASSERT_NE(control, nullptr);
        // Emptiness is tested on the first character, because comparing the pointer with "" would
        // compare addresses. Both branches are cast because a Form pointer and a Control pointer
        // have no common type that the conditional could pick by itself.
        Object* container = *row.container == '\0'
                                ? static_cast<Object*>(&wizard.Me())
                                : static_cast<Object*>(wizard.ControlNamed(row.container));
        // Compares addresses, so the container must be the very object in this window and not
        // merely one with the same name.
        EXPECT_EQ(control->Container(), container);
        // Runs in step with the property names on the next line; a change to the order of one
        // needs the same change in the other.
        const double place[] = {row.left, row.top, row.width, row.height};
        const char* properties[] = {"Left", "Top", "Width", "Height"};
        for (int i = 0; i < 4; ++i) {
            // Only exactly -1 is skipped. Other negative places are real and are checked, like the
            // Left of -1000 that puts imgNoImage outside Picture3.
            if (place[i] != kNotGiven) {
                // Exact equality is fine for these doubles, because every place in the table is a
                // whole number and is held without rounding.
                EXPECT_EQ(control->Number(properties[i]), place[i]) << properties[i];
            }
        }
        if (row.caption != nullptr) {
            // The text is compared raw, with the ampersand that marks the access key: &Reset and
            // Reset are different captions here.
            EXPECT_EQ(control->Caption(), row.caption);
        }
        // Spaces count as well. The tag of imgPosition(1) ends in a space, and trimming it on
        // either side would fail the row.
        EXPECT_EQ(control->Text("Tag"), row.tag);
    }
}

// Builds the rows directly instead of looking at the finished wizard, so a row that the host
// refuses shows up as a failed build here.
TEST_F(WizardLayout, TheHostTakesEveryRow) {
    // A separate empty form keeps the count below free of the controls that the wizard's
    // construction has already put on its own window.
    Form& form = *host.AddForm("frmRows");
    // Must hold before counting, since the number of controls after a build that failed says
    // nothing about the rows.
    ASSERT_TRUE(BuildControls(form, WizardRows()));
    // One control for each row: a row passed over in silence, or one that made two controls, would
    // upset the balance even though the build reported success.
    EXPECT_EQ(form.Controls().size(), WizardRows().size());
}

// The panels lie on top of one another, so only their visibility can decide which one is seen. A
// panel with another place or size would jump or let its neighbour show through when the wizard
// changes panels.
TEST_F(WizardLayout, TheElevenPanelsShareOnePlaceAndAreHiddenWithoutCaption) {
    // Indexes 0 to 10. A further panel needs this bound raised, or it goes unchecked.
    for (int panel = 0; panel < 11; ++panel) {
        // If a panel is missing, C records the failure and hands back cmdHelp, so the checks below
        // fail as well but nothing reads through a null pointer.
        Control& frame = C("fraWizard(" + std::to_string(panel) + ")");
        EXPECT_EQ(frame.Kind(), ControlKind::Frame);
        EXPECT_EQ(frame.Container(), &wizard.Me());
        // These four numbers fit the window around them: 2205 + 4605 is 6810, the inner width of
        // the window, and 120 + 2730 is 2850, just above the help line at 2865.
        EXPECT_EQ(frame.Number("Left"), 2205);
        EXPECT_EQ(frame.Number("Top"), 120);
        EXPECT_EQ(frame.Number("Width"), 4605);
        EXPECT_EQ(frame.Number("Height"), 2730);
        // The headings seen on the panels are labels inside them, such as lblWizardTitle, so the
        // frame itself must carry no text.
        EXPECT_EQ(frame.Caption(), "");
        // Holds for panel 0 too, because the window has not been loaded and no panel has been
        // brought forward yet.
        EXPECT_FALSE(frame.Flag("Visible"));
    }
}

TEST_F(WizardLayout, TheGridLinesCrossThePositionPicture) {
    // Lines are placed by two end points instead of a corner and a size, so they do not fit the
    // rows of Layout().
    struct Line {
        const char* name;
        double x1, y1, x2, y2;
    };
    // Line7 runs at 600, where the top row of cells ends, and Line8 at 1185, where the bottom row
    // begins. The upright lines at 795 and 1590 match the columns of the bottom row, whose cells
    // are 795 wide; the cells above start at 800 and 1600. The lengths of 2400 and 1800 are three
    // cells of 800 and three of 600. The list lives as long as the loop, so the reference to each
    // line stays good.
    for (const Line& line :
         {Line{"Line7", 0, 600, 2400, 600}, Line{"Line8", 0, 1185, 2400, 1185},
          Line{"Line9", 795, 0, 795, 1800}, Line{"Line10", 1590, 0, 1590, 1800}}) {
        SCOPED_TRACE(line.name);
        Control& control = C(line.name);
        // The end points count from the corner of Picture3, as the cells do, so on another
        // container the same numbers would miss the cells.
        EXPECT_EQ(control.Container(), wizard.ControlNamed("Picture3"));
        EXPECT_EQ(control.Number("X1"), line.x1);
        EXPECT_EQ(control.Number("Y1"), line.y1);
        EXPECT_EQ(control.Number("X2"), line.x2);
        EXPECT_EQ(control.Number("Y2"), line.y2);
    }
}

// Covers what the layout table has no column for: switches, defaults, colours, fonts and pictures.
// Other tests build on some of these values; Next leads to the position panel only because
// optResizeOption(1) starts chosen.
TEST_F(WizardLayout, StateBeforeLoad) {
    struct State {
        const char* name;
        const char* property;
        // Written in the type the property is used with: a check box takes 1.0 or 0.0 and an
        // option button true or false, just as the fixture's Click sets them. Colours are numbers
        // too and are cast to double.
        Value value;
    };
    // Picture properties are compared as path texts, so the files themselves are not opened by
    // this test.
    const std::string picture = "belvo/pictures/";
    // Each row stands alone and names one property, so a control may appear several times. imgForm
    // has a picture while imgNoImage has none, which the placement tests need to tell a full cell
    // from an empty one. Colours have blue in the high byte: 0xC00000 is a dark blue, and 0x808000
    // a dark cyan rather than olive.
    const std::vector<State> states = {
        // Disabled until an answer or a panel calls for them.
        {"cmdReset", "Enabled", false},
        {"cmdNewForm", "Enabled", false},
        {"cmdBack", "Enabled", false},
        {"cmdNext", "Enabled", true},
        {"cmdCancel", "Enabled", true},
        {"cmdAdd(0)", "Enabled", false},
        {"cmdSave(0)", "Enabled", false},
        {"cmdRemove(0)", "Enabled", false},
        {"cmdAdd(1)", "Enabled", false},
        {"cmdSave(1)", "Enabled", false},
        {"cmdRemove(1)", "Enabled", false},
        {"txtFormWidth", "Enabled", false},
        {"txtFormHeight", "Enabled", false},
        {"cmdSizeSet", "Enabled", false},
        {"chkUserRemember", "Enabled", false},
        {"cmdRemCopy", "Enabled", false},
        {"cmdCopyChkFont", "Enabled", false},
        {"txtCtrFontSize", "Enabled", false},
        // The answers' defaults.
        {"txtFormName", "Text", std::string()},
        {"chkNewForm", "Value", 1.0},
        {"chkMDIChild", "Value", 0.0},
        {"optResizeOption(0)", "Value", false},
        {"optResizeOption(1)", "Value", true},
        {"optResizeOption(2)", "Value", false},
        {"optResizeOption(3)", "Value", false},
        {"optCtrCon(0)", "Value", true},
        {"optSize(0)", "Value", true},
        {"optFontSize(0)", "Value", true},
        {"optCtrFontSize(0)", "Value", true},
        {"chkExample", "Value", 1.0},
        {"chkRemember", "Value", 0.0},
        {"chkCustomFont", "Value", 0.0},
        {"chkAutoResize", "Value", 0.0},
        {"chkBVAutoFontSize", "Value", 0.0},
        {"chkBVMemory", "Value", 0.0},
        // The status line and its stand-in.
        {"chkHelp", "Value", 1.0},
        {"lblHelp", "Visible", true},
        {"lblHelp", "BorderStyle", 1.0},
        {"fraLine", "Visible", false},
        // Default and cancel buttons, help, timer.
        {"cmdNext", "Default", true},
        {"cmdCancel", "Cancel", true},
        {"cdbHelp", "HelpFile", std::string("Belvo.hlp")},
        {"tmrFinished", "Interval", 1000.0},
        {"tmrFinished", "Enabled", false},
        // Looks.
        {"imgScreen", "Picture", picture + "monitor.svg"},
        {"imgScreen", "Stretch", true},
        {"picScreen", "BorderStyle", 0.0},
        {"imgDeskTop", "Picture", picture + "desktop.svg"},
        {"imgBigForm", "Picture", picture + "form.svg"},
        {"imgForm", "Picture", picture + "form.svg"},
        {"imgForm", "DragMode", 1.0},
        {"imgPosition(4)", "Picture", std::string()},
        {"imgPosition(4)", "Stretch", true},
        {"imgNoImage", "Picture", std::string()},
        {"Picture3", "BackColor", static_cast<double>(0x808000)},
        {"picTextBox", "BackColor", static_cast<double>(0xFFFFFF)},
        {"lblWizardTitle", "Alignment", 2.0},
        {"lblWizardTitle", "ForeColor", static_cast<double>(0xC00000)},
        {"Label1", "Alignment", 1.0},
        {"lblFormSize", "Alignment", 2.0},
        {"lblChkMemName", "BorderStyle", 1.0},
        {"lblChkMemName", "FontBold", true},
        {"Label23", "Alignment", 2.0},
        {"lblPositionInstructions", "BorderStyle", 1.0},
        {"txtGeneralDeclarations", "MultiLine", true},
        {"txtGeneralDeclarations", "ScrollBars", 2.0},
        {"txtProcedures(1)", "MultiLine", true},
        {"txtProcedures(2)", "MultiLine", false},
        {"lblFinish", "FontName", std::string("MS Sans Serif")},
        {"lblFinish", "FontSize", 13.5},
        {"lblFinish", "FontBold", true},
        {"lblFiles(0)", "FontSize", 8.25},
        {"lblFiles(1)", "FontBold", true},
        {"fraWizard(10)", "BackColor", static_cast<double>(0xC0C0C0)},
    };
    for (const State& state : states) {
        // Control and property together, such as cmdNext.Default, because one control can have
        // several rows.
        SCOPED_TRACE(std::string(state.name) + "." + state.property);
        // Get is used rather than Flag, Number or Text, so that one loop can read properties of
        // any type.
        auto got = C(state.name).Get(state.property);
        // The result holds a value only if the read succeeded, so this has to come before value().
        // A property that cannot be read ends the test, and later rows stay unchecked.
        ASSERT_TRUE(got.ok());
        EXPECT_EQ(got.value(), state.value);
    }
}

// Looks at the form itself, which has no row in either table because those name only controls.
TEST_F(WizardLayout, TheWindowIsTheSizableBelvoWizardAtItsDesignSize) {
    Form& window = wizard.Me();
    EXPECT_EQ(window.Name(), "wizBelvo");
    // A read that fails becomes an empty Value, which differs from the text, so the test reports a
    // mismatch instead of touching a missing result.
    EXPECT_EQ(window.Get("Caption").value_or(Value()), Value(std::string("Belvo Wizard")));
    // Style 2 is the sizable border. The tests that resize the window depend on its being one that
    // can change size.
    EXPECT_EQ(window.Number("BorderStyle"), 2);
    // The inner size, without borders and title bar. With the 120 and 405 that SizeWindow adds,
    // 6810 by 3510 becomes an outer 6930 by 3915, the size at which the start-up tests expect a
    // first run to open.
    EXPECT_EQ(window.Number("ScaleWidth"), 6810);
    EXPECT_EQ(window.Number("ScaleHeight"), 3510);
    EXPECT_EQ(window.Get("Icon").value_or(Value()), Value(std::string("belvo/pictures/icon.svg")));
}

// A control can only be put on a container that exists already, so the rows have to list parents
// first: fraWizard(3), then Picture3, then imgPosition(0). Moving a row above its container breaks
// this.
TEST_F(WizardLayout, EveryContainerComesBeforeWhatItHolds) {
    // Starts with the window, which is not among its own controls; without it every control placed
    // directly on the window would fail.
    std::set<const Object*> seen{&wizard.Me()};
    for (const Control* control : wizard.Me().Controls()) {
        // Checked before the control itself is added, so one that named itself as its container
        // would fail as well.
        EXPECT_TRUE(seen.count(control->Container())) << FullName(*control);
        // Added even when the check above failed, so one misplaced container is reported once and
        // not again for each control that it holds.
        seen.insert(control);
    }
}

}  // namespace
}  // namespace belvo::testing
