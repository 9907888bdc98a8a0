// The placement, size, memory and font panels on the scripted desktop: every drop of the small
// form, Reset, the small form's place through resizes, the size panel's two states, the memory
// and font switches and the two copy buttons.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "host/DragAndDrop.h"
#include "host/Form.h"
#include "tests/wizard/WizardFixture.h"

namespace belvo::testing {
namespace {

// Works the wizard as a user would: a test loads the window, clicks or drags by control name, then
// reads back captions, pictures, places and flags. The position and size panels are reached with
// cmdNext, while the memory and font switches are pressed straight after Load, with no step to
// their panels. After a drag the helpers here answer two questions: which cell holds the small
// form, and where its middle is. GoogleTest makes a new fixture for each test, so desktop, host
// and wizard start afresh and no state passes between tests.
class PlacementPanels : public WizardFixture {
protected:
    // Next leads to panel 3 here because optResizeOption(1) is the choice in a fresh window. A
    // failed assertion leaves only this helper, so the calling test still goes on.
    void OnPositionPanel() {
        Load();
        Click("cmdNext");  // All Resize: the default-position panel
        ASSERT_EQ(wizard.Panel(), 3);
    }

    // x and y count from the target's own upper left corner. The result says whether the press
    // began a drag, not whether the drop changed anything: a drop on Picture3 returns true and
    // moves nothing.
    bool Drag(const std::string& source, const std::string& target, double x = 0, double y = 0) {
        return DragAndDrop(C(source), C(target), x, y);
    }

    std::string Cell(int index) { return "imgPosition(" + std::to_string(index) + ")"; }

    // The small form is on the screen picture exactly when no cell holds it, and only the
    // chosen cell shows its picture.
    void ExpectOneHolder(int position) {
        EXPECT_EQ(wizard.Position(), position);
        EXPECT_EQ(C("imgForm").Flag("Visible"), position == -1);
        const std::string form = C("imgForm").Text("Picture");
        const std::string empty = C("imgNoImage").Text("Picture");
        // With equal pictures the loop could not tell a full cell from an empty one and would pass
        // for nothing, so the check stops here.
        ASSERT_NE(form, empty);
        for (int cell = 0; cell < 9; ++cell)
            EXPECT_EQ(C(Cell(cell)).Text("Picture"), cell == position ? form : empty) << cell;
    }

    // Where the small form's middle is, on the screen picture: its left and top plus half its
    // size, rounded to whole twips with the remainder dropped.
    double MiddleX() { return C("imgForm").Number("Left") + Half("Width"); }
    double MiddleY() { return C("imgForm").Number("Top") + Half("Height"); }
    // The cast makes this a division of whole numbers: a width of 855 gives 427 and a height of
    // 375 gives 187. Halving the double would give 427.5, and the exact comparisons of the middles
    // would miss by half a twip.
    double Half(const char* size) {
        return static_cast<double>(static_cast<long>(std::nearbyint(C("imgForm").Number(size))) /
                                   2);
    }
};

// Every way the small form can be dropped, each after the drags before it.
struct Drop {
    const char* source;
    const char* target;
    double x, y;
    bool begins;  // a press on the source begins a drag
};
// Where the small form's middle ends, for the drops that place it on the screen picture.
enum class Middle { Kept, AtDropPoint, OnLargeForm, MovedFromItsMiddle };
struct DropCase {
    const char* name;
    std::vector<Drop> drops;
    // The cell that holds the form after the last drop, 0 to 8, or -1 for none.
    int position;
    Middle middle;
};

// GoogleTest finds this through the namespace of its argument; without it a failure would show the
// raw bytes of the case.
void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }

class EveryDrop : public PlacementPanels, public ::testing::WithParamInterface<DropCase> {};

// The expected middle is worked out anew for each drop, so the one compared after the loop belongs
// to the last drop. Earlier drops are checked only for whether they began a drag.
TEST_P(EveryDrop, TheChosenCellAloneHoldsTheSmallForm) {
    OnPositionPanel();
    const DropCase& c = GetParam();
    double middleX = MiddleX();
    double middleY = MiddleY();
    for (const Drop& drop : c.drops) {
        // The corner must be read before the drag, because a drop of the form onto itself is
        // measured from the corner it had until then.
        const double left = C("imgForm").Number("Left");
        const double top = C("imgForm").Number("Top");
        // Read again before each drop, so Kept means that the last drop did not move the middle. A
        // form dropped into a cell is hidden but keeps its place.
        middleX = MiddleX();
        middleY = MiddleY();
        EXPECT_EQ(Drag(drop.source, drop.target, drop.x, drop.y), drop.begins)
            << drop.source << " onto " << drop.target;
        switch (c.middle) {
            case Middle::Kept:
                break;
            case Middle::AtDropPoint:
                // imgDeskTop lies at 0, 0 in picScreen, so a point on it is already a point on the
                // screen picture.
                middleX = drop.x;
                middleY = drop.y;
                break;
            case Middle::OnLargeForm:
                // With the large form at 570, 690, a drop at 300, 150 on it puts the middle at
                // 870, 840.
                middleX = C("imgBigForm").Number("Left") + drop.x;
                middleY = C("imgBigForm").Number("Top") + drop.y;
                break;
            case Middle::MovedFromItsMiddle:
                // The old corner plus the drop point is where the pointer let go. From 480, 600 a
                // drop at 100, 50 puts the middle at 580, 650, which with a half width of 427
                // means a Left of 153.
                middleX = left + drop.x;
                middleY = top + drop.y;
                break;
        }
    }
    ExpectOneHolder(c.position);
    EXPECT_EQ(MiddleX(), middleX);
    EXPECT_EQ(MiddleY(), middleY);
}

// Rows with several drops reach states that one drop cannot: in ACellEmptiedBeginsNoDrag the form
// goes to cell 4, then to cell 8, and a press on cell 4 must then begin nothing and leave it in 8.
// The last argument names each test after its row, so the names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    PositionPanel, EveryDrop,
    ::testing::Values(DropCase{"OntoTheCentreCell",
                               {{"imgForm", "imgPosition(4)", 400, 300, true}},
                               4,
                               Middle::Kept},
                      DropCase{"FromCellToCell",
                               {{"imgForm", "imgPosition(4)", 0, 0, true},
                                {"imgPosition(4)", "imgPosition(8)", 0, 0, true}},
                               8,
                               Middle::Kept},
                      DropCase{"ACellOntoItself",
                               {{"imgForm", "imgPosition(4)", 0, 0, true},
                                {"imgPosition(4)", "imgPosition(4)", 100, 100, true}},
                               4,
                               Middle::Kept},
                      DropCase{"OutOfACellOntoTheDesktop",
                               {{"imgForm", "imgPosition(4)", 0, 0, true},
                                {"imgPosition(4)", "imgDeskTop", 600, 900, true}},
                               -1,
                               Middle::AtDropPoint},
                      DropCase{"OutOfACellOntoTheLargeForm",
                               {{"imgForm", "imgPosition(7)", 0, 0, true},
                                {"imgPosition(7)", "imgBigForm", 300, 150, true}},
                               -1,
                               Middle::OnLargeForm},
                      DropCase{"TheSmallFormOntoTheDesktop",
                               {{"imgForm", "imgDeskTop", 1000, 400, true}},
                               -1,
                               Middle::AtDropPoint},
                      DropCase{"TheSmallFormOntoItself",
                               {{"imgForm", "imgForm", 100, 50, true}},
                               -1,
                               Middle::MovedFromItsMiddle},
                      DropCase{"AnEmptyCellBeginsNoDrag",
                               {{"imgPosition(2)", "imgPosition(5)", 0, 0, false}},
                               -1,
                               Middle::Kept},
                      DropCase{"ACellEmptiedBeginsNoDrag",
                               {{"imgForm", "imgPosition(4)", 0, 0, true},
                                {"imgPosition(4)", "imgPosition(8)", 0, 0, true},
                                {"imgPosition(4)", "imgPosition(0)", 0, 0, false}},
                               8,
                               Middle::Kept},
                      DropCase{"ADropOnAnythingElseDoesNothing",
                               {{"imgForm", "Picture3", 100, 100, true}},
                               -1,
                               Middle::Kept}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(PlacementPanels, ResetEmptiesEveryCellAndCentresTheSmallFormOnTheDesktop) {
    OnPositionPanel();
    ASSERT_TRUE(Drag("imgForm", "imgPosition(6)"));
    // The layout starts cmdReset disabled and Click refuses a disabled control, so this also shows
    // that it has been enabled by now.
    Click("cmdReset");
    ExpectOneHolder(-1);
    ExpectSmallFormInTheDesktopsMiddle();
}

// The window's instance records each new place of the small form: a later resize keeps it there,
// in proportion to the screen picture, instead of returning it to where it was captured.
TEST_F(PlacementPanels, AfterADropOrResetTheSmallFormKeepsItsPlaceAtAnyWindowSize) {
    OnPositionPanel();
    Control& form = C("imgForm");
    Control& screen = C("picScreen");
    const auto fractions = [&] {
        return std::vector<double>{form.Number("Left") / screen.Number("ScaleWidth"),
                                   form.Number("Top") / screen.Number("ScaleHeight")};
    };
    const double designWidth = wizard.Me().Number("ScaleWidth");
    const double designHeight = wizard.Me().Number("ScaleHeight");
    for (const char* after : {"drop", "reset"}) {
        // Each pass starts from the design size, because the one before it ended at 1.25 times
        // that.
        SizeWindow(designWidth, designHeight);
        if (std::string(after) == "drop")
            ASSERT_TRUE(Drag("imgForm", "imgDeskTop", 300, 1200));
        else
            Click("cmdReset");
        const std::vector<double> placed = fractions();
        for (double scale : {1.5, 2.0, 1.25}) {
            SizeWindow(designWidth * scale, designHeight * scale);
            const std::vector<double> now = fractions();
            // Fractions are turned back into twips so that the allowance is one twip at any size.
            // A Left of -127 on a picture 1710 wide is about -0.074, and at twice the width it
            // must come out within one twip of -254.
            EXPECT_NEAR(now[0] * screen.Number("ScaleWidth"),
                        placed[0] * screen.Number("ScaleWidth"), 1)
                << after << " at " << scale;
            EXPECT_NEAR(now[1] * screen.Number("ScaleHeight"),
                        placed[1] * screen.Number("ScaleHeight"), 1)
                << after << " at " << scale;
        }
    }
}

// The size panel: what each press leaves, and whether the boxes then follow the window.
TEST_F(PlacementPanels, TheSizeBoxesFollowTheWindowUnlessFrozenBySet) {
    Load();
    Click("cmdNext");
    Click("cmdNext");
    ASSERT_EQ(wizard.Panel(), 4);
    // The high byte is blue and the low byte red, so 0xFFFF00 is cyan and not yellow.
    constexpr double kWhite = 0xFFFFFF, kCyan = 0xFFFF00;
    struct Step {
        const char* press;
        bool frozen;
        bool boxesEnabled;
        double colour;
        const char* caption;
        bool setEnabled;
        bool instruction;
    };
    // Each row starts from what the row before it left, so they cannot be reordered. The button
    // goes by its caption: in the fourth row optSize(1) unfreezes the boxes but leaves Re&size
    // showing, so the next press only brings back &Set and one more is needed to freeze. Pressing
    // optSize(0) while frozen keeps the boxes frozen.
    const std::vector<Step> steps = {
        {"optSize(1)", false, true, kWhite, "&Set", true, true},
        {"cmdSizeSet", true, false, kCyan, "Re&size", true, true},
        {"optSize(0)", true, false, kCyan, "Re&size", false, false},
        {"optSize(1)", false, true, kWhite, "Re&size", true, true},
        {"cmdSizeSet", false, true, kWhite, "&Set", true, true},
        {"cmdSizeSet", true, false, kCyan, "Re&size", true, true},
        {"cmdSizeSet", false, true, kWhite, "&Set", true, true},
        {"optSize(0)", false, false, kWhite, "&Set", false, false},
    };
    // Grows by 1920 at each step, up to 22560 at the eighth, so boxes that follow the window have
    // a new width to show every time.
    double width = 7200;
    for (const Step& step : steps) {
        Click(step.press);
        // Read after the press and before the move, so that only a change made by the move counts
        // as following.
        const std::string shown = C("txtFormWidth").Text();
        width += 1920;
        wizard.Me().Call("Move", {0.0, 0.0, width, 5400.0});
        SCOPED_TRACE(std::string(step.press) + " then the window " + std::to_string(width));
        EXPECT_EQ(wizard.SizeSet(), step.frozen);
        for (const char* box : {"txtFormWidth", "txtFormHeight"}) {
            EXPECT_EQ(C(box).Flag("Enabled"), step.boxesEnabled) << box;
            EXPECT_EQ(C(box).Number("BackColor"), step.colour) << box;
        }
        EXPECT_EQ(C("cmdSizeSet").Caption(), step.caption);
        EXPECT_EQ(C("cmdSizeSet").Text("Tag"),
                  std::string(step.caption) == "&Set"
                      ? "Set the size of the resizable form to the current proportional values "
                        "in the boxes"
                      : "Allow the size for the dynamic form to be reset");
        EXPECT_EQ(C("cmdSizeSet").Flag("Enabled"), step.setEnabled);
        EXPECT_EQ(C("lblFormSizeInst").Caption().empty(), !step.instruction);
        // The width box alone decides this, since the height stays at 5400 from the first move on.
        const bool follows = C("txtFormWidth").Text() != shown;
        EXPECT_EQ(follows, !step.frozen);
    }
}

TEST_F(PlacementPanels, CustomShowsTheInstructionAndTheWindowsPresentSize) {
    Load();
    desktop.screen = {19200, 14400};
    // Half of the screen's 19200, which is where the 0.5 at the end comes from.
    wizard.Me().Call("Move", {0.0, 0.0, 9600.0, 3600.0});
    Click("cmdNext");
    Click("cmdNext");
    // No ratio reads like this, so the 0.5 cannot be left over from before optSize(1) was pressed.
    C("txtFormWidth").Set("Text", std::string("typed"));
    Click("optSize(1)");
    EXPECT_EQ(C("lblFormSizeInst").Caption(),
              "Resize this wizard form to the size which the new resizable form is required to be "
              "(in proportion to the screen size) or enter these values (form size as a fraction "
              "of the screen size). After the desired dimensions are attained press 'Set'.");
    EXPECT_EQ(C("txtFormWidth").Text(), "0.5");
}

TEST_F(PlacementPanels, ToggleMemoryDependsOnRememberAndCarriesItsInstructionAndCopy) {
    Load();
    const std::string instruction =
        "Add a checkbox to the form and name it chkBVMemory. (It will be resized and "
        "repositioned automatically.)";
    EXPECT_FALSE(C("chkUserRemember").Flag("Enabled"));
    Click("chkRemember");
    EXPECT_TRUE(C("chkUserRemember").Flag("Enabled"));
    EXPECT_FALSE(C("cmdRemCopy").Flag("Enabled"));
    Click("chkUserRemember");
    EXPECT_EQ(C("lblMemory").Caption(), instruction);
    EXPECT_TRUE(C("cmdRemCopy").Flag("Enabled"));
    Click("chkUserRemember");
    EXPECT_EQ(C("lblMemory").Caption(), "");
    EXPECT_FALSE(C("cmdRemCopy").Flag("Enabled"));
    // Switched on again so that turning chkRemember off has a value, an instruction and a copy
    // button to clear.
    Click("chkUserRemember");
    Click("chkRemember");  // off: the switch for it goes too
    EXPECT_EQ(C("chkUserRemember").Number("Value"), 0);
    EXPECT_FALSE(C("chkUserRemember").Flag("Enabled"));
    EXPECT_EQ(C("lblMemory").Caption(), "");
    EXPECT_FALSE(C("cmdRemCopy").Flag("Enabled"));
}

TEST_F(PlacementPanels, TheAutoFontSizeSwitchCarriesItsInstructionAndCopy) {
    Load();
    Click("chkAutoResize");
    EXPECT_EQ(C("lblAutoFontInst").Caption(),
              "Add a checkbox to the form and name it chkBVAutoFontSize. (It will be resized and "
              "repositioned automatically.)");
    EXPECT_TRUE(C("cmdCopyChkFont").Flag("Enabled"));
    Click("chkAutoResize");
    EXPECT_EQ(C("lblAutoFontInst").Caption(), "");
    EXPECT_FALSE(C("cmdCopyChkFont").Flag("Enabled"));
}

TEST_F(PlacementPanels, TheFirstPerControlFontChoiceIsTheOppositeOfTheDefault) {
    Load();
    struct Case {
        const char* option;
        const char* caption;
        const char* tag;
    };
    // The layout's caption is Fi&xed, while the second row wants &Fixed, so a caption that was
    // never rewritten would fail too.
    for (const Case& c :
         {Case{"optFontSize(1)", "&Resize",
               "Control's font size will resize in proportion to form size"},
          Case{"optFontSize(0)", "&Fixed", "Control's font size will remain fixed"}}) {
        Click(c.option);
        EXPECT_EQ(C("optCtrFontSize(0)").Caption(), c.caption) << c.option;
        EXPECT_EQ(C("optCtrFontSize(0)").Text("Tag"), c.tag) << c.option;
    }
}

TEST_F(PlacementPanels, TheCopyButtonsPutExactlyTheCheckBoxNameOnTheClipboard) {
    Load();
    // cmdRemCopy needs chkUserRemember, which in turn is disabled until chkRemember is on, so the
    // order of these clicks matters.
    Click("chkRemember");
    Click("chkUserRemember");
    Click("chkAutoResize");
    for (const auto& [button, name] : {std::pair{"cmdRemCopy", "chkBVMemory"},
                                       std::pair{"cmdCopyChkFont", "chkBVAutoFontSize"}}) {
        Click(button);
        ASSERT_FALSE(desktop.clipboard.empty());
        EXPECT_EQ(desktop.clipboard.back(), name);
    }
    // One entry for each press, so a button that copied twice would show here.
    EXPECT_EQ(desktop.clipboard.size(), 2U);
}

}  // namespace
}  // namespace belvo::testing
