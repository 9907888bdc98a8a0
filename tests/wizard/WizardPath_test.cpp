// The whole path through the wizard as a person answers it, where the panels' work meets: Clear
// after every panel was answered, New Form between two forms, and Remove before the code is
// written.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "host/DragAndDrop.h"
#include "host/Form.h"
#include "tests/wizard/WizardFixture.h"
#include "wizard/AnswersFromWindow.h"

namespace belvo::testing {
namespace {

struct Restriction {
    std::string name;
    std::vector<int> boxes;  // chkRestrict indexes to check
    bool container = false;
};

struct FontLimit {
    std::string name;
    std::string maxSize;  // "" for the first option
};

// The worked example's rows, with a row of each editor that a test can put between them.
const std::vector<Restriction> kRestrictions = {
    {"Text1", {0, 1}}, {"List1", {7}}, {"Label1(2)*", {4}}, {"Picture1", {2, 3}, true}};
const Restriction kMiddleRestriction = {"Spin1", {5, 6}, true};
const std::vector<FontLimit> kFontLimits = {{"Text1", "12"}, {"Combo1(3)*", ""}};
const FontLimit kMiddleFontLimit = {"Grid1(4)*", "9"};

// Public, so that a test can answer a second window beside its own.
// The rows with `row` put second.
template <typename Row>
std::vector<Row> WithSecond(const std::vector<Row>& rows, const Row& row) {
    std::vector<Row> with;
    for (const Row& each : rows) {
        with.push_back(each);
        if (with.size() == 1) with.push_back(row);
    }
    return with;
}

class WizardPath : public WizardFixture {
public:
    WizardPath() { Load(); }

    void Type(const std::string& box, const std::string& text) { C(box).Set("Text", text); }
    void NextTo(int panel) {
        for (int guard = 0; wizard.Panel() != panel && guard < 10; ++guard) Click("cmdNext");
        ASSERT_EQ(wizard.Panel(), panel);
    }
    void BackTo(int panel) {
        for (int guard = 0; wizard.Panel() != panel && guard < 10; ++guard) Click("cmdBack");
        ASSERT_EQ(wizard.Panel(), panel);
    }

    // Each row typed, its boxes set from unchecked ones, then added; the editor's panel is shown.
    void Add(const Restriction& row) {
        Type("txtRestricted(0)", row.name);
        for (int k = 0; k < 8; ++k) C("chkRestrict(" + std::to_string(k) + ")").Set("Value", 0.0);
        for (int k : row.boxes) Click("chkRestrict(" + std::to_string(k) + ")");
        Click(row.container ? "optCtrCon(1)" : "optCtrCon(0)");
        Click("cmdAdd(0)");
    }
    void Add(const FontLimit& row) {
        Type("txtRestricted(1)", row.name);
        Click(row.maxSize.empty() ? "optCtrFontSize(0)" : "optCtrFontSize(1)");
        Type("txtCtrFontSize", row.maxSize);
        Click("cmdAdd(1)");
    }
    void Remove(int editor, int row) {
        const std::string list = "lstRestricted(" + std::to_string(editor) + ")";
        C(list).Raise("GotFocus");
        C(list).Set("ListIndex", static_cast<double>(row));
        Click("cmdRemove(" + std::to_string(editor) + ")");
    }

    // Every panel of the Customize path answered away from its default, the restriction rows and
    // font limits given, ending on the code panel of a form with code.
    void AnswerEveryPanel(const std::vector<Restriction>& restrictions,
                          const std::vector<FontLimit>& limits) {
        Type("txtFormName", "frmOrders");
        Click("chkNewForm");
        Click("optResizeOption(3)");
        NextTo(2);
        for (const Restriction& row : restrictions) Add(row);
        NextTo(3);
        ASSERT_TRUE(DragAndDrop(C("imgForm"), C("imgPosition(4)"), 400, 300));
        NextTo(4);
        Click("optSize(1)");
        Click("cmdSizeSet");
        NextTo(5);
        Click("chkRemember");
        Click("chkUserRemember");
        NextTo(6);
        Click("optFontSize(1)");
        Click("chkCustomFont");
        Click("chkAutoResize");
        NextTo(7);
        for (const FontLimit& row : limits) Add(row);
        NextTo(9);
    }

    CodeAnswers Answers() {
        return GatherCodeAnswers(wizard.Me(), wizard.Position(), wizard.Editors());
    }
    std::vector<std::string> CodeBoxes() {
        std::vector<std::string> texts = {C("txtGeneralDeclarations").Text()};
        for (int box = 0; box < 4; ++box)
            texts.push_back(C("txtProcedures(" + std::to_string(box) + ")").Text());
        return texts;
    }
};

// A second window on a desktop of its own, for comparison.
class AnotherWindow : public WizardPath {
    void TestBody() override {}
};

// Clear after the whole path, from each panel that holds answers: every answer is what a fresh
// window holds, the lists are empty while their old rows stay behind in the arrays, no cell
// holds the small form, the size boxes follow the window again and the code boxes are empty.
class ClearAfterThePath : public WizardPath, public ::testing::WithParamInterface<int> {};

TEST_P(ClearAfterThePath, ResetsEveryPanelsAnswersAndKeepsThePanelAndItsButtons) {
    AnswerEveryPanel(kRestrictions, kFontLimits);
    BackTo(GetParam());
    const int rowsBehind = static_cast<int>(wizard.Editors().msCtrName.size());
    std::vector<bool> buttons;
    for (const char* button : {"cmdBack", "cmdNext", "cmdNewForm", "cmdReset"})
        buttons.push_back(C(button).Flag("Enabled"));

    Click("cmdClear");

    EXPECT_EQ(wizard.Panel(), GetParam());
    EXPECT_TRUE(C("fraWizard(" + std::to_string(GetParam()) + ")").Flag("Visible"));
    std::vector<bool> buttonsAfter;
    for (const char* button : {"cmdBack", "cmdNext", "cmdNewForm", "cmdReset"})
        buttonsAfter.push_back(C(button).Flag("Enabled"));
    EXPECT_EQ(buttonsAfter, buttons);

    // The editors: empty lists and boxes, no row ever added, the old rows left in the arrays.
    CodeAnswers answers = Answers();
    EXPECT_EQ(answers.editors.mnLastRow, -1);
    EXPECT_EQ(answers.editors.ListCount, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(static_cast<int>(answers.editors.msCtrName.size()), rowsBehind);
    for (const char* box : {"txtRestricted(0)", "txtRestricted(1)", "txtCtrFontSize"})
        EXPECT_EQ(C(box).Text(), "") << box;
    EXPECT_EQ(C("lblCustRestrict(0)").Caption(), "&Control:");
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(C("chkRestrict(" + std::to_string(k) + ")").Number("Value"), 0) << k;

    // Every answer the code is written from, as a fresh window on the same desktop holds it.
    AnotherWindow fresh;
    const CodeAnswers freshAnswers = fresh.Answers();
    answers.editors = freshAnswers.editors;
    EXPECT_EQ(answers, freshAnswers);

    // The cells: none holds the small form, which is back in the middle of the desktop.
    const std::string empty = C("imgNoImage").Text("Picture");
    for (int cell = 0; cell < 9; ++cell)
        EXPECT_EQ(C("imgPosition(" + std::to_string(cell) + ")").Text("Picture"), empty) << cell;
    EXPECT_TRUE(C("imgForm").Flag("Visible"));
    ExpectSmallFormInTheDesktopsMiddle();

    // The size panel: Original, unfrozen white boxes that follow the window, Set not pressable.
    EXPECT_FALSE(wizard.SizeSet());
    for (const char* box : {"txtFormWidth", "txtFormHeight"}) {
        EXPECT_TRUE(C(box).Flag("Enabled")) << box;
        EXPECT_EQ(C(box).Number("BackColor"), 0xFFFFFF) << box;
    }
    EXPECT_EQ(C("cmdSizeSet").Caption(), "&Set");
    EXPECT_FALSE(C("cmdSizeSet").Flag("Enabled"));
    EXPECT_EQ(C("lblFormSizeInst").Caption(), "");
    const std::string widthBefore = C("txtFormWidth").Text();
    SizeWindow(wizard.Me().Number("ScaleWidth") * 2, wizard.Me().Number("ScaleHeight"));
    EXPECT_NE(C("txtFormWidth").Text(), widthBefore);

    EXPECT_EQ(CodeBoxes(), std::vector<std::string>(5));
}

INSTANTIATE_TEST_SUITE_P(Panels, ClearAfterThePath, ::testing::Values(2, 3, 7, 9));

// New Form keeps every answer: the next pass through the code panel writes the same code.
TEST_F(WizardPath, NewFormKeepsEveryAnswerAndTheNextPassWritesTheSameCode) {
    AnswerEveryPanel(kRestrictions, kFontLimits);
    const CodeAnswers answers = Answers();
    const std::vector<std::string> code = CodeBoxes();
    ASSERT_NE(code[1], "");
    NextTo(10);
    Click("cmdNewForm");
    ASSERT_EQ(wizard.Panel(), 0);
    EXPECT_EQ(Answers(), answers);
    EXPECT_TRUE(C("cmdSizeSet").Flag("Enabled"));
    EXPECT_EQ(C("cmdSizeSet").Caption(), "Re&size");
    EXPECT_FALSE(C("imgForm").Flag("Visible"));
    NextTo(9);
    EXPECT_EQ(CodeBoxes(), code);
}

// Removing a middle row of each editor, then Next into the code panel, writes what a window
// given only the remaining rows writes: the later rows moved up with their own boxes and limits.
TEST_F(WizardPath, AfterRemoveOfAMiddleRowTheCodeIsThatOfTheRemainingRows) {
    AnswerEveryPanel(WithSecond(kRestrictions, kMiddleRestriction),
                     WithSecond(kFontLimits, kMiddleFontLimit));
    BackTo(7);
    Remove(1, 1);
    BackTo(2);
    Remove(0, 1);
    NextTo(9);
    const std::vector<std::string> code = CodeBoxes();

    AnotherWindow remaining;
    remaining.AnswerEveryPanel(kRestrictions, kFontLimits);
    EXPECT_EQ(code, remaining.CodeBoxes());
}

}  // namespace
}  // namespace belvo::testing
