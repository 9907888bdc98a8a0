// Next and Back along every path of the wizard, with the buttons each panel shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/wizard/WizardFixture.h"

namespace belvo::testing {
namespace {

// The buttons as each panel shows them, however it was reached.
struct Buttons {
    bool back, next, newForm;
    const char* cancel;
    bool reset, timer;
    // The defaulted comparison takes cancel as a pointer, so equal captions at different addresses
    // count as different. ExpectShown therefore compares the caption's text separately.
    bool operator==(const Buttons&) const = default;
};

// Lets GoogleTest print both sets of buttons in words when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Buttons& b) {
    return out << "back " << b.back << ", next " << b.next << ", new form " << b.newForm
               << ", cancel \"" << b.cancel << "\", reset " << b.reset << ", timer " << b.timer;
}

// Three panels differ from the rest: panel 0 has no way back, panel 3 adds Reset, and panel 10
// trades Next for New Form, renames Cancel and runs the timer.
Buttons ButtonsOf(int panel) {
    if (panel == 0) return {false, true, false, "Cancel", false, false};
    if (panel == 3) return {true, true, false, "Cancel", true, false};
    if (panel == 10) return {true, false, true, "Finished", false, true};
    return {true, true, false, "Cancel", false, false};
}

// The four answers are set once on panel 0, before the first step, and stay the same along the
// whole path.
struct Path {
    const char* name;
    bool mdiChild;
    int option;
    bool customFont;
    bool newForm;
    // N Next, B Back, n and b the small buttons of panel 2; each followed by the panel reached.
    std::vector<std::pair<char, int>> steps;
};

class Navigation : public WizardFixture, public ::testing::WithParamInterface<Path> {
protected:
    // Sets all four answers, the unchecked ones too, so a path does not depend on the wizard's
    // defaults.
    void Answer(const Path& path) {
        C("chkMDIChild").Set("Value", path.mdiChild ? 1.0 : 0.0);
        C("optResizeOption(" + std::to_string(path.option) + ")").Set("Value", true);
        C("chkCustomFont").Set("Value", path.customFont ? 1.0 : 0.0);
        C("chkNewForm").Set("Value", path.newForm ? 1.0 : 0.0);
    }

    void Press(char button) {
        const char* names[] = {"cmdNext", "cmdBack", "cmdSmallNext", "cmdSmallBack"};
        // The letter's place in "NBnb" is the index of the button's name, so the two lists must
        // keep the same order and a step may use no other letter.
        Click(names[std::string("NBnb").find(button)]);
    }

    void ExpectShown(int panel) {
        EXPECT_EQ(wizard.Panel(), panel);
        // Checks all eleven frames, 0 to 10, so a frame left visible behind the new one fails too.
        for (int other = 0; other < 11; ++other)
            EXPECT_EQ(C("fraWizard(" + std::to_string(other) + ")").Flag("Visible"), other == panel)
                << "panel " << other;
        Buttons shown{C("cmdBack").Flag("Enabled"),    C("cmdNext").Flag("Enabled"),
                      C("cmdNewForm").Flag("Enabled"), "",
                      C("cmdReset").Flag("Enabled"),   C("tmrFinished").Flag("Enabled")};
        const std::string cancel = C("cmdCancel").Caption();
        shown.cancel = cancel.c_str();
        Buttons expected = ButtonsOf(panel);
        EXPECT_EQ(cancel, expected.cancel);
        // The text has just been compared, so both sides get the same pointer and the comparison
        // below depends on the flags alone.
        shown.cancel = expected.cancel;
        EXPECT_EQ(shown, expected) << "on panel " << panel;
    }
};

TEST_P(Navigation, FollowsThePathAndShowsEachPanelsButtons) {
    Load();
    Answer(GetParam());
    ExpectShown(0);
    for (const auto& [button, panel] : GetParam().steps) {
        SCOPED_TRACE(std::string("after ") + button + " to " + std::to_string(panel));
        Press(button);
        ExpectShown(panel);
    }
}

// In these paths panel 1 appears for an MDI child, 2 for option 3 and 7 for custom fonts, while 8
// or 9 depends on the new-form answer. Option 0 skips 2 to 7, so its shortest path is 0, 8. Back
// must pass over the same panels as Next: from 8 it returns straight to 0 there, but to 6 or 7 on
// the longer paths.
INSTANTIATE_TEST_SUITE_P(
    EveryPath, Navigation,
    ::testing::Values(
        Path{"ResolutionOnlyToTheNewFormCodeAndBack", false, 0, false, true, {{'N', 8}, {'B', 0}}},
        Path{"ResolutionOnlyMdiChildOldForm",
             true,
             0,
             false,
             false,
             {{'N', 1}, {'N', 9}, {'N', 10}, {'B', 9}, {'B', 1}, {'B', 0}}},
        Path{"AllResizeWithoutCustomFonts",
             false,
             1,
             false,
             true,
             {{'N', 3},
              {'N', 4},
              {'N', 5},
              {'N', 6},
              {'N', 8},
              {'N', 10},
              {'B', 8},
              {'B', 6},
              {'B', 5},
              {'B', 4},
              {'B', 3},
              {'B', 0}}},
        Path{"AllFixedMdiChildWithCustomFonts",
             true,
             2,
             true,
             true,
             {{'N', 1},
              {'N', 3},
              {'N', 4},
              {'N', 5},
              {'N', 6},
              {'N', 7},
              {'N', 8},
              {'N', 10},
              {'B', 8},
              {'B', 7},
              {'B', 6},
              {'B', 5},
              {'B', 4},
              {'B', 3},
              {'B', 1},
              {'B', 0}}},
        Path{"CustomizeOldForm",
             false,
             3,
             false,
             false,
             {{'N', 2},
              {'N', 3},
              {'N', 4},
              {'N', 5},
              {'N', 6},
              {'N', 9},
              {'N', 10},
              {'B', 9},
              {'B', 6},
              {'B', 5},
              {'B', 4},
              {'B', 3},
              {'B', 2},
              {'B', 0}}},
        Path{"CustomizeMdiChildWithTheSmallButtons",
             true,
             3,
             false,
             true,
             {{'N', 1}, {'N', 2}, {'n', 3}, {'B', 2}, {'b', 1}, {'B', 0}}}),
    [](const ::testing::TestParamInfo<Path>& info) { return info.param.name; });

// Borrows ExpectShown for plain tests. They have no parameter, so they must not call GetParam.
class NavigationByPresentAnswers : public Navigation {};

TEST_F(NavigationByPresentAnswers, BackFromTheFinishGoesByTheNewFormBoxAsItIsNow) {
    Load();
    for (int i = 0; i < 6; ++i) Click("cmdNext");  // 3, 4, 5, 6, 8, 10
    ASSERT_EQ(wizard.Panel(), 10);
    // The way here led through panel 8. Clearing the box now must send Back to 9, so Back works
    // from the present answers and not from a record of visited panels.
    C("chkNewForm").Set("Value", 0.0);
    Click("cmdBack");
    ExpectShown(9);
}

TEST_F(NavigationByPresentAnswers, BackFromPlacementGoesByTheOptionAsItIsNow) {
    Load();
    C("optResizeOption(3)").Set("Value", true);
    Click("cmdNext");
    Click("cmdNext");
    ASSERT_EQ(wizard.Panel(), 3);
    // Panel 2 was passed on the way, but option 1 has no such panel, so Back goes from 3 directly
    // to 0.
    C("optResizeOption(1)").Set("Value", true);
    Click("cmdBack");
    ExpectShown(0);
}

TEST_F(NavigationByPresentAnswers, TheFinishRemindsOfTheBorderStyleOnlyWhenControlsResize) {
    const char* reminder =
        "Don't forget to set the BorderStyle of your dynamic form to 2 - Sizable.";
    Load();
    // Keeps panel 7 out of the way, since one more panel would make the press counts below wrong.
    C("chkCustomFont").Set("Value", 0.0);
    // The option, and how many Next presses reach the finish with it.
    for (auto [option, presses, text] : {std::tuple{1, 6, reminder}, std::tuple{3, 7, reminder},
                                         std::tuple{0, 2, ""}, std::tuple{2, 6, ""}}) {
        SCOPED_TRACE(option);
        C("optResizeOption(" + std::to_string(option) + ")").Set("Value", true);
        // Option 1 passes 3, 4, 5, 6, 8 and 10, six presses; option 3 adds panel 2 for seven;
        // option 0 needs just 8 and 10. The expected text is empty for 0 and 2, so a reminder left
        // from the round before would be noticed.
        for (int i = 0; i < presses; ++i) Click("cmdNext");
        ExpectShown(10);
        EXPECT_EQ(C("lblBorderStyle").Caption(), text);
        // Returns to panel 0 without loading the form again, so the next round counts its presses
        // from there.
        Click("cmdNewForm");
    }
}

TEST_F(NavigationByPresentAnswers, NewFormReturnsToPanelZeroKeepingEveryAnswer) {
    Load();
    C("txtFormName").Set("Text", std::string("frmOrders"));
    C("optResizeOption(2)").Set("Value", true);
    C("chkRemember").Set("Value", 1.0);
    // Option 2 takes as many steps as option 1; the assertion below stops the test if the defaults
    // ever add or remove a panel.
    for (int i = 0; i < 6; ++i) Click("cmdNext");
    ASSERT_EQ(wizard.Panel(), 10);
    Click("cmdNewForm");
    ExpectShown(0);
    EXPECT_EQ(C("txtFormName").Text(), "frmOrders");
    EXPECT_TRUE(C("optResizeOption(2)").Flag("Value"));
    EXPECT_EQ(C("chkRemember").Number("Value"), 1);
}

}  // namespace
}  // namespace belvo::testing
