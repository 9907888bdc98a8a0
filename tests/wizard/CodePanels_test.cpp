// The code panels through the wizard window: the answers gathered from its controls, the code
// boxes filled on the way to them, the copy buttons, and the finish panel.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/wizard/WizardFixture.h"
#include "wizard/AnswersFromWindow.h"

namespace belvo::testing {
namespace {

constexpr std::int16_t kTrue = -1;

// Loads the wizard window before each test body, so tests begin on a window with its starting
// values. Controls are addressed by name, with members of control arrays written as "name(index)".
class CodePanels : public WizardFixture {
protected:
    CodePanels() { Load(); }

    void Type(const std::string& box, const std::string& text) { C(box).Set("Text", text); }
    void AddItems(const std::string& list, const std::vector<std::string>& items) {
        for (const std::string& item : items) C(list).Call("AddItem", {item});
    }
    // Next until the panel is reached; fails when Next stops short of it.
    void NextTo(int panel) {
        // Clicks Next at most ten times, so a panel that refuses to be left ends in a failure and
        // not in an endless loop. The assertion returns from this helper alone, not from the test
        // that called it.
        for (int guard = 0; wizard.Panel() != panel && guard < 10; ++guard) Click("cmdNext");
        ASSERT_EQ(wizard.Panel(), panel);
    }
    std::string Box(const std::string& box) { return C(box).Text(); }
};

// The worked example's rows: four restrictions and one font limit.
EditorRows WorkedExampleRows() {
    EditorRows rows;
    rows.mnLastRow = 3;
    // The first name of each pair belongs to the restriction list and the second to the font-limit
    // list, which has one entry; Text1 therefore appears twice in row 0.
    rows.msCtrName = {{"Text1", "Text1"}, {"List1", ""}, {"Label1(2)*", ""}, {"Picture1", ""}};
    rows.mnRestrict = {
        {kTrue, kTrue, 0, 0, 0, 0, 0, 0, kTrue},  // left and top fixed
        {0, 0, 0, 0, 0, 0, 0, kTrue, kTrue},      // enlarged
        {0, 0, 0, 0, kTrue, 0, 0, 0, kTrue},      // width fixed
        {0, 0, kTrue, kTrue, 0, 0, 0, 0, 0},      // a container, right and bottom fixed
    };
    rows.msMaxFont = {"12", "", "", ""};
    // What the lists show is read from the lists.
    rows.ListCount = {0, 0};
    return rows;
}

// Sets the controls one by one and compares the whole CodeAnswers value, so an answer read from
// the wrong control shows up as a difference.
TEST_F(CodePanels, GatheringReadsEveryAnswerFromItsControlAndTheListsLengthsFromTheLists) {
    CodeAnswers expected;
    expected.txtFormName = "frmOrders";
    expected.chkNewForm = 0;
    expected.chkMDIChild = 1;
    expected.optResizeOption = 2;
    expected.txtMDIParent = "MDIForm1";
    expected.txtWidth = "4800";
    expected.txtHeight = "3600";
    expected.editors = WorkedExampleRows();
    // The rows handed over say {0, 0}. The expected 2 and 1 are the numbers of items put into the
    // two list boxes below, which proves that the counts come from there.
    expected.editors.ListCount = {2, 1};
    expected.mnPosition = 7;
    expected.optSize = 1;
    expected.txtFormWidth = "0.50";
    // Gathering keeps the ratio boxes as typed: "half" and the trailing zero of "0.50" must arrive
    // unchanged, since reading them as numbers is left to the generator.
    expected.txtFormHeight = "half";
    expected.chkRemember = 1;
    expected.chkUserRemember = 1;
    expected.optFontSize = 1;
    expected.chkCustomFont = 1;
    expected.chkAutoResize = 1;

    Type("txtFormName", "frmOrders");
    C("chkNewForm").Set("Value", 0.0);
    C("chkMDIChild").Set("Value", 1.0);
    C("optResizeOption(2)").Set("Value", true);
    Type("txtMDIParent", "MDIForm1");
    Type("txtWidth", "4800");
    Type("txtHeight", "3600");
    AddItems("lstRestricted(0)", {"Text1", "List1"});
    AddItems("lstRestricted(1)", {"Text1"});
    C("optSize(1)").Set("Value", true);
    Type("txtFormWidth", "0.50");
    Type("txtFormHeight", "half");
    C("chkRemember").Set("Value", 1.0);
    C("chkUserRemember").Set("Value", 1.0);
    C("optFontSize(1)").Set("Value", true);
    C("chkCustomFont").Set("Value", 1.0);
    C("chkAutoResize").Set("Value", 1.0);

    // The position and the rows are passed in as arguments, not read from controls; the 7 has to
    // come back as mnPosition.
    EXPECT_EQ(GatherCodeAnswers(wizard.Me(), 7, WorkedExampleRows()), expected);
}

TEST_F(CodePanels, NextIntoACodePanelFillsEveryBoxFromTheAnswersAsTheyAreThen) {
    Type("txtFormName", "Form1");
    // Panel 8 shows the complete code for a new form. With chkNewForm at 0 the path leads to panel
    // 9 instead, where the pieces stand in separate boxes.
    NextTo(8);
    EXPECT_EQ(Box("txtProcedures(0)"), "Private CBVForm1 As New CBelvo \r\n");
    EXPECT_EQ(Box("txtProcedures(1)"), "   Set CBVForm1.Form = Me");
    EXPECT_EQ(Box("txtProcedures(2)"), "   CBVForm1.Resize");
    EXPECT_EQ(Box("txtProcedures(3)"), "   Set CBVForm1 = Nothing");
    EXPECT_EQ(Box("txtGeneralDeclarations"),
              "Private CBVForm1 As New CBelvo \r\n\r\nPrivate Sub Form_Load()\r\n"
              "   Set CBVForm1.Form = Me\r\nEnd Sub\r\n\r\nPrivate Sub Form_Resize()\r\n"
              "   CBVForm1.Resize\r\nEnd Sub\r\n\r\nPrivate Sub Form_Unload(Cancel As Integer)\r\n"
              "   Set CBVForm1 = Nothing\r\nEnd Sub\r\n");
    EXPECT_EQ(C("txtProcedures(0)").Text("Tag"),
              "Code to be placed in the General declarations section of form to be made dynamic");

    // Another form with code, its own size and the auto-font-size switch: the next pass
    // through the code panel writes the text again.
    Click("cmdNext");
    Click("cmdNewForm");
    Type("txtFormName", "");
    Type("txtFormName", "frmOrders");
    C("chkNewForm").Set("Value", 0.0);
    C("optResizeOption(2)").Set("Value", true);
    C("optSize(1)").Set("Value", true);
    Type("txtFormWidth", "0.50");
    Type("txtFormHeight", "0.6");
    C("chkAutoResize").Set("Value", 1.0);
    NextTo(9);
    // The box text "0.50" has become 0.5 here, and no line of the first form is left over.
    EXPECT_EQ(Box("txtProcedures(1)"),
              "   Set CBVfrmOrders.Form = Me\r\n"
              "   CBVfrmOrders.RatioMove gnORIG_LEFT, , 0.5, 0.6");
    // Option 2 keeps all controls fixed, so the Form_Resize text of the first pass has to be
    // replaced by an empty one.
    EXPECT_EQ(Box("txtProcedures(2)"), "");
    EXPECT_EQ(Box("txtProcedures(0)"),
              "Private CBVfrmOrders As New CBelvo \r\n\r\nPrivate Sub chkBVAutoFontSize_Click()\r\n"
              "   CBVfrmOrders.MaxFontSize(Me) = chkBVAutoFontSize\r\nEnd Sub\r\n");
    EXPECT_EQ(C("txtProcedures(0)").Text("Tag"),
              "Code to be placed at the end of General declarations section of form to be made "
              "dynamic");
    // The status line shows the tag under the mouse, so the hint follows the switch without a text
    // of its own.
    MouseOver(C("txtProcedures(0)"));
    EXPECT_EQ(Status(), C("txtProcedures(0)").Text("Tag"));

    Click("cmdClear");
    for (const char* box : {"txtGeneralDeclarations", "txtProcedures(0)", "txtProcedures(1)",
                            "txtProcedures(2)", "txtProcedures(3)"})
        EXPECT_EQ(Box(box), "") << box;
}

struct Copy {
    const char* button;
    const char* box;
    int panel;
};

// CodePanels is a plain fixture, so the parameter comes in through WithParamInterface; that lets
// the same helpers serve tests with and without parameters.
class CopyButton : public CodePanels, public ::testing::WithParamInterface<Copy> {};

TEST_P(CopyButton, PutsTheBoxsTextAsItIsNowOnTheClipboardAndNothingElse) {
    Type("txtFormName", "Form1");
    // The separate boxes are on the path just for a form that already has code, so the answer must
    // change before NextTo.
    if (GetParam().panel == 9) C("chkNewForm").Set("Value", 0.0);
    NextTo(GetParam().panel);
    // The developer edits the box; Copy takes what it holds, line ends as they stand.
    const std::string edited = Box(GetParam().box) + "\r\n' edited\r\n";
    // The edit follows the filling of the box, which happens on the way to the panel. Copied text
    // that was generated anew would lack the added line.
    Type(GetParam().box, edited);
    // The clipboard and the prompts are kept as growing lists, so comparing sizes shows exactly
    // one copy and no message.
    const std::size_t before = desktop.clipboard.size();
    const std::size_t boxes = desktop.prompts.size();

    Click(GetParam().button);

    ASSERT_EQ(desktop.clipboard.size(), before + 1);
    EXPECT_EQ(desktop.clipboard.back(), edited);
    EXPECT_EQ(Box(GetParam().box), edited);
    EXPECT_EQ(desktop.prompts.size(), boxes) << "a copy confirms nothing";
}

INSTANTIATE_TEST_SUITE_P(Boxes, CopyButton,
                         ::testing::Values(Copy{"cmdCopyAll", "txtGeneralDeclarations", 8},
                                           Copy{"cmdCopy(0)", "txtProcedures(0)", 9},
                                           Copy{"cmdCopy(1)", "txtProcedures(1)", 9},
                                           Copy{"cmdCopy(2)", "txtProcedures(2)", 9},
                                           Copy{"cmdCopy(3)", "txtProcedures(3)", 9}));

TEST_F(CodePanels, CopyOnTheEmptyFormResizeBoxOfAllFixedPutsAnEmptyText) {
    C("chkNewForm").Set("Value", 0.0);
    C("optResizeOption(2)").Set("Value", true);
    NextTo(9);
    // The entry already present tells two outcomes apart: copying an empty text gives a second
    // entry, while ignoring the click would leave one.
    desktop.clipboard.push_back("before");
    Click("cmdCopy(2)");
    ASSERT_EQ(desktop.clipboard.size(), 2u);
    EXPECT_EQ(desktop.clipboard.back(), "");
}

// The pair holds the index of the resize option and whether the reminder is expected: options 1
// and 3 show it, 0 and 2 leave the label empty.
class Reminder : public CodePanels, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(Reminder, TheFinishPanelRemindsOfTheSizableBorderOnlyWhereControlsResize) {
    const auto [option, reminded] = GetParam();
    C("optResizeOption(" + std::to_string(option) + ")").Set("Value", true);
    NextTo(10);
    EXPECT_EQ(
        C("lblBorderStyle").Caption(),
        reminded ? "Don't forget to set the BorderStyle of your dynamic form to 2 - Sizable." : "");
    EXPECT_EQ(C("lblFiles(0)").Caption(), "CBelvo.cls\r\nMBelvo.bas");
    EXPECT_EQ(C("lblFiles(1)").Caption(), "modBVLtd.bas");
}

INSTANTIATE_TEST_SUITE_P(Options, Reminder,
                         ::testing::Values(std::pair{0, false}, std::pair{1, true},
                                           std::pair{2, false}, std::pair{3, true}));

TEST_F(CodePanels, TheFinishTimerPulsesTheCongratulationWhileThePanelIsShown) {
    // The window is enlarged first, because the pulse switches between the captured font size and
    // the one that follows the window; the test needs the second to be larger.
    SizeWindow(6810 * 2, 3510 * 2);
    Control& finish = C("lblFinish");
    NextTo(10);
    const double shown = finish.Number("FontSize");
    // Fires the timers a given number of times and records the font size after each tick, so a
    // sequence can be compared as a whole.
    auto ticks = [&](int count) {
        std::vector<double> sizes;
        for (int i = 0; i < count; ++i) {
            desktop.TickTimers();
            sizes.push_back(finish.Number("FontSize"));
        }
        return sizes;
    };

    // Capped at the size captured at load, then following the window again.
    const std::vector<double> pulse = ticks(3);
    // The first tick brings the captured size, the second the larger one that the panel showed on
    // entry, and the third the captured size again.
    const double captured = pulse[0];
    EXPECT_GT(pulse[1], captured);
    EXPECT_EQ(pulse[2], captured);
    EXPECT_EQ(shown, pulse[1]);

    Click("cmdBack");
    // The pulse stood at the captured size, so one more step would have enlarged the font; two
    // unchanged ticks show that it has stopped.
    EXPECT_EQ(ticks(2), (std::vector<double>{captured, captured})) << "Back stops the pulse";
    Click("cmdNext");
    EXPECT_GT(ticks(1)[0], captured) << "entering the panel again restarts it";
}

}  // namespace
}  // namespace belvo::testing
