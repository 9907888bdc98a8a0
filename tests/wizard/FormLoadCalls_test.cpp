/*
 * Builds the same Form_Load statements along two paths and requires the texts to match exactly.
 * Each case changes a default CodeAnswers; Text and Line then turn the calls from FormLoadCalls
 * into Visual Basic, while GeneratedCalls takes the output of FormLoadCode without its counter
 * declaration. Since the comparison covers indentation and line ends, a change of layout in the
 * generator has to be repeated here. Two shorter tests compare ResizesWithForm with the presence
 * of resize code and check how CallValue reads its text.
 */
#include "wizard/FormLoadCalls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/NumberText.h"
#include "wizard/CodeGenerator.h"

namespace belvo {
namespace {

using Method = ResizerCall::Method;

// A call written as a line of Visual Basic, on its own terms: the check that the calls and the
// generated text agree without either being read from the other.
std::string Line(const ResizerCall& call, const std::string& on, const std::string& instance) {
    // The values -1, 1 and 0 are matched exactly, and whatever is left falls through to the far
    // edge. The axis matters just for the edges: 0 gives gnLEFT across but gnTOP down.
    const auto position = [](float value, bool across) -> std::string {
        if (value == -1) return "gnORIG_LEFT";
        if (value == 1) return "gnMIDDLE";
        if (value == 0) return across ? "gnLEFT" : "gnTOP";
        return across ? "gnRIGHT" : "gnBOTTOM";
    };
    const auto size = [](float value) {
        return value == 0 ? std::string("gnORIG") : FormatSingle(value);
    };
    switch (call.method) {
        case Method::MDIForm:
            return "Set " + instance + ".MDIForm = " + on;
        case Method::MeWidth:
            return "Me.Width = " + call.value;
        case Method::MeHeight:
            return "Me.Height = " + call.value;
        case Method::Form:
            return "Set " + instance + ".Form = Me";
        case Method::Enlarge:
            return instance + ".Enlarge " + on;
        case Method::RestrictCtr:
            return instance + ".RestrictCtr " + on + ", " + RestrictionConstants(call.nRestriction);
        case Method::RestrictAll:
            return instance + ".RestrictAll " + on + ", " + RestrictionConstants(call.nRestriction);
        case Method::MaxFontSize:
            return instance + ".MaxFontSize(" + on + ") = " + call.value;
        case Method::RatioMove:
            // A missing rTop leaves its argument empty but keeps its comma, as in "gnMIDDLE, ,
            // gnORIG, gnORIG", so that width and height stay in their places.
            return instance + ".RatioMove " + position(call.rLeft, true) + ", " +
                   (call.rTop ? position(*call.rTop, false) : "") + ", " + size(call.rWidth) +
                   ", " + size(call.rHeight);
        case Method::RememberForm:
            return instance + ".RememberForm = True";
    }
    // Reached when the method matches no case above; the statement then comes out empty and the
    // comparison fails.
    return {};
}

// Line ends go between statements and not after the last one, so an empty list of calls gives an
// empty text.
std::string Text(const std::vector<ResizerCall>& calls, const std::string& instance) {
    std::string text;
    for (const ResizerCall& call : calls) {
        if (!text.empty()) text += kEol;
        if (!call.lastIndex) {
            text += "   " + Line(call, call.object, instance);
            continue;
        }
        // A call with a lastIndex becomes a three-line loop. Its object must already end in the
        // opening parenthesis, because just "CtrIndex)" is appended to it.
        text += "   For CtrIndex = 0 To " + std::to_string(*call.lastIndex) + std::string(kEol);
        text += "      " + Line(call, call.object + "CtrIndex)", instance) + std::string(kEol);
        text += "   Next";
    }
    return text;
}

// The generated Form_Load without its declaration of the loop counter, which makes no call.
std::string GeneratedCalls(const CodeAnswers& answers) {
    std::string text = FormLoadCode(answers, "CBV" + answers.txtFormName);
    const std::string dim = "   Dim CtrIndex as Integer" + std::string(kEol);
    // Cut off only where the text starts with it, so answers that need no loop counter pass
    // through unchanged.
    if (text.starts_with(dim)) text.erase(0, dim.size());
    return text;
}

// The name also becomes the test's suffix, so it must be unique in the table and made of
// characters that GoogleTest accepts in a name.
struct CallCase {
    const char* name;
    std::function<void(CodeAnswers&)> answer;
};

void PrintTo(const CallCase& c, std::ostream* out) { *out << c.name; }

// One row of both editors: editor 0's name and restriction row, editor 1's name and limit.
void AddRow(CodeAnswers& answers, std::string restricted, std::array<std::int16_t, 9> row,
            std::string limited, std::string limit) {
    EditorRows& editors = answers.editors;
    editors.msCtrName.push_back({std::move(restricted), std::move(limited)});
    editors.mnRestrict.push_back(row);
    editors.msMaxFont.push_back(std::move(limit));
    // The last row is an index and the list counts are sizes: after three rows mnLastRow is 2 and
    // both counts are 3.
    editors.mnLastRow = static_cast<std::int16_t>(editors.msCtrName.size() - 1);
    editors.ListCount = {static_cast<std::int16_t>(editors.msCtrName.size()),
                         static_cast<std::int16_t>(editors.msCtrName.size())};
}

const CallCase kCallCases[] = {
    {"Defaults", [](CodeAnswers&) {}},
    {"MdiChild",
     [](CodeAnswers& a) {
         a.chkMDIChild = 1;
         a.txtMDIParent = "mdiMain";
         a.txtWidth = "6120";
         a.txtHeight = "4605";
     }},
    {"CustomizedWithArraysAndFonts",
     [](CodeAnswers& a) {
         a.optResizeOption = 3;
         a.chkCustomFont = 1;
         a.optFontSize = 1;
         AddRow(a, "txtItem(4)*", {-1, 0, -1, 0, 0, -1, 0, 0, -1}, "lblTotal", "12");
         AddRow(a, "picTotals", {0, 0, 0, 0, 0, 0, 0, -1, -1}, "cmdOK(2)*", "0");
         AddRow(a, "fraOptions", {-1, -1, -1, -1, -1, -1, -1, 0, 0}, "Me", "1");
     }},
    {"PlacedSizedAndRemembered",
     [](CodeAnswers& a) {
         a.mnPosition = 7;
         a.optSize = 1;
         a.txtFormWidth = "0.75";
         // Text that is no number, beside a width that is one, so that both paths must treat the
         // two kinds alike.
         a.txtFormHeight = "half";
         a.chkRemember = 1;
     }},
    {"UncelledCustomSize",
     [](CodeAnswers& a) {
         a.optSize = 1;
         a.txtFormWidth = "0.5";
         a.txtFormHeight = "0.6";
     }},
    {"ToggleGovernsMemory",
     [](CodeAnswers& a) {
         a.chkRemember = 1;
         a.chkUserRemember = 1;
         a.mnPosition = 0;
     }},
    {"RestrictionsOnlyWhenCustomized",
     [](CodeAnswers& a) {
         // The option is not 3 although a restriction row exists, so both paths must agree on what
         // becomes of that row.
         a.optResizeOption = 1;
         AddRow(a, "cmdOK", {-1, 0, 0, 0, 0, 0, 0, 0, -1}, "", "1");
     }},
};

class CallCaseTest : public ::testing::TestWithParam<CallCase> {};

TEST_P(CallCaseTest, TheCallsAreTheGeneratedFormLoadStatements) {
    CodeAnswers answers;
    // Set before the case's own answers. A case that changed the form name would no longer match
    // the instance name written out below.
    answers.txtFormName = "frmOrders";
    GetParam().answer(answers);
    EXPECT_EQ(Text(FormLoadCalls(answers), "CBVfrmOrders"), GeneratedCalls(answers));
}

INSTANTIATE_TEST_SUITE_P(Answers, CallCaseTest, ::testing::ValuesIn(kCallCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormLoadCalls, ResizesUnlessAllFixed) {
    for (std::int16_t option = 0; option <= 3; ++option) {
        CodeAnswers answers;
        answers.optResizeOption = option;
        EXPECT_EQ(ResizesWithForm(answers), !FormResizeCode(answers, "CBVf").empty()) << option;
    }
}

TEST(FormLoadCalls, ValuesAreNumbersOrTheOriginalSize) {
    EXPECT_EQ(CallValue("gnORIG"), 0.0);
    EXPECT_EQ(CallValue("12"), 12.0);
    EXPECT_EQ(CallValue("wide"), std::nullopt);
}

}  // namespace
}  // namespace belvo
