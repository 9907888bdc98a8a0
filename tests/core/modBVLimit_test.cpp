/*
 * Checks the misuse prompts word for word, through a scripted desktop that keeps each prompt in a
 * list where the tests can read it. The parameterised suite reports one code at a time, with or
 * without a form and an optional text, and compares title, buttons and the whole prompt with one
 * built from a problem and a solution. The other tests cover a prompt without a solution, what
 * each answer leads to, and a control in place of a form.
 */
#include "resizer/modBVLimit.h"

#include <gtest/gtest.h>

#include "tests/core/Fixture.h"

namespace belvo {
namespace {

using testing::HostFixture;

// The line feed comes before the carriage return, and the prompts are compared exactly, so
// swapping the two would fail every text.
const std::string B = "\n\r";
const std::string kQuestion =
    "Do you want to debug the program now?\n\r(Answer 'Yes' is recommended, if program continues "
    "other problems may occur while running this program)";

// The fixed frame around the two texts. With both empty it still yields "Sorry to stop but ", the
// "Recommended solution: " label and the question, which is what codes without texts must show.
std::string Expected(const std::string& problem, const std::string& solution) {
    return "Sorry to stop but " + problem + B + B + "Recommended solution: " + solution + B + B +
           kQuestion;
}

// One report and the texts it must produce. With withForm false the report gets a null object, and
// wherever a name belongs the prompt shows three question marks.
struct MisuseCase {
    std::int16_t code;
    bool withForm;
    std::optional<std::string> text;
    std::string problem;
    std::string solution;
};

class MisuseTexts : public HostFixture, public ::testing::WithParamInterface<MisuseCase> {};

TEST_P(MisuseTexts, PromptReadsExactlyAndNamesTheObject) {
    const MisuseCase& c = GetParam();
    modBVLimit::ReportMisuse(desktop, c.code, c.withForm ? &form : nullptr, c.text);
    // Stops here if nothing was shown, since the next line indexes the first prompt.
    ASSERT_EQ(desktop.prompts.size(), 1U);
    const auto& shown = desktop.prompts[0];
    EXPECT_EQ(shown.title,
              std::string("CBelvo Debugging Help for Form - ") + (c.withForm ? "Form1" : "???"));
    EXPECT_EQ(shown.prompt, Expected(c.problem, c.solution));
    EXPECT_EQ(shown.buttons, 67);
}

// Compared letter for letter, as are all the texts below: a spelling changed only here makes the
// case fail.
const std::string k106Solution =
    "If the form is not an MDI child then at the beginning of it's Form_Load event set the "
    "CBelvo.Form property. If the form is an MDI child then at the beginning of it's Form_Load "
    "event first set the CBelvo.MDIForm property, then set the form's original width and height "
    "sizes (in twips), only after this should the Form property be set.";

// Code 104 comes twice, to show that the name inside the texts, and not just the title, falls back
// to question marks without a form. Those marks are escaped because two of them before a quote
// form a trigraph in older C++ standards. Code 105 is given a text as well, which must not appear
// anywhere.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, MisuseTexts,
    ::testing::Values(
        MisuseCase{101, true, std::nullopt, "a line control cannot be restricted. ",
                   "Place the line control inside a container (e.g. a Picture Box with it's "
                   "BorderStyle set to 0), then restrict the Picture Box the way you would like "
                   "the line control to be restricted."},
        MisuseCase{102, true, "txtName",
                   "the control called 'txtName' which you wanted to pass to the CBelvo Class "
                   "does not seam to exist on form 'Form1'.",
                   "Maybe the name of this control is incorrectly spelt somewhere. Alternatively, "
                   "it could be that the control did not exist on the form when the Form property "
                   "of this instance of the CBelvo Class was set, but was added later on. If so "
                   "the ResetDimensions method should be activated immediately after adding that "
                   "control."},
        MisuseCase{103, true, std::nullopt,
                   "the Form property of the CBelvo Class was set before the MDIForm property for "
                   "that instance of the class was set.",
                   "At the beginning of the required MDI child's Form_Load event first set the "
                   "CBelvo.MDIForm property, then set the form's original width and height sizes "
                   "(in twips), only after this should the Form property be set."},
        MisuseCase{
            104, false, std::nullopt,
            "the MDIForm property of the CBelvo Class for form '\?\?\?' has been set even "
            "though this form is not an MDIChild.",
            "If you want '\?\?\?' to be an MDIChild then set it's MDIChild property to True."},
        MisuseCase{
            104, true, std::nullopt,
            "the MDIForm property of the CBelvo Class for form 'Form1' has been set even "
            "though this form is not an MDIChild.",
            "If you want 'Form1' to be an MDIChild then set it's MDIChild property to True."},
        MisuseCase{106, false, "MinHeight property",
                   "the MinHeight property of the CBelvo Class was attempted to be used before "
                   "the Form property for that instance of the class was set.",
                   k106Solution},
        MisuseCase{107, true, "Resize",
                   "the property 'Resize' was attempted to be set using an object which is "
                   "supposed to be a control. However it does not seam to be a control since it "
                   "does not have a Name property.",
                   "If the object is a control array an index must be included in order to refere "
                   "to just one control in the array."},
        MisuseCase{108, true, std::nullopt,
                   "a control on an SSTab cannot be made exclusively resizable.",
                   "Individually restrict all the other controls on the tab of the SSTab on which "
                   "this particular control is required to be made exclusively resizable."},
        MisuseCase{109, false, std::nullopt,
                   "the object which you wanted to pass to the CBelvo Class as a control does not "
                   "seam to have been set.",
                   "Make sure that this object is correctly set to one of the controls on form "
                   "'\?\?\?' before passing it to the CBelvo Class."},
        // Codes without texts still show the whole frame of the prompt.
        MisuseCase{105, true, "ignored", "", ""}, MisuseCase{0, true, std::nullopt, "", ""},
        MisuseCase{110, false, std::nullopt, "", ""}));

using MisusePrompt = HostFixture;

// Without a solution its label and the blank line after it go too: one double line end separates
// the problem from the question.
TEST_F(MisusePrompt, WithoutSolutionTheQuestionFollowsTheProblem) {
    modBVLimit::ShowMisusePrompt(desktop, "Form1", "the problem.");
    ASSERT_EQ(desktop.prompts.size(), 1U);
    EXPECT_EQ(desktop.prompts[0].prompt, "Sorry to stop but the problem." + B + B + kQuestion);
}

// Yes breaks into the debugger once, No does neither, and Cancel ends the program once. The answer
// is queued before the report, because the report asks for it while it runs.
TEST_F(MisusePrompt, AnswersBreakCarryOnOrEnd) {
    struct Row {
        std::int16_t answer;
        std::size_t breaks;
        int ends;
    };
    for (Row row : {Row{msgbox::kYes, 1, 0}, Row{msgbox::kNo, 0, 0}, Row{msgbox::kCancel, 0, 1}}) {
        // A new desktop for each row, so that breaks and ends counted for one answer do not add to
        // the next.
        ScriptedDesktop fresh;
        fresh.answers.push_back(row.answer);
        modBVLimit::ReportMisuse(fresh, 108, &form);
        EXPECT_EQ(fresh.debugBreaks.size(), row.breaks) << row.answer;
        EXPECT_EQ(fresh.ends, row.ends) << row.answer;
    }
}

// Any named object can be reported, not only a form: here the title carries the control's name.
TEST_F(MisusePrompt, TheObjectIsNamedAsItIsAtTheReport) {
    Control* control = form.AddControl({ControlKind::Label, "lblA", std::nullopt, nullptr, {}});
    modBVLimit::ReportMisuse(desktop, 109, control);
    EXPECT_EQ(desktop.prompts.at(0).title, "CBelvo Debugging Help for Form - lblA");
}

}  // namespace
}  // namespace belvo
