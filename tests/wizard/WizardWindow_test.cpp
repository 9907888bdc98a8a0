// The wizard window loaded: its instance and restrictions, Clear, the status line and its
// switch, the window's resize, the auto-font-size switch, Help, Cancel and unload.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "host/Form.h"
#include "resizer/CBelvo.h"
#include "tests/wizard/WizardFixture.h"

namespace belvo::testing {
namespace {

// Each test calls Load itself, so it can prepare the desktop first. It then drives the controls by
// name and reads the outcome from their properties, from the wizard or from what the desktop
// recorded.
class WizardWindow : public WizardFixture {
protected:
    // Reads one value the window stored under its own application and section. A key that was
    // never written gives "(absent)", which keeps it apart from a stored empty text.
    std::string Stored(const char* key) {
        auto found = desktop.settings.find({"Belvo Wizard", "BelvowizBelvo", key});
        return found == desktop.settings.end() ? "(absent)" : found->second;
    }
};

TEST_F(WizardWindow, AfterLoadPanelZeroIsShownWithTheStatusLineOnAndEmpty) {
    Load();
    EXPECT_EQ(wizard.Panel(), 0);
    EXPECT_TRUE(C("fraWizard(0)").Flag("Visible"));
    EXPECT_FALSE(C("cmdBack").Flag("Enabled"));
    EXPECT_FALSE(C("cmdNewForm").Flag("Enabled"));
    EXPECT_TRUE(wizard.HelpShown());
    EXPECT_EQ(Status(), "");
    // -1 means that no cell holds the small form, and for LastRow that no row was added; 0 would
    // already be the first of either.
    EXPECT_EQ(wizard.Position(), -1);
    EXPECT_EQ(wizard.LastRow(), -1);
    ASSERT_NE(wizard.Resizer(), nullptr);
    EXPECT_EQ(wizard.Resizer()->State().moForm, &wizard.Me());
}

TEST_F(WizardWindow, TheClassParksTheWindowsTwoSwitchesInItsTopCorners) {
    Load();
    Control& fonts = C("chkBVAutoFontSize");
    Control& memory = C("chkBVMemory");
    for (Control* box : {&fonts, &memory}) {
        EXPECT_EQ(box->Caption(), "");
        EXPECT_EQ(box->Number("Top"), 0);
        // With an empty caption and equal sides only the square of the check box is left to see in
        // the corner.
        EXPECT_EQ(box->Number("Width"), box->Number("Height"));
    }
    EXPECT_EQ(fonts.Number("Left"), 0);
    // The right edge is measured against the inner width, ScaleWidth, and not against the outer
    // Width, which includes the window's border.
    EXPECT_EQ(memory.Number("Left") + memory.Number("Width"), wizard.Me().Number("ScaleWidth"));
    // A first run: memory on, fonts following the window.
    EXPECT_EQ(memory.Number("Value"), 1);
    EXPECT_EQ(fonts.Number("Value"), 1);
}

TEST_F(WizardWindow, FirstLoadCentresTheWindowAtTheBottomOfTheScreen) {
    Load();
    Form& window = wizard.Me();
    EXPECT_EQ(window.Number("Width"), 6930);
    EXPECT_EQ(window.Number("Height"), 3915);
    EXPECT_EQ(window.Number("Left"), (desktop.screen.width - 6930) / 2);
    EXPECT_EQ(window.Number("Top"), desktop.screen.height - 3915);
}

// What the restrictions set at load keep when the window grows to one and a half times its
// inner size: the panels take the room, the marked controls keep sizes and distances.
TEST_F(WizardWindow, RestrictionsAfterLoadHoldWhenTheWindowGrows) {
    // The sizes are read only after Load, since loading sets the restrictions and may already move
    // controls.
    Load();
    struct Kept {
        const char* name;
        const char* property;
    };
    const std::vector<Kept> kept = {
        {"chkRestrict(0)", "Width"},   {"chkRestrict(0)", "Height"},  {"chkRestrict(5)", "Width"},
        {"chkRestrict(5)", "Height"},  {"chkExample", "Top"},         {"chkExample", "Width"},
        {"chkExample", "Height"},      {"txtProcedures(0)", "Left"},  {"txtProcedures(3)", "Left"},
        {"lblProcedure(1)", "Height"}, {"lblProcedure(2)", "Height"}, {"cmdCopy(1)", "Height"},
    };
    std::vector<double> before;
    for (const Kept& k : kept) before.push_back(C(k.name).Number(k.property));
    const double frameBefore = C("fraWizard(9)").Number("Width");
    // The distance from the right edge of the box to the right edge of its frame. It stays the
    // same while the frame widens, so the box's right edge has to travel with the frame.
    const double rightGap =
        frameBefore - C("txtProcedures(2)").Number("Left") - C("txtProcedures(2)").Number("Width");
    SizeWindow(6810 * 1.5, 3510 * 1.5);
    // The comparison is exact: a control that is fixed gets its old number back, without a
    // rounding remainder from scaling.
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(C(kept[i].name).Number(kept[i].property), before[i])
            << kept[i].name << "." << kept[i].property;
    const double frameAfter = C("fraWizard(9)").Number("Width");
    EXPECT_GT(frameAfter, frameBefore * 1.5);  // enlarged: more than its share
    EXPECT_EQ(
        frameAfter - C("txtProcedures(2)").Number("Left") - C("txtProcedures(2)").Number("Width"),
        rightGap);
    EXPECT_GT(C("txtProcedures(1)").Number("Height"), 690);
}

TEST_F(WizardWindow, ResizingTheWindowShowsItsSizeAsFractionsOfTheScreen) {
    Load();
    // A screen of round numbers makes the fractions easy to check: 7680 / 15360 is 0.5 and 8640 /
    // 11520 is 0.75. Move takes left, top, width and height, so it is the outer size that is
    // divided.
    desktop.screen = {15360, 11520};
    wizard.Me().Call("Move", {0.0, 0.0, 7680.0, 8640.0});
    EXPECT_EQ(C("txtFormWidth").Text(), "0.5");
    EXPECT_EQ(C("txtFormHeight").Text(), "0.75");
    // Sizes that do not divide evenly show that the boxes keep two decimals.
    wizard.Me().Call("Move", {0.0, 0.0, 10000.0, 5000.0});
    EXPECT_EQ(C("txtFormWidth").Text(), "0.65");   // 0.6510...
    EXPECT_EQ(C("txtFormHeight").Text(), "0.43");  // 0.4340...
}

// Clear from several panels: every answer back to its default, the panel and the navigation
// buttons as they were.
class ClearFrom : public WizardWindow, public ::testing::WithParamInterface<int> {};

// The parameter counts clicks on Next and is not a panel number. The test sets answers on many
// panels at once, clears from the panel it reached, and then compares every control it touched,
// shown or hidden, with its default.
TEST_P(ClearFrom, EveryAnswerReturnsToItsDefaultAndThePanelStays) {
    Load();
    C("txtFormName").Set("Text", std::string("frmOrders"));
    C("optResizeOption(2)").Set("Value", true);
    // This has to be set before the walk: with custom fonts off, Next skips panel 7 and the same
    // number of clicks ends on another panel.
    C("chkCustomFont").Set("Value", 1.0);
    for (int i = 0; i < GetParam(); ++i) Click("cmdNext");  // 0, 3, 4, 5, 6, 7, 8, 10
    // Taken after the walk and before Clear, because the buttons and Cancel's caption depend on
    // the panel reached.
    const int panel = wizard.Panel();
    const bool back = C("cmdBack").Flag("Enabled");
    const bool next = C("cmdNext").Flag("Enabled");
    const std::string cancel = C("cmdCancel").Caption();
    // The values are set directly on the controls, whichever panel is showing, so a Clear that
    // reached only the visible panel would fail.
    for (const char* box :
         {"txtMDIParent", "txtWidth", "txtHeight", "txtRestricted(0)", "txtRestricted(1)",
          "txtCtrFontSize", "txtGeneralDeclarations", "txtProcedures(0)", "txtProcedures(3)"})
        C(box).Set("Text", std::string("typed"));
    C("chkMDIChild").Set("Value", 1.0);
    // This box is checked by default, so here the changed answer is 0 and Clear has to check it
    // again.
    C("chkNewForm").Set("Value", 0.0);
    C("chkRestrict(3)").Set("Value", 1.0);
    C("chkRestrict(7)").Set("Value", 1.0);
    C("optCtrCon(1)").Set("Value", true);
    // The rows go straight into the lists without the Add button, one in the first and two in the
    // second, so emptying a list must not depend on how many rows the editors have counted.
    C("lstRestricted(0)").Call("AddItem", {std::string("cmdOK")});
    C("lstRestricted(1)").Call("AddItem", {std::string("lblTitle")});
    C("lstRestricted(1)").Call("AddItem", {std::string("txtCode")});
    C("optSize(1)").Set("Value", true);
    C("chkRemember").Set("Value", 1.0);
    C("chkUserRemember").Set("Value", 1.0);
    // Enabled states, captions and colours are changed as well as values, since Clear also has to
    // restore how the controls look and which of them can be used.
    C("chkUserRemember").Set("Enabled", true);
    C("lblMemory").Set("Caption", std::string("instructions"));
    C("optFontSize(1)").Set("Value", true);
    C("chkAutoResize").Set("Value", 1.0);
    C("cmdCopyChkFont").Set("Enabled", true);
    C("optCtrFontSize(1)").Set("Value", true);
    C("txtCtrFontSize").Set("Enabled", true);
    C("txtFormWidth").Set("BackColor", static_cast<double>(0xFFFF00));
    C("cmdSizeSet").Set("Caption", std::string("Re&size"));

    Click("cmdClear");

    EXPECT_EQ(wizard.Panel(), panel);
    EXPECT_TRUE(C("fraWizard(" + std::to_string(panel) + ")").Flag("Visible"));
    EXPECT_EQ(C("cmdBack").Flag("Enabled"), back);
    EXPECT_EQ(C("cmdNext").Flag("Enabled"), next);
    EXPECT_EQ(C("cmdCancel").Caption(), cancel);
    for (const char* box :
         {"txtFormName", "txtMDIParent", "txtWidth", "txtHeight", "txtRestricted(0)",
          "txtRestricted(1)", "txtCtrFontSize", "txtGeneralDeclarations", "txtProcedures(0)",
          "txtProcedures(1)", "txtProcedures(2)", "txtProcedures(3)"})
        EXPECT_EQ(C(box).Text(), "") << box;
    // Control, property and expected value. Option buttons and Enabled hold a bool, while check
    // boxes and ListCount hold a number, so an expected value has to be written in the matching
    // type.
    const std::vector<std::tuple<const char*, const char*, Value>> defaults = {
        {"chkNewForm", "Value", 1.0},
        {"chkMDIChild", "Value", 0.0},
        {"optResizeOption(1)", "Value", true},
        {"optCtrCon(0)", "Value", true},
        {"chkRestrict(3)", "Value", 0.0},
        {"chkRestrict(7)", "Value", 0.0},
        {"lstRestricted(0)", "ListCount", 0.0},
        {"lstRestricted(1)", "ListCount", 0.0},
        {"optSize(0)", "Value", true},
        {"txtFormWidth", "Enabled", true},
        {"txtFormWidth", "BackColor", static_cast<double>(0xFFFFFF)},
        {"txtFormHeight", "Enabled", true},
        {"cmdSizeSet", "Caption", std::string("&Set")},
        {"cmdSizeSet", "Tag",
         std::string("Set the size of the resizable form to the current proportional values in "
                     "the boxes")},
        {"chkRemember", "Value", 0.0},
        {"chkUserRemember", "Value", 0.0},
        {"chkUserRemember", "Enabled", false},
        {"lblMemory", "Caption", std::string()},
        {"cmdRemCopy", "Enabled", false},
        {"optFontSize(0)", "Value", true},
        {"chkCustomFont", "Value", 0.0},
        {"chkAutoResize", "Value", 0.0},
        {"lblAutoFontInst", "Caption", std::string()},
        {"cmdCopyChkFont", "Enabled", false},
        {"optCtrFontSize(0)", "Value", true},
        {"txtCtrFontSize", "Enabled", false},
    };
    // A property that cannot be read is compared as a default Value, so the loop goes on and the
    // message names the control and property that differ.
    for (const auto& [name, property, value] : defaults)
        EXPECT_EQ(C(name).Get(property).value_or(Value()), value) << name << "." << property;
    EXPECT_FALSE(wizard.SizeSet());
    EXPECT_EQ(wizard.LastRow(), -1);
    EXPECT_EQ(wizard.Position(), -1);
    // The ratio boxes follow the window again.
    EXPECT_EQ(C("txtFormWidth").Text(), "0.45");  // 6930 / 15360
}

// Following the walk 0, 3, 4, 5, 6, 7, 8, 10, these click counts end on panels 0, 3, 7 and 10: the
// first, the placement of the small form, the font limits and the last.
INSTANTIATE_TEST_SUITE_P(Panels, ClearFrom, ::testing::Values(0, 1, 5, 7));

// The status line: what moving the mouse over each kind of control shows on panel 0.
TEST_F(WizardWindow, TheStatusLineShowsTagsEmptiesOrKeepsByControl) {
    Load();
    struct Case {
        const char* over;
        const char* shows;  // nullptr: the line keeps what it showed
    };
    // An empty text and nullptr are different expectations: the first says that the line is
    // emptied, the second that the mouse has no effect on it.
    const std::vector<Case> cases = {
        {"txtFormName", "Name of form to be made resizable"},
        {"optResizeOption(2)",
         "All controls on the form should retain there original sizes when form is resized"},
        {"lblWizardTitle",
         "Wizard to generate code which will regulate behavior of controls on a resized form"},
        {"cmdNext", "Move to next panel"},
        {"cmdCancel", "Terminate using this wizard"},
        {"chkBVMemory", "Remember wizard form size and position"},
        {"lblHelp", "Status bar help"},
        {"imgPosition(4)", "Show form in the center of the screen"},
        {"lblFiles(1)",
         "The modBVLimit is only needed during project design as an error handling debugging "
         "aid"},
        {"txtProcedures(3)",
         "Code to be placed in the Form_Unload event of form to be made dynamic"},
        {"lblRestrictInstr(0)",
         "Check which distances are required to be fixed for current control"},
        {"chkRestrict(4)", "Control will retain a fixed width"},
        // Emptying it.
        {"fraWizard(0)", ""},
        {"Label1", ""},
        {"imgScreen", ""},
        {"lblProcedure(2)", ""},
        {"cmdSmallNext", ""},
        {"picTextBox", ""},
        {"lblPositionInstructions", ""},
        {"lblCustRestrict(1)", ""},
        // The small form shows its tag only on the placement panel.
        {"imgForm", ""},
        // No handler: the line stays as it was.
        {"cmdHelp", nullptr},
        {"lblBVWiz", nullptr},
        {"VScroll1", nullptr},
        {"Label8", nullptr},
        {"Line7", nullptr},
        {"lblBorderStyle", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over);
        // Each case starts from a known text. Without it, a line left empty by the case before
        // could not be told from one emptied by this control.
        C("lblHelp").Set("Caption", std::string("before"));
        MouseOver(C(c.over));
        EXPECT_EQ(Status(), c.shows != nullptr ? c.shows : "before");
    }
    C("lblHelp").Set("Caption", std::string("before"));
    // The bare window counts as a place without help, so moving onto it empties the line.
    MouseOver(wizard.Me());
    EXPECT_EQ(Status(), "");
    C("lblHelp").Set("Caption", std::string("before"));
    EventArgs up;
    // Releasing a button over fraLine empties the line too, so it is not only mouse movement that
    // does this.
    C("fraLine").Raise("MouseUp", up);
    EXPECT_EQ(Status(), "");
}

// The same control can show different texts: what appears for the small form and for Cancel
// depends on the panel that is showing when the mouse moves.
TEST_F(WizardWindow, TheSmallFormAndCancelShowTheirPanelsTexts) {
    Load();
    Click("cmdNext");  // to panel 3
    MouseOver(C("imgForm"));
    EXPECT_EQ(Status(), "Drag this form to one of the 9 possible form load positions");
    // Custom fonts are off here, so the walk leaves out panel 7 and reaches panel 10 with five
    // clicks from panel 3.
    for (int i = 0; i < 5; ++i) Click("cmdNext");  // 4, 5, 6, 8, 10
    ASSERT_EQ(wizard.Panel(), 10);
    MouseOver(C("cmdCancel"));
    EXPECT_EQ(Status(), "Finished using this wizard");
    MouseOver(C("imgForm"));
    EXPECT_EQ(Status(), "");
    // One step back from the last panel is enough to give Cancel its usual text again, so the text
    // is chosen anew and not switched once for good.
    Click("cmdBack");
    MouseOver(C("cmdCancel"));
    EXPECT_EQ(Status(), "Terminate using this wizard");
}

// The tag is read when the mouse moves. A copy of the tags taken at load would still show the old
// text for this button, whose tag changes with what the button will do next.
TEST_F(WizardWindow, TheLineShowsATagChangedAtRunTime) {
    Load();
    C("cmdSizeSet").Set("Tag", std::string("Allow the size for the dynamic form to be reset"));
    MouseOver(C("cmdSizeSet"));
    EXPECT_EQ(Status(), "Allow the size for the dynamic form to be reset");
}

TEST_F(WizardWindow, SwitchedOffTheLineChangesForNoMouseAndComesBackWithItsLastText) {
    Load();
    MouseOver(C("txtFormName"));
    Click("chkHelp");
    EXPECT_FALSE(wizard.HelpShown());
    EXPECT_FALSE(C("lblHelp").Flag("Visible"));
    // fraLine takes the place of the label: exactly one of the two is visible in either state of
    // the switch.
    EXPECT_TRUE(C("fraLine").Flag("Visible"));
    MouseOver(C("cmdNext"));
    MouseOver(wizard.Me());
    // The caption is compared while the label is hidden, which shows that the two moves were
    // ignored and not merely unseen. That is why the old text returns when the line is switched on
    // again.
    EXPECT_EQ(Status(), "Name of form to be made resizable");
    Click("chkHelp");
    EXPECT_TRUE(C("lblHelp").Flag("Visible"));
    EXPECT_FALSE(C("fraLine").Flag("Visible"));
    EXPECT_EQ(Status(), "Name of form to be made resizable");
    MouseOver(C("cmdNext"));
    EXPECT_EQ(Status(), "Move to next panel");
}

// The switch acts on two things, the limit kept by the resizer and the restriction on the sample
// box, so both are checked after each click.
TEST_F(WizardWindow, TheAutoFontSizeSwitchSetsTheWindowsFontsAndTheSampleBox) {
    Load();
    // A reference to the window's own resizer, usable only while the window is loaded; unloading
    // leaves Resizer() null.
    const CBelvo& cbv = *wizard.Resizer();
    Click("chkBVAutoFontSize");  // off
    // In mnMaxFontSize 0 stands for fixed fonts and 1 for fonts that follow the window.
    EXPECT_EQ(cbv.State().mnMaxFontSize, 0);
    const double top = C("chkExample").Number("Top");
    // Only the height doubles, which would shift a box that moves with its strip; an unchanged top
    // therefore shows the restriction at work.
    SizeWindow(6810, 3510 * 2);
    EXPECT_EQ(C("chkExample").Number("Top"), top);  // its top fixed
    const double fontSize = C("lblWizardTitle").Number("FontSize");
    Click("chkBVAutoFontSize");  // on
    EXPECT_EQ(cbv.State().mnMaxFontSize, 1);
    // The height is already doubled, so only the width grows in this step. The top and the font
    // size are compared with those read while the switch was off.
    SizeWindow(6810 * 2, 3510 * 2);
    EXPECT_NE(C("chkExample").Number("Top"), top);  // moves with its strip
    EXPECT_GT(C("lblWizardTitle").Number("FontSize"), fontSize);
}

TEST_F(WizardWindow, HelpOpensTheContentsOfBelvoHlp) {
    Load();
    Click("cmdHelp");
    // Asserted before the request is read, since indexing an empty list would be undefined; it
    // also shows that one click asks for help once.
    ASSERT_EQ(desktop.helpRequests.size(), 1u);
    EXPECT_EQ(desktop.helpRequests[0].file, "Belvo.hlp");
    EXPECT_EQ(desktop.helpRequests[0].command, 3);
}

TEST_F(WizardWindow, CancelUnloadsTheWindowAndStoresItsPlaceSizeAndSwitches) {
    Load();
    // Four different numbers, none of them the window's size at load, so a mixed-up pair or a
    // value left from loading shows in what is stored.
    wizard.Me().Call("Move", {1500.0, 900.0, 9000.0, 6000.0});
    Click("chkBVAutoFontSize");  // fonts fixed
    Click("cmdCancel");
    EXPECT_TRUE(host.Forms().empty());  // the program is over
    EXPECT_EQ(wizard.Resizer(), nullptr);
    // The settings belong to the desktop and outlive the window, so they can be read after it is
    // unloaded. Numbers are stored as text, in the outer measures given to Move.
    EXPECT_EQ(Stored("Left"), "1500");
    EXPECT_EQ(Stored("Top"), "900");
    EXPECT_EQ(Stored("Width"), "9000");
    EXPECT_EQ(Stored("Height"), "6000");
    // The memory switch was left on as at a first run, and this is what lets the place and size be
    // stored.
    EXPECT_EQ(Stored("Remember"), "1");
    EXPECT_EQ(Stored("MaxFontSize"), "0");
}

TEST_F(WizardWindow, WithItsMemorySwitchedOffTheWindowStoresOnlyThat) {
    Load();
    wizard.Me().Call("Move", {1500.0, 900.0, 9000.0, 6000.0});
    Click("chkBVMemory");
    // Unloading directly, without Cancel, shows that storing is tied to the unload and not to the
    // button.
    host.Unload(wizard.Me());  // the window's close box takes Cancel's way
    // The switch itself has to be stored even when it is off, or the next load would find nothing
    // and turn the memory on as at a first run.
    EXPECT_EQ(Stored("Remember"), "0");
    EXPECT_EQ(Stored("Left"), "(absent)");
}

}  // namespace
}  // namespace belvo::testing
