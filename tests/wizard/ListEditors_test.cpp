// The restriction editor (panel 2) and the font-limit editor (panel 7): Add, Save, Remove and
// the list's Click on the rows the code generator reads, the Enlarge interplay of the
// restriction boxes, the default button, and the maximum sizes that are refused.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/Form.h"
#include "tests/wizard/WizardFixture.h"
#include "wizard/CodeGenerator.h"
#include "wizard/ListEditors.h"

namespace belvo::testing {
namespace {

using Row = std::array<std::int16_t, 9>;
constexpr std::int16_t T = -1;  // True as the rows keep it

// Public, so that the tables' steps can use a person's hands.
class ListEditorsTest : public WizardFixture {
public:
    // The wizard is loaded here, so the test bodies start on a loaded form and do not call Load
    // themselves.
    ListEditorsTest() { Load(); }
    using WizardFixture::C;
    using WizardFixture::Click;

    // Names an element of a control array: E("lstRestricted", 1) is "lstRestricted(1)". Editor 0
    // holds the restrictions and editor 1 the font limits.
    static std::string E(const char* name, int editor) {
        return std::string(name) + "(" + std::to_string(editor) + ")";
    }
    void Type(int editor, const std::string& text) {
        C(E("txtRestricted", editor)).Set("Text", text);
    }
    // A person's click on a row: the list takes the focus, then the row.
    void Select(int editor, int row) {
        C(E("lstRestricted", editor)).Raise("GotFocus");
        // Row -1 clears the selection instead of choosing a row.
        C(E("lstRestricted", editor)).Set("ListIndex", static_cast<double>(row));
    }
    // Sets the restriction boxes 0 to 7 and the control-or-container choice, in that order.
    void Boxes(const std::array<int, 8>& values, bool control = true) {
        // The order matters, because a box's handler can change other boxes. Enlarge, box 7, comes
        // last: setting it alone also checks boxes 0 to 3. The option follows the boxes, and
        // choosing Container while Enlarge is checked clears them again.
        for (int k = 0; k < 8; ++k)
            C("chkRestrict(" + std::to_string(k) + ")").Set("Value", double(values[k]));
        C(control ? "optCtrCon(0)" : "optCtrCon(1)").Set("Value", true);
    }
    // Reads the boxes on the form, not the stored rows, so a test can tell what is shown from what
    // was saved.
    std::array<int, 8> ShownBoxes() {
        std::array<int, 8> shown{};
        for (int k = 0; k < 8; ++k)
            shown[k] =
                static_cast<int>(C("chkRestrict(" + std::to_string(k) + ")").Number("Value"));
        return shown;
    }
    void AddRestriction(const std::string& name, const std::array<int, 8>& values,
                        bool control = true) {
        // The name goes in first because typing is what enables Add; after an earlier Add the
        // button is disabled even though the box still holds its text.
        Type(0, name);
        Boxes(values, control);
        Click("cmdAdd(0)");
    }
    // The font choice: the first option, or "&Max.Size:" with the box's text.
    void FontChoice(std::optional<std::string> maxSize) {
        // The option is chosen before the text is set, since the text box is enabled just under
        // the maximum-size option. Without a size the box keeps whatever it held, which the font
        // cases rely on.
        C(maxSize ? "optCtrFontSize(1)" : "optCtrFontSize(0)").Set("Value", true);
        if (maxSize) C("txtCtrFontSize").Set("Text", *maxSize);
    }
    void AddFontLimit(const std::string& name, std::optional<std::string> maxSize) {
        Type(1, name);
        FontChoice(std::move(maxSize));
        Click("cmdAdd(1)");
    }
    // What the font panel does to the first option while fonts are fixed by default.
    void FontsFixedByDefault() { C("optCtrFontSize(0)").Set("Caption", std::string("&Resize")); }

    std::vector<std::string> Items(int editor) { return C(E("lstRestricted", editor)).Items(); }
    std::vector<std::string> Names(int editor) {
        // Goes through the whole array, including rows that Remove or Clear left behind, so the
        // result can be longer than Items for the same editor.
        std::vector<std::string> names;
        for (const auto& row : wizard.Editors().msCtrName) names.push_back(row[editor]);
        return names;
    }
    bool Enabled(const std::string& name) { return C(name).Flag("Enabled"); }
};

// ---- The restriction editor --------------------------------------------------------------

const Row kLeftTop = {T, T, 0, 0, 0, 0, 0, 0, T};
// Elements 0 to 7 follow the restriction boxes and element 8 is True for a control, so this is box
// 4 on a control.
const Row kWidth = {0, 0, 0, 0, T, 0, 0, 0, T};
// The outcome of checking box 7 alone: its handler also checks the four distances, 0 to 3, before
// Add stores the row.
const Row kEnlarged = {T, T, T, T, 0, 0, 0, T, T};
// Element 8 is 0 because the row is added with Container chosen.
const Row kContainer = {0, 0, T, T, 0, 0, T, 0, 0};

// The list and the arrays are expected separately because they part company after a Remove: the
// list gets shorter and the arrays do not.
struct RestrictionCase {
    const char* name;
    std::function<void(ListEditorsTest&)> act;  // after Add of a, b, c with the rows above
    std::vector<std::string> items;
    std::vector<std::string> names;  // msCtrName column 0, every row the array holds
    std::vector<Row> rows;           // mnRestrict, every row
};

void PrintTo(const RestrictionCase& c, std::ostream* os) { *os << c.name; }

class RestrictionEditor : public ListEditorsTest,
                          public ::testing::WithParamInterface<RestrictionCase> {};

// Each case begins with the same three rows, at indexes 0 to 2, and its act works on those. The
// list, its stored count and the arrays are then compared as wholes, so a stray write to another
// row fails as well.
TEST_P(RestrictionEditor, KeepsTheRowsTheGeneratorReads) {
    AddRestriction("txtA", {1, 1, 0, 0, 0, 0, 0, 0});
    AddRestriction("lstB", {0, 0, 0, 0, 0, 0, 0, 1});
    AddRestriction("picC", {0, 0, 1, 1, 0, 0, 1, 0}, false);
    GetParam().act(*this);
    const EditorRows& rows = wizard.Editors();
    EXPECT_EQ(Items(0), GetParam().items);
    EXPECT_EQ(rows.ListCount[0], static_cast<std::int16_t>(GetParam().items.size()));
    EXPECT_EQ(Names(0), GetParam().names);
    EXPECT_EQ(rows.mnRestrict, GetParam().rows);
    // The last row follows the array and not the list. After the middle row is removed the list
    // has 2 items, but the array still has 3 rows and mnLastRow stays 2.
    EXPECT_EQ(rows.mnLastRow, static_cast<std::int16_t>(rows.msCtrName.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestrictionEditor,
    ::testing::Values(RestrictionCase{"Add",
                                      [](ListEditorsTest&) {},
                                      {"txtA", "lstB", "picC"},
                                      {"txtA", "lstB", "picC"},
                                      {kLeftTop, kEnlarged, kContainer}},
                      RestrictionCase{"RemoveTheMiddleRowLeavesTheLastBehind",
                                      [](ListEditorsTest& t) {
                                          // Row 2 is copied down over row 1 and is not erased,
                                          // which is why picC and its values appear twice in the
                                          // arrays.
                                          t.Select(0, 1);
                                          t.Click("cmdRemove(0)");
                                      },
                                      {"txtA", "picC"},
                                      {"txtA", "picC", "picC"},
                                      {kLeftTop, kContainer, kContainer}},
                      RestrictionCase{"RemoveTheLastRowKeepsItsValues",
                                      [](ListEditorsTest& t) {
                                          // No later row exists to move down, so the arrays stay
                                          // as they were and just the list and its count get
                                          // shorter.
                                          t.Select(0, 2);
                                          t.Click("cmdRemove(0)");
                                      },
                                      {"txtA", "lstB"},
                                      {"txtA", "lstB", "picC"},
                                      {kLeftTop, kEnlarged, kContainer}},
                      RestrictionCase{"AddAfterRemoveOverwritesTheRowLeftBehind",
                                      [](ListEditorsTest& t) {
                                          // The removal leaves lstB, picC, picC in the arrays and
                                          // two items in the list. The new row goes in at the
                                          // list's count, index 2, and so replaces the left-over
                                          // picC instead of becoming row 3.
                                          t.Select(0, 0);
                                          t.Click("cmdRemove(0)");
                                          t.AddRestriction("cmdD", {0, 0, 0, 0, 1, 0, 0, 0});
                                      },
                                      {"lstB", "picC", "cmdD"},
                                      {"lstB", "picC", "cmdD"},
                                      {kEnlarged, kContainer, kWidth}},
                      RestrictionCase{"SaveStoresTheBoxesInTheSelectedRowOnly",
                                      [](ListEditorsTest& t) {
                                          // Row 2 was stored as a container. Boxes chooses Control
                                          // by default, so after Save element 8 has changed along
                                          // with the boxes and the row equals kWidth.
                                          t.Select(0, 2);
                                          t.Boxes({0, 0, 0, 0, 1, 0, 0, 0});
                                          t.Click("cmdSave(0)");
                                      },
                                      {"txtA", "lstB", "picC"},
                                      {"txtA", "lstB", "picC"},
                                      {kLeftTop, kEnlarged, kWidth}},
                      RestrictionCase{"SaveAndRemoveWithoutASelectionDoNothing",
                                      [](ListEditorsTest& t) {
                                          // The list takes the focus but no row is chosen, so
                                          // ListIndex is still -1 from the last Add when Save and
                                          // Remove are clicked.
                                          t.C("lstRestricted(0)").Raise("GotFocus");
                                          t.Boxes({0, 0, 0, 0, 1, 0, 0, 0});
                                          t.Click("cmdSave(0)");
                                          t.Click("cmdRemove(0)");
                                      },
                                      {"txtA", "lstB", "picC"},
                                      {"txtA", "lstB", "picC"},
                                      {kLeftTop, kEnlarged, kContainer}},
                      RestrictionCase{"DuplicateNamesAreAccepted",
                                      [](ListEditorsTest& t) {
                                          // Rows are told apart by index and not by name: the
                                          // second txtA becomes row 3 and row 0 keeps its own
                                          // values.
                                          t.AddRestriction("txtA", {0, 0, 0, 0, 1, 0, 0, 0});
                                      },
                                      {"txtA", "lstB", "picC", "txtA"},
                                      {"txtA", "lstB", "picC", "txtA"},
                                      {kLeftTop, kEnlarged, kContainer, kWidth}},
                      RestrictionCase{"AddAfterClearCutsTheRowsBack",
                                      [](ListEditorsTest& t) {
                                          // The three old rows are still in the arrays after
                                          // Clear. The next Add writes row 0 and drops rows 1 and
                                          // 2, so no old restriction stays behind the new one.
                                          t.Click("cmdClear");
                                          t.AddRestriction("cmdD", {0, 0, 0, 0, 1, 0, 0, 0});
                                      },
                                      {"cmdD"},
                                      {"cmdD"},
                                      {kWidth}}),
    [](const ::testing::TestParamInfo<RestrictionCase>& info) { return info.param.name; });

// Clear empties the lists but not the rows; the first Add after it keeps only row 0, and there
// the other editor's old name.
TEST_F(ListEditorsTest, ClearLeavesTheRowsBehindUntilTheNextAdd) {
    AddRestriction("txtA", {1, 0, 0, 0, 0, 0, 0, 0});
    AddRestriction("txtB", {0, 1, 0, 0, 0, 0, 0, 0});
    AddFontLimit("lblA", std::string("10"));
    Click("cmdClear");
    // Held by reference, so the checks after the later Add read the new state through the same
    // name.
    const EditorRows& rows = wizard.Editors();
    EXPECT_EQ(rows.mnLastRow, -1);
    EXPECT_EQ(rows.ListCount, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(Names(0), (std::vector<std::string>{"txtA", "txtB"}));
    EXPECT_EQ(rows.mnRestrict.size(), 2u);
    // One limit beside two rows of names: adding restrictions does not lengthen msMaxFont, so
    // these arrays must not be assumed to have equal lengths.
    EXPECT_EQ(rows.msMaxFont, std::vector<std::string>{"10"});
    AddFontLimit("lblB", std::nullopt);
    EXPECT_EQ(rows.mnLastRow, 0);
    // The new font limit fills its own column of row 0. The restriction column of that row is not
    // blanked and still reads txtA, though the restriction list is empty.
    EXPECT_EQ(Names(0), std::vector<std::string>{"txtA"});
    EXPECT_EQ(Names(1), std::vector<std::string>{"lblB"});
    EXPECT_EQ(rows.msMaxFont, std::vector<std::string>{"0"});
}

TEST_F(ListEditorsTest, AfterAddTheBoxKeepsItsTextAndNoRowIsSelected) {
    AddRestriction("txtA", {1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(C("txtRestricted(0)").Text(), "txtA");
    EXPECT_EQ(C("lstRestricted(0)").Number("ListIndex"), -1);
    // Add is off while the box still holds a name, so its state does not depend on the text alone;
    // typing turns it on again.
    EXPECT_FALSE(Enabled("cmdAdd(0)"));
}

TEST_F(ListEditorsTest, SelectingARowShowsItsStoredBoxesAndDropsUnsavedEdits) {
    AddRestriction("lstB", {0, 0, 0, 0, 0, 0, 0, 1});
    AddRestriction("picC", {0, 0, 1, 1, 0, 0, 1, 0}, false);
    struct Shown {
        int row;
        std::array<int, 8> boxes;
        const char* option;
        const char* label;
    };
    // The rows alternate between container and control, so the option and the label must switch in
    // both directions. Row 0 was given box 7 alone but comes back with the four distances too, as
    // it was stored.
    for (const Shown& shown : {Shown{1, {0, 0, 1, 1, 0, 0, 1, 0}, "optCtrCon(1)", "&Container:"},
                               Shown{0, {1, 1, 1, 1, 0, 0, 0, 1}, "optCtrCon(0)", "&Control:"},
                               Shown{1, {0, 0, 1, 1, 0, 0, 1, 0}, "optCtrCon(1)", "&Container:"}}) {
        Boxes({1, 0, 0, 0, 1, 1, 0, 0});  // edited, never saved
        // Deselecting first makes the next line a real change of ListIndex, whichever row was
        // current before.
        Select(0, -1);
        Select(0, shown.row);
        EXPECT_EQ(ShownBoxes(), shown.boxes) << "row " << shown.row;
        EXPECT_TRUE(C(shown.option).Flag("Value")) << "row " << shown.row;
        EXPECT_EQ(C("lblCustRestrict(0)").Caption(), shown.label);
        EXPECT_TRUE(Enabled("cmdSave(0)"));
        EXPECT_TRUE(Enabled("cmdRemove(0)"));
    }
    // The boxes were edited three times without Save, and the stored row still holds what Add put
    // there.
    EXPECT_EQ(wizard.Editors().mnRestrict[0], kEnlarged);
}

TEST_F(ListEditorsTest, SaveKeepsTheRowSelectedAndDisablesSaveAndRemove) {
    AddRestriction("txtA", {1, 0, 0, 0, 0, 0, 0, 0});
    Select(0, 0);
    Click("cmdSave(0)");
    // The row stays selected while both buttons go off, so the buttons do not simply mirror the
    // selection.
    EXPECT_EQ(C("lstRestricted(0)").Number("ListIndex"), 0);
    EXPECT_FALSE(Enabled("cmdSave(0)"));
    EXPECT_FALSE(Enabled("cmdRemove(0)"));
}

TEST_F(ListEditorsTest, TypingDeselectsTheListAndAnEmptyBoxDisablesAdd) {
    AddRestriction("txtA", {1, 0, 0, 0, 0, 0, 0, 0});
    Select(0, 0);
    // A changed name no longer belongs to the selected row. Dropping the selection takes Save and
    // Remove away and leaves Add as the way to store it.
    Type(0, "txtAB");
    EXPECT_EQ(C("lstRestricted(0)").Number("ListIndex"), -1);
    EXPECT_FALSE(Enabled("cmdSave(0)"));
    EXPECT_FALSE(Enabled("cmdRemove(0)"));
    EXPECT_TRUE(Enabled("cmdAdd(0)"));
    Type(0, "");
    EXPECT_FALSE(Enabled("cmdAdd(0)"));
}

// ---- The restriction boxes and Enlarge ---------------------------------------------------

// Boxes 0 to 7 as a person sees them, "1" checked: "11110001" is the four distances and Enlarge.
struct BoxCase {
    // The two strings are read by Read and must hold eight characters, one for each box in index
    // order.
    const char* name;
    const char* before;
    bool control;     // the choice before: Control, else Container
    const char* act;  // the box or option a person clicks
    const char* after;
    bool controlAfter;        // Control chosen afterwards, and the name box labelled so
    bool fontListDeselected;  // editor 1 lost its selection and its Save and Remove
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class RestrictionBoxes : public ListEditorsTest, public ::testing::WithParamInterface<BoxCase> {
protected:
    // A character other than '1' counts as unchecked.
    static std::array<int, 8> Read(const char* boxes) {
        std::array<int, 8> values{};
        for (int k = 0; k < 8; ++k) values[k] = boxes[k] == '1' ? 1 : 0;
        return values;
    }
};

TEST_P(RestrictionBoxes, FollowEnlarge) {
    const BoxCase& c = GetParam();
    AddFontLimit("lblTitle", std::nullopt);
    Boxes(Read(c.before), c.control);
    // The font row is selected after the boxes are set up, because changing boxes or choosing
    // Container can itself deselect that list. What the checks below see is then the effect of the
    // one click under test.
    Select(1, 0);
    Click(c.act);
    EXPECT_EQ(ShownBoxes(), Read(c.after));
    EXPECT_TRUE(C(c.controlAfter ? "optCtrCon(0)" : "optCtrCon(1)").Flag("Value"));
    EXPECT_EQ(C("lblCustRestrict(0)").Caption(), c.controlAfter ? "&Control:" : "&Container:");
    // Each case expects either the row selected above, 0, or no row, -1; the two buttons of the
    // font editor must agree with it.
    EXPECT_EQ(C("lstRestricted(1)").Number("ListIndex"), c.fontListDeselected ? -1 : 0);
    EXPECT_EQ(Enabled("cmdSave(1)"), !c.fontListDeselected);
    EXPECT_EQ(Enabled("cmdRemove(1)"), !c.fontListDeselected);
}

// A clicked box toggles before the Enlarge rule applies: box 0 clicked in 11110001 gives 01110000,
// where 0 was unchecked by the click, 7 by the rule, and 1 to 3 stay. Container clears the boxes
// if Enlarge was checked, yet leaves 10000110 alone. In these cases the font list loses its
// selection when Container is clicked, or another box is clicked while Enlarge is checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestrictionBoxes,
    ::testing::Values(BoxCase{"CheckingEnlargeFixesTheDistancesAndChoosesControl", "00001110",
                              false, "chkRestrict(7)", "11110001", true, false},
                      BoxCase{"UncheckingEnlargeClearsAllButAlreadyRestricted", "11110001", true,
                              "chkRestrict(7)", "00000000", true, false},
                      BoxCase{"AnotherBoxWhileEnlargedUnchecksOnlyEnlarge", "11110001", true,
                              "chkRestrict(4)", "11111000", true, true},
                      BoxCase{"ADistanceWhileEnlargedUnchecksEnlargeAndItself", "11110001", true,
                              "chkRestrict(0)", "01110000", true, true},
                      BoxCase{"ContainerWhileEnlargedClearsEnlargeAndTheBoxes", "11110001", true,
                              "optCtrCon(1)", "00000000", false, true},
                      BoxCase{"ContainerKeepsTheBoxesWithoutEnlarge", "10000110", true,
                              "optCtrCon(1)", "10000110", false, true},
                      BoxCase{"ABoxWithoutEnlargeChangesNothingElse", "00000010", true,
                              "chkRestrict(2)", "00100010", true, false},
                      BoxCase{"ControlRelabelsTheNameBox", "00000000", false, "optCtrCon(0)",
                              "00000000", true, false}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

// ---- The font-limit editor ---------------------------------------------------------------

struct FontCase {
    // A stored value does not by itself say which option to show; the first option's caption
    // decides. "1" shows as an empty maximum size normally, but as the first option when that
    // reads "&Resize".
    const char* name;
    bool fixedByDefault;               // the first option reads "&Resize"
    std::optional<std::string> added;  // the choice on Add: nullopt the first option
    std::string stored;                // msMaxFont
    // What selecting the row again shows.
    const char* option;
    bool boxEnabled;
    std::string boxText;  // the first option leaves what the row before showed, "9"
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class FontLimitEditor : public ListEditorsTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(FontLimitEditor, StoresTheChoiceAndShowsItAgain) {
    const FontCase& c = GetParam();
    // The caption has to be in place before Add, since it decides whether the first option stores
    // 0 or 1.
    if (c.fixedByDefault) FontsFixedByDefault();
    AddFontLimit("lblOther", std::string("9"));
    AddFontLimit("lblTitle", c.added);
    // Row 1, because lblOther took row 0; at() turns a missing row into a reported failure instead
    // of an invalid read.
    EXPECT_EQ(wizard.Editors().msMaxFont.at(1), c.stored);
    // Going through row 0 first puts its "9" into the size box. If row 1 then shows the first
    // option, that "9" is still there, which proves the box was left alone.
    Select(1, 0);
    Select(1, 1);
    EXPECT_TRUE(C(c.option).Flag("Value"));
    EXPECT_EQ(Enabled("txtCtrFontSize"), c.boxEnabled);
    EXPECT_EQ(C("txtCtrFontSize").Text(), c.boxText);
}

// The stored text is the cleaned number and not what was typed: " 12.5 " loses its blanks and
// rounds to the even 12, and "12" is what the box shows later. Under "&Resize" a typed 0 must come
// back as a maximum of 0, since the first option stands for 1 there.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontLimitEditor,
    ::testing::Values(
        FontCase{"FixedStoresZero", false, std::nullopt, "0", "optCtrFontSize(0)", false, "9"},
        FontCase{"ResizeStoresOne", true, std::nullopt, "1", "optCtrFontSize(0)", false, "9"},
        FontCase{"EmptyMaxSizeStoresOne", false, std::string(""), "1", "optCtrFontSize(1)", true,
                 ""},
        FontCase{"EmptyMaxSizeUnderResizeShowsResize", true, std::string(""), "1",
                 "optCtrFontSize(0)", false, "9"},
        FontCase{"BlankMaxSizeIsEmpty", false, std::string("  "), "1", "optCtrFontSize(1)", true,
                 ""},
        FontCase{"MaxSize", false, std::string("14"), "14", "optCtrFontSize(1)", true, "14"},
        FontCase{"FractionRoundsHalfToEven", false, std::string(" 12.5 "), "12",
                 "optCtrFontSize(1)", true, "12"},
        FontCase{"ZeroUnderResizeShowsAMaximumOfZero", true, std::string("0"), "0",
                 "optCtrFontSize(1)", true, "0"}),
    [](const ::testing::TestParamInfo<FontCase>& info) { return info.param.name; });

TEST_F(ListEditorsTest, FontLimitRemoveMovesTheLaterRowsUp) {
    AddFontLimit("lblA", std::string("10"));
    AddFontLimit("lblB", std::nullopt);
    AddFontLimit("lblC", std::string("12"));
    Select(1, 1);
    Click("cmdRemove(1)");
    EXPECT_EQ(Items(1), (std::vector<std::string>{"lblA", "lblC"}));
    EXPECT_EQ(Names(1), (std::vector<std::string>{"lblA", "lblC", "lblC"}));
    // The limits move together with the names, and the old last row stays behind in both, so a
    // name keeps its own limit.
    EXPECT_EQ(wizard.Editors().msMaxFont, (std::vector<std::string>{"10", "12", "12"}));
    EXPECT_EQ(C("lstRestricted(1)").Number("ListIndex"), -1);
    EXPECT_FALSE(Enabled("cmdRemove(1)"));
    // The editors share the row numbers: the restriction editor's rows go on where they are.
    AddRestriction("txtX", {1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Names(0), (std::vector<std::string>{"txtX", "", ""}));
    // The restriction list was empty before this Add, just as after Clear, but the last row was 2
    // and not -1. The Add therefore fills row 0 and leaves all three rows, which the font limits
    // still use.
    EXPECT_EQ(wizard.LastRow(), 2);
}

TEST_F(ListEditorsTest, FontLimitSaveStoresTheNewChoiceInTheSelectedRow) {
    AddFontLimit("lblA", std::string("10"));
    AddFontLimit("lblB", std::string("11"));
    Select(1, 0);
    // The caption was not changed to "&Resize", so the first option stores 0 here, and row 1 must
    // keep its 11.
    FontChoice(std::nullopt);
    Click("cmdSave(1)");
    EXPECT_EQ(wizard.Editors().msMaxFont, (std::vector<std::string>{"0", "11"}));
    EXPECT_FALSE(Enabled("cmdSave(1)"));
}

// The mend reaches the generated text: a control whose font should follow the layout while the
// form's fonts are fixed gets 1, no cap, not the 0 that would fix it.
TEST_F(ListEditorsTest, ResizeUnderFixedFontsIsWrittenAsFollowingTheLayout) {
    // Has to precede the Add, because the row stores a number and a later change of caption would
    // not alter it.
    FontsFixedByDefault();
    AddFontLimit("lblTitle", std::nullopt);
    CodeAnswers answers;
    answers.txtFormName = "Form1";
    answers.optFontSize = 1;
    answers.chkCustomFont = 1;
    // Hands the rows made by the live editor to the generator, so the test covers the step from
    // the clicks to the written statement.
    answers.editors = wizard.Editors();
    const std::string code = FormLoadCode(answers, "CBVForm1");
    // The form itself is fixed at gnORIG, so the 1 on the next line is an exception for that one
    // control.
    EXPECT_NE(code.find("CBVForm1.MaxFontSize(Me) = gnORIG"), std::string::npos) << code;
    EXPECT_NE(code.find("CBVForm1.MaxFontSize(lblTitle) = 1"), std::string::npos) << code;
}

// A maximum size that is no number of points is refused on Add and on Save: a message says
// why, and the list and the rows stay as they were.
TEST_F(ListEditorsTest, AMaximumSizeThatIsNoNumberOfPointsIsRefusedOnAddAndSave) {
    AddFontLimit("lblA", std::string("10"));
    // The three texts fail for different reasons: a unit after the number, a value below zero and
    // a value above 32767.
    for (const char* text : {"12pt", "-3", "40000"}) {
        desktop.prompts.clear();
        AddFontLimit("lblB", std::string(text));
        // Asserted, not just expected, because the next lines index the first prompt.
        ASSERT_EQ(desktop.prompts.size(), 1u) << text;
        EXPECT_EQ(desktop.prompts[0].prompt,
                  "\"" + std::string(text) +
                      "\" is not a maximum font size. Type a number of points from 0 to 32767 (a "
                      "fraction is rounded to a whole point), or leave the box empty for no "
                      "maximum.");
        EXPECT_EQ(desktop.prompts[0].title, "Belvo Wizard");
        EXPECT_EQ(Items(1), std::vector<std::string>{"lblA"}) << text;
        EXPECT_TRUE(Enabled("cmdAdd(1)")) << text;

        // Row 0 holds a maximum of 10, so selecting it chooses the maximum-size option and enables
        // the box that the next line writes to.
        Select(1, 0);
        C("txtCtrFontSize").Set("Text", std::string(text));
        Click("cmdSave(1)");
        // The prompts were cleared at the top of the round, so the second one comes from Save.
        EXPECT_EQ(desktop.prompts.size(), 2u) << text;
        EXPECT_EQ(wizard.Editors().msMaxFont, std::vector<std::string>{"10"}) << text;
        EXPECT_TRUE(Enabled("cmdSave(1)")) << "Save stays for the mended text";
        // Leaves no row selected for the next text in the loop.
        Select(1, -1);
    }
}

TEST_F(ListEditorsTest, AFullListTakesNoMoreRows) {
    Control& list = C("lstRestricted(0)");
    // Items are added straight to the list, past the editor, so no rows are stored. The last row
    // is therefore still -1 below unless the refused Add wrote something. The count stops at
    // 32767, the largest value of the 16-bit ListCount.
    for (int row = 0; row < 32767; ++row) list.Call("AddItem", {std::string("x")});
    AddRestriction("txtA", {1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(list.Number("ListCount"), 32767);
    ASSERT_EQ(desktop.prompts.size(), 1u);
    EXPECT_EQ(wizard.LastRow(), -1);
}

// An empty stored value means the text is refused, which is different from "1", the result for a
// blank box.
struct MaxSizeCase {
    const char* text;
    std::optional<std::string> stored;
};

TEST(MaxSizeValue, ReadsPlainDecimalNumbersOfPointsOnly) {
    // The range is checked after rounding: 32767.4 becomes 32767 and passes, 32767.5 would become
    // 32768 and is refused, and -0.4 becomes 0 and passes. Halves go to the even number, so 10.5
    // gives 10 and 11.5 gives 12. Exponents, hexadecimal and a decimal comma are refused, as are a
    // lone sign or point and blanks inside the number.
    const std::vector<MaxSizeCase> cases = {
        {"", "1"},
        {" \t", "1"},
        {"12", "12"},
        {"+9", "9"},
        {"0", "0"},
        {"1", "1"},
        {"10.5", "10"},
        {"11.5", "12"},
        {".5", "0"},
        {"7.", "7"},
        {"-0.4", "0"},
        {"32767", "32767"},
        {"32767.4", "32767"},
        {"32767.5", {}},
        {"-1", {}},
        {"12pt", {}},
        {"1e2", {}},
        {"1,5", {}},
        {".", {}},
        {"-", {}},
        {"1 2", {}},
        {"0x10", {}},
        {"1..2", {}},
        {"99999999999999999999999", {}},
    };
    for (const MaxSizeCase& c : cases) EXPECT_EQ(MaxSizeValue(c.text), c.stored) << c.text;
}

// ---- Enter --------------------------------------------------------------------------------

TEST_F(ListEditorsTest, EnterAddsWhileANameWaitsAndIsNextOtherwise) {
    // Option 3 is what makes Next lead from panel 0 to panel 2, where the restriction editor is.
    C("optResizeOption(3)").Set("Value", true);
    Click("cmdNext");
    ASSERT_EQ(wizard.Panel(), 2);
    // Joins the names of the buttons marked as default, so two at once would read "cmdNext
    // cmdAdd(0)" and fail instead of hiding behind the first.
    auto defaultButton = [this] {
        std::string pressed;
        for (const char* name : {"cmdNext", "cmdAdd(0)", "cmdAdd(1)"})
            if (C(name).Flag("Default"))
                pressed += pressed.empty() ? name : std::string(" ") + name;
        return pressed;
    };
    EXPECT_EQ(defaultButton(), "cmdNext");
    Type(0, "txtA");
    EXPECT_EQ(defaultButton(), "cmdAdd(0)");
    Type(0, "");
    EXPECT_EQ(defaultButton(), "cmdNext") << "an emptied box gives Enter back to Next";
    Type(0, "txtA");
    Click("cmdAdd(0)");
    // The box still holds txtA after Add, so Enter must not depend on the box being empty.
    EXPECT_EQ(defaultButton(), "cmdNext");
    Type(0, "txtB");
    Click("cmdSmallNext");
    EXPECT_EQ(defaultButton(), "cmdNext") << "a name left in a hidden panel's box";
    Click("cmdBack");
    // Coming back to panel 2 finds txtB still waiting, so Enter belongs to Add again without any
    // new typing.
    EXPECT_EQ(defaultButton(), "cmdAdd(0)");
}

}  // namespace
}  // namespace belvo::testing
