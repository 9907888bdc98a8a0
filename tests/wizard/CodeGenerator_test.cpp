/*
 * Checks the Visual Basic text that GenerateCode writes from a CodeAnswers value, together with
 * the functions that turn flag words, grid cells and array entry names into parts of that text. A
 * test starts from Form1(), changes a few answers, fills the two editors through Editors() where
 * rows matter, and compares the result with text written out in full, so blanks and CR LF pairs
 * count. The larger groups are tables of named cases run by one test body, and the case names
 * become test names. The flag words are also checked against NamesOfFlags, a second statement of
 * the same rule.
 */
#include "wizard/CodeGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace belvo {
namespace {

// Visual Basic stores True as -1, with all bits set, so rows built here hold what a checked box
// would leave behind.
constexpr std::int16_t kTrue = -1;

// One row of the restriction editor in short form. The defaults make {"Text1"} a control with no
// flag set, while {"Picture1", 4 | 8, false, false} is a container, not enlarged, with its right
// and bottom sides fixed.
struct Restriction {
    std::string name;
    std::int16_t word = 0;  // the flags of chkRestrict(0..6)
    bool enlarge = false;
    bool single = true;  // a control (RestrictCtr), else a container (RestrictAll)
};

// The limit is text, as the editor's column holds it: "12" reappears in the generated line as "=
// 12", and "0" and "1" are written the same way.
struct FontLimit {
    std::string name;
    std::string maxFont;
};

// Spreads the flag word over nine stored elements: bit k becomes element k for 0 to 6, element 7
// says enlarged and element 8 says single control. The word 5, binary 101, sets elements 0 and 2
// to -1 and leaves 1 and 3 to 6 at 0.
std::array<std::int16_t, 9> RestrictRow(const Restriction& r) {
    std::array<std::int16_t, 9> row{};
    // The conditional operator binds more loosely than &, so the masked bit is the condition and
    // the element becomes -1 or 0.
    for (int k = 0; k <= 6; ++k) row[k] = (r.word >> k) & 1 ? kTrue : 0;
    row[7] = r.enlarge ? kTrue : 0;
    row[8] = r.single ? kTrue : 0;
    return row;
}

// Both editors as the wizard keeps them once these rows were added, each list in its order.
EditorRows Editors(const std::vector<Restriction>& restrictions,
                   const std::vector<FontLimit>& fonts = {}) {
    EditorRows editors;
    // Both editors share one array of names, with column 0 for restrictions and column 1 for font
    // limits, so it needs as many rows as the longer list. Four restrictions and one font limit
    // give four rows, three of them with an empty column 1.
    const std::size_t rows = std::max(restrictions.size(), fonts.size());
    // An index, not a count: four rows give 3, and two empty lists give -1.
    editors.mnLastRow = static_cast<std::int16_t>(rows) - 1;
    editors.msCtrName.resize(rows);
    for (std::size_t row = 0; row < restrictions.size(); ++row) {
        editors.msCtrName[row][0] = restrictions[row].name;
        // Flags and font limits are appended per list, so these two arrays may be shorter than
        // msCtrName when the lists differ in length.
        editors.mnRestrict.push_back(RestrictRow(restrictions[row]));
    }
    for (std::size_t row = 0; row < fonts.size(); ++row) {
        editors.msCtrName[row][1] = fonts[row].name;
        editors.msMaxFont.push_back(fonts[row].maxFont);
    }
    // The visible lengths are held apart from the stored rows. Tests lower or raise them
    // afterwards to reach states in which the lists and the arrays disagree.
    editors.ListCount = {static_cast<std::int16_t>(restrictions.size()),
                         static_cast<std::int16_t>(fonts.size())};
    return editors;
}

// The common starting point: a form name, from which the instance name CBVForm1 is built, and the
// defaults of CodeAnswers for the rest. A case therefore states just what it changes.
CodeAnswers Form1() {
    CodeAnswers answers;
    answers.txtFormName = "Form1";
    return answers;
}

// Cuts at CR LF pairs and drops them. The result holds at least one piece: an empty text gives one
// empty string, and "a\r\n" gives "a" and "".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // The search resumes two characters further on, past both the CR and the LF; otherwise the LF
    // would begin the next piece.
    for (std::size_t eol; (eol = text.find("\r\n", from)) != std::string::npos; from = eol + 2)
        lines.push_back(text.substr(from, eol - from));
    // What follows the last line end is kept even when it is empty, which is why a text of 23
    // ended lines yields 24 pieces.
    lines.push_back(text.substr(from));
    return lines;
}

// The inverse of SplitLines for a range. Both ends are inclusive and count from 1, so 4 to 14
// takes lines[3] to lines[13]; the last must not exceed the number of lines. No line end follows
// the final line, as in the procedure bodies it is compared with.
std::string JoinLines(const std::vector<std::string>& lines, std::size_t first, std::size_t last) {
    std::string text;
    for (std::size_t i = first; i <= last; ++i) text += lines[i - 1] + (i < last ? "\r\n" : "");
    return text;
}

TEST(GenerateCode, WorkedExampleByteForByte) {
    CodeAnswers answers = Form1();
    answers.optResizeOption = 3;
    // The rows cover the forms an entry can take: a control with two sides fixed, an enlarged one,
    // an array and a container. List1 stands second here but its Enlarge line is expected before
    // Text1, because enlarged entries are written in a pass of their own.
    answers.editors = Editors({{"Text1", 1 | 2},
                               {"List1", 15, true},
                               {"Label1(2)*", 16},
                               {"Picture1", 4 | 8, false, false}},
                              {{"Text1", "12"}});
    // Cells count from 0, row by row over three columns, so 4 is column 1 of row 1 and gives
    // gnMIDDLE on both axes.
    answers.mnPosition = 4;
    answers.chkCustomFont = 1;
    answers.chkRemember = 1;

    const GeneratedCode code = GenerateCode(answers);

    const std::string expected =
        "Private CBVForm1 As New CBelvo \r\n"
        "\r\n"
        "Private Sub Form_Load()\r\n"
        "   Dim CtrIndex as Integer\r\n"
        "   Set CBVForm1.Form = Me\r\n"
        "   CBVForm1.Enlarge List1\r\n"
        "   CBVForm1.RestrictCtr Text1, gnFIX_LEFT + gnFIX_TOP\r\n"
        "   For CtrIndex = 0 To 2\r\n"
        "      CBVForm1.RestrictCtr Label1(CtrIndex), gnFIX_WIDTH\r\n"
        "   Next\r\n"
        "   CBVForm1.RestrictAll Picture1, gnFIX_RIGHT + gnFIX_BOTTOM\r\n"
        "   CBVForm1.MaxFontSize(Text1) = 12\r\n"
        "   CBVForm1.RatioMove gnMIDDLE, gnMIDDLE, gnORIG, gnORIG\r\n"
        "   CBVForm1.RememberForm = True\r\n"
        "End Sub\r\n"
        "\r\n"
        "Private Sub Form_Resize()\r\n"
        "   CBVForm1.Resize\r\n"
        "End Sub\r\n"
        "\r\n"
        "Private Sub Form_Unload(Cancel As Integer)\r\n"
        "   Set CBVForm1 = Nothing\r\n"
        "End Sub\r\n";
    EXPECT_EQ(code.txtGeneralDeclarations, expected);

    // 23 lines, each with its line end: the split leaves an empty piece after the last.
    const std::vector<std::string> lines = SplitLines(expected);
    // The indexes below reach 21, so a wrong count has to end the test before they are used.
    ASSERT_EQ(lines.size(), 24u);
    // The declarations piece keeps its line end, while the three procedure bodies below come
    // without one after their last line.
    EXPECT_EQ(code.txtProcedures[0], lines[0] + "\r\n");
    EXPECT_EQ(code.txtProcedures[1], JoinLines(lines, 4, 14));
    EXPECT_EQ(code.txtProcedures[2], lines[17]);
    EXPECT_EQ(code.txtProcedures[3], lines[21]);
    EXPECT_EQ(code.txtProcedures0Tag,
              "Code to be placed in the General declarations section of form to be made dynamic");
}

// Each case changes the default answers and states one piece in full.
enum class Piece { Declarations, Load, Resize, NewForm };

// The function edits a fresh set of default answers, and the text is the complete expected piece,
// so an extra line fails a case just as a lacking one does.
struct PieceCase {
    const char* name;
    std::function<void(CodeAnswers&)> answer;
    Piece piece;
    std::string text;
};

// Maps the case's choice to the output field: the first three pieces are elements 0 to 2 of
// txtProcedures, and the new form's complete code lies in txtGeneralDeclarations.
std::string PieceOf(const GeneratedCode& code, Piece piece) {
    switch (piece) {
        case Piece::Declarations:
            return code.txtProcedures[0];
        case Piece::Load:
            return code.txtProcedures[1];
        case Piece::Resize:
            return code.txtProcedures[2];
        case Piece::NewForm:
            return code.txtGeneralDeclarations;
    }
    // Reached just for a value outside the enumerators; without it such a value would run off the
    // end of a function that returns a string.
    return {};
}

// The one line that default answers put into Form_Load. It must stay above kPieceCases: both are
// initialized at run time, in order of definition, and the table copies this string. Being a
// std::string, it can also be joined to literals with +.
const std::string kBind = "   Set CBVForm1.Form = Me";

// Cases that expect kBind alone show that an answer is ignored, such as filled lists without the
// customize option. Cases with further lines also fix their order: the MDI lines come before the
// binding, the other settings after it.
const PieceCase kPieceCases[] = {
    {"DefaultDeclarations", [](CodeAnswers&) {}, Piece::Declarations,
     "Private CBVForm1 As New CBelvo \r\n"},
    {"DefaultLoad", [](CodeAnswers&) {}, Piece::Load, kBind},
    {"DefaultResize", [](CodeAnswers&) {}, Piece::Resize, "   CBVForm1.Resize"},
    {"EmptyFormNameGivesInstanceCBV", [](CodeAnswers& a) { a.txtFormName = ""; }, Piece::Load,
     "   Set CBV.Form = Me"},
    {"AllFixedHasNoResize", [](CodeAnswers& a) { a.optResizeOption = 2; }, Piece::Resize, ""},
    {"AllFixedNewFormLeavesOutFormResize", [](CodeAnswers& a) { a.optResizeOption = 2; },
     Piece::NewForm,
     "Private CBVForm1 As New CBelvo \r\n\r\nPrivate Sub Form_Load()\r\n" + kBind +
         "\r\nEnd Sub\r\n\r\nPrivate Sub Form_Unload(Cancel As Integer)\r\n"
         "   Set CBVForm1 = Nothing\r\nEnd Sub\r\n"},
    {"MdiChildLinesComeBeforeBinding",
     [](CodeAnswers& a) {
         a.chkMDIChild = 1;
         a.txtMDIParent = "MDIForm1";
         a.txtWidth = "4800";
         a.txtHeight = "3600";
     },
     Piece::Load,
     "   Set CBVForm1.MDIForm = MDIForm1\r\n   Me.Width = 4800\r\n   Me.Height = 3600\r\n" + kBind},
    {"MdiAnswersWithoutMdiChildAreNotRead", [](CodeAnswers& a) { a.txtMDIParent = "MDIForm1"; },
     Piece::Load, kBind},
    {"NoPositionCustomSize",
     [](CodeAnswers& a) {
         // The size is customized while no cell is chosen, so a RatioMove line is still needed:
         // gnORIG_LEFT stands for the horizontal position and the vertical argument is left empty
         // between its commas.
         a.optSize = 1;
         a.txtFormWidth = "0.5";
         a.txtFormHeight = "0.6";
     },
     Piece::Load, kBind + "\r\n   CBVForm1.RatioMove gnORIG_LEFT, , 0.5, 0.6"},
    {"CellEightOriginalSize", [](CodeAnswers& a) { a.mnPosition = 8; }, Piece::Load,
     kBind + "\r\n   CBVForm1.RatioMove gnRIGHT, gnBOTTOM, gnORIG, gnORIG"},
    {"OriginalSizeDoesNotReadTheRatioBoxes",
     [](CodeAnswers& a) {
         // Cell 0 is the top left one and counts as a position, unlike the default of none. The
         // ratio text is filled in on purpose: with the original size chosen, gnORIG must appear
         // in spite of it.
         a.mnPosition = 0;
         a.txtFormWidth = "0.5";
     },
     Piece::Load, kBind + "\r\n   CBVForm1.RatioMove gnLEFT, gnTOP, gnORIG, gnORIG"},
    {"CustomizeWithEmptyListWritesNoRestriction", [](CodeAnswers& a) { a.optResizeOption = 3; },
     Piece::Load, kBind},
    {"FilledListWithoutCustomizeWritesNoRestriction",
     [](CodeAnswers& a) {
         a.editors = Editors({{"Text1", 3}, {"List1", 15, true}});
     },
     Piece::Load, kBind},
    {"FourSidesAndAlreadyRestricted",
     [](CodeAnswers& a) {
         a.optResizeOption = 3;
         // 79 is 15 + 64: the four sides, which are named together, and the flag for an existing
         // restriction.
         a.editors = Editors({{"Text1", 79}});
     },
     Piece::Load, kBind + "\r\n   CBVForm1.RestrictCtr Text1, gnLARGEST_RESIZE + gnKEEP_OLD"},
    {"EnlargedEntriesComeFirstInListOrder",
     [](CodeAnswers& a) {
         a.optResizeOption = 3;
         // Frame1 is first in the list yet written last, after the Enlarge pass. Its word 0 names
         // no side, and a container without flags still gets a line, with gnRESIZABLE.
         a.editors = Editors({{"Frame1", 0, false, false}, {"A", 15, true}, {"B", 15, true}});
     },
     Piece::Load,
     kBind + "\r\n   CBVForm1.Enlarge A\r\n   CBVForm1.Enlarge B\r\n"
             "   CBVForm1.RestrictAll Frame1, gnRESIZABLE"},
    {"RememberWritesRememberForm", [](CodeAnswers& a) { a.chkRemember = 1; }, Piece::Load,
     kBind + "\r\n   CBVForm1.RememberForm = True"},
    {"RememberWithMemoryToggleLeavesItToTheCheckBox",
     [](CodeAnswers& a) {
         a.chkRemember = 1;
         // With the user's toggle in place the RememberForm line must disappear, although
         // chkRemember is checked as well.
         a.chkUserRemember = 1;
     },
     Piece::Load, kBind},
    {"FixedFontsByDefault", [](CodeAnswers& a) { a.optFontSize = 1; }, Piece::Load,
     kBind + "\r\n   CBVForm1.MaxFontSize(Me) = gnORIG"},
    {"FontLimitsFixedAndNoMaximum",
     [](CodeAnswers& a) {
         a.chkCustomFont = 1;
         a.editors = Editors({}, {{"Text1", "0"}, {"Label1", "1"}});
     },
     Piece::Load,
     kBind + "\r\n   CBVForm1.MaxFontSize(Text1) = 0\r\n   CBVForm1.MaxFontSize(Label1) = 1"},
    {"FontLimitsWithoutCustomizeAreNotWritten",
     [](CodeAnswers& a) {
         a.editors = Editors({}, {{"Text1", "12"}});
     },
     Piece::Load, kBind},
    {"AutoFontSizeToggleAddsTheClickProcedure", [](CodeAnswers& a) { a.chkAutoResize = 1; },
     Piece::Declarations,
     "Private CBVForm1 As New CBelvo \r\n\r\nPrivate Sub chkBVAutoFontSize_Click()\r\n"
     "   CBVForm1.MaxFontSize(Me) = chkBVAutoFontSize\r\nEnd Sub\r\n"},
    {"GrayedCheckBoxesDoNotCount",
     [](CodeAnswers& a) {
         // 2 is the grayed state of a Visual Basic check box. It is not zero, so a test for "not
         // 0" would wrongly take these three as checked.
         a.chkMDIChild = 2;
         a.chkRemember = 2;
         a.chkAutoResize = 2;
     },
     Piece::Load, kBind},
    {"CellOutsideTheGridIsNoPosition", [](CodeAnswers& a) { a.mnPosition = 9; }, Piece::Load,
     kBind},
};

// Cases print by name, so that a failure and ctest's listing say which one.
void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }

class PieceTest : public testing::TestWithParam<PieceCase> {};

TEST_P(PieceTest, WritesThePieceFromTheAnswers) {
    CodeAnswers answers = Form1();
    GetParam().answer(answers);
    EXPECT_EQ(PieceOf(GenerateCode(answers), GetParam().piece), GetParam().text);
}

// The lambda makes the case name part of the test name. Googletest accepts letters and digits
// there and needs the names to be unique within the suite, which a new case must respect.
INSTANTIATE_TEST_SUITE_P(Answers, PieceTest, testing::ValuesIn(kPieceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The toggle adds a procedure to the declarations piece, and in Visual Basic declarations must
// stand before procedures. The hint therefore changes from "in" to "at the end of" that section.
TEST(GenerateCode, DeclarationsTagFollowsTheAutoFontSizeToggle) {
    CodeAnswers answers = Form1();
    answers.chkAutoResize = 1;
    EXPECT_EQ(GenerateCode(answers).txtProcedures0Tag,
              "Code to be placed at the end of General declarations section of form to be made "
              "dynamic");
}

TEST(GenerateCode, UnloadReleasesTheInstance) {
    CodeAnswers answers = Form1();
    answers.txtFormName = "frmMain";
    EXPECT_EQ(GenerateCode(answers).txtProcedures[3], "   Set CBVfrmMain = Nothing");
}

// Array entries in every place a name is written: a loop over members 0 to the bound, its
// body indented by six blanks.
TEST(GenerateCode, ArrayEntriesBecomeLoopsInBothEditorsAndBothPasses) {
    CodeAnswers answers = Form1();
    answers.optResizeOption = 3;
    answers.chkCustomFont = 1;
    // The three bounds 3, 1 and 4 differ, so a loop that took its bound from another entry would
    // show. The word 64 | 32 is written lowest bit first, as gnFIX_HEIGHT + gnKEEP_OLD.
    answers.editors = Editors({{"picTool(3)*", 15, true}, {"fraBox(1)*", 64 | 32, false, false}},
                              {{"txtField(4)*", "10"}});
    EXPECT_EQ(GenerateCode(answers).txtProcedures[1],
              "   Dim CtrIndex as Integer\r\n" + kBind +
                  "\r\n"
                  "   For CtrIndex = 0 To 3\r\n"
                  "      CBVForm1.Enlarge picTool(CtrIndex)\r\n"
                  "   Next\r\n"
                  "   For CtrIndex = 0 To 1\r\n"
                  "      CBVForm1.RestrictAll fraBox(CtrIndex), gnFIX_HEIGHT + gnKEEP_OLD\r\n"
                  "   Next\r\n"
                  "   For CtrIndex = 0 To 4\r\n"
                  "      CBVForm1.MaxFontSize(txtField(CtrIndex)) = 10\r\n"
                  "   Next");
}

// The declaration of CtrIndex is decided by every stored row of both editors, whatever the
// lists show now and whatever else was answered.
struct DeclarationCase {
    const char* name;
    std::function<EditorRows()> editors;
    bool declares;
};

const DeclarationCase kDeclarationCases[] = {
    {"NoRows", [] { return EditorRows{}; }, false},
    {"PlainEntriesOnly",
     [] {
         return Editors({{"Text1"}}, {{"Text2", "8"}});
     },
     false},
    {"ArrayInRestrictionList",
     [] {
         return Editors({{"Text1"}, {"A(2)*"}});
     },
     true},
    {"ArrayInFontList",
     [] {
         return Editors({}, {{"B(2)*", "8"}});
     },
     true},
    {"RowLeftBehindByRemove",
     [] {
         // "A(2)*" was the last of two rows and was removed: the list ends before it.
         EditorRows e = Editors({{"Text1"}, {"A(2)*"}});
         // The visible list now has one row while mnLastRow is still 1, so the array entry in row
         // 1 is hidden but stored, and it still brings the declaration.
         e.ListCount[0] = 1;
         return e;
     },
     true},
    {"RowMovedUpByRemoveLeavesItsOldCopy",
     [] {
         // Row 0 "A(2)*" was removed: row 1 moved up, and row 1 keeps its old text.
         EditorRows e = Editors({{"Text1"}, {"Text1"}});
         e.ListCount[0] = 1;
         return e;
     },
     false},
    {"AfterClearNoRowCounts",
     [] {
         EditorRows e = Editors({{"A(2)*"}});
         // mnLastRow bounds the search: at -1 no row is looked at, though the name "A(2)*" is
         // still in the array.
         e.mnLastRow = -1;
         e.ListCount = {0, 0};
         return e;
     },
     false},
    {"AfterClearAndAddTheOtherEditorsRowZeroCounts",
     [] {
         // Clear, then one font-limit row: row 0 of the restriction column keeps "A(2)*".
         EditorRows e = Editors({{"A(2)*"}}, {{"Text1", "8"}});
         // The font-limit row keeps mnLastRow at 0, which brings row 0 of both columns into the
         // search, including the name that the restriction list no longer shows.
         e.ListCount[0] = 0;
         return e;
     },
     true},
    {"EndingWithoutOpeningParenthesis", [] { return Editors({{"Label1)*"}}); }, false},
};

void PrintTo(const DeclarationCase& c, std::ostream* os) { *os << c.name; }

class DeclarationTest : public testing::TestWithParam<DeclarationCase> {};

TEST_P(DeclarationTest, DeclaresCtrIndexForAnyStoredArrayEntry) {
    // All Resize and no font customizing: no entry is written, the declaration still is.
    CodeAnswers answers = Form1();
    answers.editors = GetParam().editors();
    const std::string body = GenerateCode(answers).txtProcedures[1];
    EXPECT_EQ(body.starts_with("   Dim CtrIndex as Integer\r\n"), GetParam().declares) << body;
    // The blank after "For" matters: the binding line contains "Form", which a search for "For"
    // alone would find.
    EXPECT_EQ(body.find("For "), std::string::npos) << body;
}

INSTANTIATE_TEST_SUITE_P(Rows, DeclarationTest, testing::ValuesIn(kDeclarationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GenerateCode, RemovedRowsPastTheListsEndAreNotWritten) {
    CodeAnswers answers = Form1();
    answers.optResizeOption = 3;
    answers.chkCustomFont = 1;
    answers.editors = Editors({{"Text1", 1}, {"Gone", 2}}, {{"Text1", "9"}, {"Gone", "7"}});
    // Shortens both lists to one row and leaves mnLastRow and the arrays at two, so "Gone" is
    // stored in both columns but must not appear in the code.
    answers.editors.ListCount = {1, 1};
    EXPECT_EQ(GenerateCode(answers).txtProcedures[1],
              kBind +
                  "\r\n   CBVForm1.RestrictCtr Text1, gnFIX_LEFT\r\n"
                  "   CBVForm1.MaxFontSize(Text1) = 9");
}

TEST(GenerateCode, ListRowsTheArraysDoNotHoldAreNotWritten) {
    CodeAnswers answers = Form1();
    answers.optResizeOption = 3;
    answers.chkCustomFont = 1;
    answers.editors = Editors({{"Text1", 1}}, {{"Text1", "9"}});
    // The opposite mismatch: the lists claim five rows where the arrays hold one. Writing has to
    // stop at the shorter of the two, or it would read past the arrays.
    answers.editors.ListCount = {5, 5};
    EXPECT_EQ(GenerateCode(answers).txtProcedures[1],
              kBind +
                  "\r\n   CBVForm1.RestrictCtr Text1, gnFIX_LEFT\r\n"
                  "   CBVForm1.MaxFontSize(Text1) = 9");
}

TEST(RestrictionConstants, TheTablesWords) {
    const std::pair<std::int16_t, const char*> rows[] = {
        {0, "gnRESIZABLE"},
        {3, "gnFIX_LEFT + gnFIX_TOP"},
        {12, "gnFIX_RIGHT + gnFIX_BOTTOM"},
        {15, "gnLARGEST_RESIZE"},
        {16, "gnFIX_WIDTH"},
        {48, "gnFIX_WIDTH + gnFIX_HEIGHT"},
        {79, "gnLARGEST_RESIZE + gnKEEP_OLD"},
    };
    for (const auto& [word, text] : rows) EXPECT_EQ(RestrictionConstants(word), text) << word;
}

// The rule said another way: the names of the set flags joined by " + ", the four sides
// together named once, and a word without flags named as resizable.
std::string NamesOfFlags(int word) {
    // The position in this table is the bit number, so the order is part of the rule.
    static const char* const kNames[] = {"gnFIX_LEFT",   "gnFIX_TOP",   "gnFIX_RIGHT",
                                         "gnFIX_BOTTOM", "gnFIX_WIDTH", "gnFIX_HEIGHT",
                                         "gnKEEP_OLD"};
    std::vector<std::string> names;
    // The four sides together get one name, which comes first. For 79 this adds gnLARGEST_RESIZE,
    // the loop then skips bits 0 to 3, and bit 6 adds gnKEEP_OLD.
    if ((word & 15) == 15) names.push_back("gnLARGEST_RESIZE");
    for (int bit = 0; bit < 7; ++bit) {
        const bool side = bit < 4;
        if ((word >> bit) & 1 && !(side && (word & 15) == 15)) names.push_back(kNames[bit]);
    }
    if (names.empty()) return "gnRESIZABLE";
    std::string text = names.front();
    for (std::size_t i = 1; i < names.size(); ++i) text += " + " + names[i];
    return text;
}

TEST(RestrictionConstants, EveryWordAgreesWithTheNamesOfItsFlags) {
    // Seven flags give 2 to the power of 7, or 128, words, so this loop covers all their
    // combinations.
    for (int word = 0; word < 128; ++word)
        EXPECT_EQ(RestrictionConstants(static_cast<std::int16_t>(word)), NamesOfFlags(word))
            << word;
}

TEST(RestrictionConstants, BitsAboveTheFlagsAreIgnored) {
    // 128 + 3 sets bit 7, which is no flag, beside bits 0 and 1. The -1 below has all sixteen bits
    // set and must name the seven flags and nothing more.
    EXPECT_EQ(RestrictionConstants(128 + 3), "gnFIX_LEFT + gnFIX_TOP");
    EXPECT_EQ(RestrictionConstants(-1),
              "gnLARGEST_RESIZE + gnFIX_WIDTH + gnFIX_HEIGHT + gnKEEP_OLD");
}

TEST(RestrictionText, SumsTheNonZeroElementsZeroToSix) {
    // Any value other than 0 counts as checked; elements 7 and 8 are not flags.
    EXPECT_EQ(RestrictionText({1, 0, 1, 0, -1, 0, 0, -1, -1}),
              "gnFIX_LEFT + gnFIX_RIGHT + gnFIX_WIDTH");
    EXPECT_EQ(RestrictionText({0, 0, 0, 0, 0, 0, 0, -1, -1}), "gnRESIZABLE");
}

TEST(PositionConstant, EveryCellAndNone) {
    const char* const columns[] = {"gnLEFT", "gnMIDDLE", "gnRIGHT"};
    const char* const rows[] = {"gnTOP", "gnMIDDLE", "gnBOTTOM"};
    for (std::int16_t cell = 0; cell <= 8; ++cell) {
        // The remainder by 3 is the column and the quotient the row: cell 5 gives column 2,
        // gnRIGHT, and row 1, gnMIDDLE.
        EXPECT_EQ(PositionConstant(cell, Axis::Horizontal), columns[cell % 3]) << cell;
        EXPECT_EQ(PositionConstant(cell, Axis::Vertical), rows[cell / 3]) << cell;
    }
    // Without a cell the two axes differ: the horizontal one still names a constant and the
    // vertical one is empty, which gives the "gnORIG_LEFT, ," of the RatioMove lines.
    EXPECT_EQ(PositionConstant(-1, Axis::Horizontal), "gnORIG_LEFT");
    EXPECT_EQ(PositionConstant(-1, Axis::Vertical), "");
}

// The index start counts characters from 1 and points just past the last "(", with 0 for none. In
// "Label1(2)*" the parenthesis is character 7, so the digit is at 8.
struct ArrayCase {
    const char* name;
    bool array;
    std::size_t indexStart;
    std::int16_t upperBound;
};

TEST(ArrayEntry, IndexStartAndUpperBound) {
    // The three results are separate: "Label1(2)" has an index start of 8 but no "*", so it is no
    // array entry and its bound is 0. Text that is no number, or lies beyond 16 bits, also gives
    // 0, while halves go to the even neighbour: 2.5 to 2 and 3.5 to 4.
    const ArrayCase rows[] = {
        {"MyImages(5)*", true, 10, 5},
        {"Label1(2)*", true, 8, 2},
        {"A(1)(12)*", true, 6, 12},  // the last "(" counts
        {"(5)*", true, 2, 5},
        {"Label1)*", false, 0, 0},   // no "(": a plain name
        {"Label1(2)", false, 8, 0},  // no "*": a plain name
        {"Label1(", false, 0, 0},    // the last character is not searched
        {"", false, 0, 0},
        {"A(x)*", true, 3, 0},
        {"A()*", true, 3, 0},
        {"A( 7)*", true, 3, 7},
        {"A(2.5)*", true, 3, 2},  // halves to even
        {"A(3.5)*", true, 3, 4},
        {"A(-3)*", true, 3, -3},
        {"A(32767)*", true, 3, 32767},
        {"A(-32768)*", true, 3, -32768},
        {"A(32768)*", true, 3, 0},  // beyond 16 bits
        {"A(-32769)*", true, 3, 0},
        {"A(1e10)*", true, 3, 0},
    };
    for (const ArrayCase& row : rows) {
        EXPECT_EQ(IsArrayEntry(row.name), row.array) << row.name;
        EXPECT_EQ(IndexStart(row.name), row.indexStart) << row.name;
        EXPECT_EQ(ArrayUpperBound(row.name), row.upperBound) << row.name;
    }
}

// The choices the answers leave open: a restriction entry and the two ratio boxes, with a line
// they must give.
struct OpenChoiceCase {
    const char* name;
    const char* entry;  // restricted for a fixed width
    const char* txtFormWidth;
    const char* txtFormHeight;
    std::string line;
};

// The ratios behave like Single values: seven significant digits remain, so 0.333333333 becomes
// 0.3333333, and 1e39 is too large. Reading stops at the first character that does not fit, so
// "1,5" gives 1, while text without a leading number leaves gnORIG.
const OpenChoiceCase kOpenChoiceCases[] = {
    {"EntryWithoutOpeningParenthesisIsAPlainName", "Label1)*", "0.5", "0.5",
     "   CBVForm1.RestrictCtr Label1)*, gnFIX_WIDTH"},
    {"UpperBoundBeyondSixteenBitsLoopsOverMemberZero", "Label1(70000)*", "0.5", "0.5",
     "   For CtrIndex = 0 To 0"},
    {"UpperBoundThatIsNotANumberLoopsOverMemberZero", "Label1(n)*", "0.5", "0.5",
     "   For CtrIndex = 0 To 0"},
    {"RatioWithTrailingZero", "Text1", "0.50", "0.750",
     "   CBVForm1.RatioMove gnORIG_LEFT, , 0.5, 0.75"},
    {"RatioOfSevenSignificantDigits", "Text1", "0.333333333", ".5",
     "   CBVForm1.RatioMove gnORIG_LEFT, , 0.3333333, 0.5"},
    {"RatioThatIsNotANumberKeepsTheOriginalSize", "Text1", "half", "",
     "   CBVForm1.RatioMove gnORIG_LEFT, , gnORIG, gnORIG"},
    {"RatioReadUpToItsNumber", "Text1", " 0.4 of the screen", "1,5",
     "   CBVForm1.RatioMove gnORIG_LEFT, , 0.4, 1"},
    {"RatioBeyondTheSingleRangeKeepsTheOriginalSize", "Text1", "1e39", "-1e400",
     "   CBVForm1.RatioMove gnORIG_LEFT, , gnORIG, gnORIG"},
    {"NegativeAndWholeRatios", "Text1", "-0.25", "2",
     "   CBVForm1.RatioMove gnORIG_LEFT, , -0.25, 2"},
};

void PrintTo(const OpenChoiceCase& c, std::ostream* os) { *os << c.name; }

class OpenChoiceTest : public testing::TestWithParam<OpenChoiceCase> {};

TEST_P(OpenChoiceTest, WritesTheLineAndKeepsTheStructure) {
    CodeAnswers answers = Form1();
    answers.optResizeOption = 3;
    answers.editors = Editors({{GetParam().entry, 16}});
    // Selects the custom size so that the two ratio boxes are read; the restriction row above
    // needs option 3 in the same way.
    answers.optSize = 1;
    answers.txtFormWidth = GetParam().txtFormWidth;
    answers.txtFormHeight = GetParam().txtFormHeight;
    const std::vector<std::string> lines = SplitLines(GenerateCode(answers).txtProcedures[1]);

    EXPECT_NE(std::find(lines.begin(), lines.end(), GetParam().line), lines.end())
        << testing::PrintToString(lines);
    // Every line is one statement, indented, and every loop is closed.
    int depth = 0;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        const std::string indent(depth > 0 ? 6 : 3, ' ');
        // Checked before the indent rule, because "Next" closes the loop and stands at three
        // blanks while the depth is still 1.
        if (line == "   Next") {
            --depth;
            EXPECT_EQ(depth, 0);
            continue;
        }
        // The character after the indent must not be another blank, so the indent is exactly three
        // or six. Because starts_with is tested first, the index is at most the length of the
        // line, which std::string permits.
        EXPECT_TRUE(line.starts_with(indent) && line[indent.size()] != ' ') << line;
        if (line.starts_with("   For CtrIndex = 0 To ")) ++depth;
    }
    EXPECT_EQ(depth, 0);
}

INSTANTIATE_TEST_SUITE_P(Choices, OpenChoiceTest, testing::ValuesIn(kOpenChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace belvo
