/*
 * Turns a misuse code into a modal prompt for the developer and acts on the answer. ReportMisuse
 * reads the object's name, finds the code's two texts in a constant table and has Fill put the
 * name and the inserted text into them. ShowMisusePrompt then builds the whole message, shows it,
 * and breaks into the debugger, ends the program or simply returns. Nothing is kept between calls,
 * so reports do not depend on one another.
 */
#include "resizer/modBVLimit.h"

#include <array>
#include <string_view>

#include "host/Desktop.h"
#include "host/Object.h"

namespace belvo::modBVLimit {
namespace {

// In the texts, {O} stands for the object's name and {T} for the inserted text.
struct MisuseText {
    // The numeric value of a Misuse code; ReportMisuse compares it with the code it was given, so
    // the two lists must agree.
    std::int16_t code;
    // Completes the sentence that ShowMisusePrompt opens with "Sorry to stop but", which is why
    // these texts start in lower case.
    std::string_view problem;
    // Follows "Recommended solution: " in the prompt, so it starts as a sentence of its own.
    std::string_view solution;
};

// The array's size is written out, so a new entry needs the 8 raised too. There is no entry for
// 105, and the order does not matter because the lookup compares codes.
const std::array<MisuseText, 8> kTexts{{
    {101, "a line control cannot be restricted. ",
     "Place the line control inside a container (e.g. a Picture Box with it's BorderStyle set to "
     "0), then restrict the Picture Box the way you would like the line control to be "
     "restricted."},
    {102,
     "the control called '{T}' which you wanted to pass to the CBelvo Class does not seam to "
     "exist on form '{O}'.",
     "Maybe the name of this control is incorrectly spelt somewhere. Alternatively, it could be "
     "that the control did not exist on the form when the Form property of this instance of the "
     "CBelvo Class was set, but was added later on. If so the ResetDimensions method should be "
     "activated immediately after adding that control."},
    {103,
     "the Form property of the CBelvo Class was set before the MDIForm property for that "
     "instance of the class was set.",
     "At the beginning of the required MDI child's Form_Load event first set the CBelvo.MDIForm "
     "property, then set the form's original width and height sizes (in twips), only after this "
     "should the Form property be set."},
    {104,
     "the MDIForm property of the CBelvo Class for form '{O}' has been set even though this form "
     "is not an MDIChild.",
     "If you want '{O}' to be an MDIChild then set it's MDIChild property to True."},
    {106,
     "the {T} of the CBelvo Class was attempted to be used before the Form property for that "
     "instance of the class was set.",
     "If the form is not an MDI child then at the beginning of it's Form_Load event set the "
     "CBelvo.Form property. If the form is an MDI child then at the beginning of it's Form_Load "
     "event first set the CBelvo.MDIForm property, then set the form's original width and "
     "height sizes (in twips), only after this should the Form property be set."},
    {107,
     "the property '{T}' was attempted to be set using an object which is supposed to be a "
     "control. However it does not seam to be a control since it does not have a Name property.",
     "If the object is a control array an index must be included in order to refere to just one "
     "control in the array."},
    {108, "a control on an SSTab cannot be made exclusively resizable.",
     "Individually restrict all the other controls on the tab of the SSTab on which this "
     "particular control is required to be made exclusively resizable."},
    {109,
     "the object which you wanted to pass to the CBelvo Class as a control does not seam to have "
     "been set.",
     "Make sure that this object is correctly set to one of the controls on form '{O}' before "
     "passing it to the CBelvo Class."},
}};

// The texts are constant pieces joined around the inserted values; an inserted value is never
// searched again for placeholders.
std::string Fill(std::string_view pattern, const std::string& objectName, const std::string& text) {
    // Copies the pattern piece by piece, shortening the view from the front. With "form '{O}'."
    // the brace is at 6, so "form '" is copied, the name is added, nine characters are dropped and
    // "'." is left for the next round.
    std::string filled;
    while (!pattern.empty()) {
        std::size_t open = pattern.find('{');
        // A placeholder is exactly three characters, so its closing brace must stand at open + 2;
        // the size test comes first to keep that index inside the view. When the form does not
        // match, the whole rest is copied as it stands and the scan ends.
        if (open == std::string_view::npos || open + 2 >= pattern.size() ||
            pattern[open + 2] != '}') {
            filled.append(pattern);
            break;
        }
        filled.append(pattern.substr(0, open));
        switch (pattern[open + 1]) {
            case 'O':
                filled += objectName;
                break;
            case 'T':
                filled += text;
                break;
            // An unknown letter between braces stays in the text unchanged, braces included.
            default:
                filled.append(pattern.substr(open, 3));
                break;
        }
        pattern.remove_prefix(open + 3);
    }
    return filled;
}

}  // namespace

// The name found here serves twice: it replaces {O} in the texts and ends the prompt's title.
void ReportMisuse(Desktop& desktop, std::int16_t nCode, Object* vntObject,
                  const std::optional<std::string>& vntText) {
    // The object's name as it is now; a report without an object names "???".
    std::string objectName = "???";
    if (vntObject != nullptr)
        if (auto name = vntObject->Get(Member::Name); name)
            objectName = AsText(name.value()).value_or("???");
    // The code's texts; a code without texts gives empty ones.
    std::string problem;
    std::string solution;
    // The codes in the table are distinct, so at most one entry fills the two strings, and going
    // on after a match changes nothing.
    for (const MisuseText& entry : kTexts) {
        if (entry.code != nCode) continue;
        problem = Fill(entry.problem, objectName, vntText.value_or(""));
        solution = Fill(entry.solution, objectName, vntText.value_or(""));
    }
    // Always with a solution paragraph, even an empty one.
    ShowMisusePrompt(desktop, objectName, problem, solution);
}

// The parts are joined in a fixed order: problem, optional solution, question. Callers pass
// finished texts, since placeholders are not replaced here.
void ShowMisusePrompt(Desktop& desktop, const std::string& sFormName, const std::string& sProblem,
                      const std::optional<std::string>& vntSolution) {
    const std::string brk = kBreak;
    std::string prompt = "Sorry to stop but " + sProblem + brk + brk;
    // An absent value drops the paragraph, while an empty string still prints its heading.
    // ReportMisuse relies on the latter for a code without texts.
    if (vntSolution) prompt += "Recommended solution: " + *vntSolution + brk + brk;
    prompt += "Do you want to debug the program now?" + brk +
              "(Answer 'Yes' is recommended, if program continues other problems may occur while "
              "running this program)";
    const std::string title = "CBelvo Debugging Help for Form - " + sFormName;
    // The call gives the answer as its result, so nothing below runs before the developer has
    // chosen. No matches neither branch and returns to the caller.
    std::int16_t answer =
        desktop.MsgBox(prompt, msgbox::kYesNoCancel + msgbox::kInformation, title);
    if (answer == msgbox::kYes)
        desktop.DebugBreak(prompt);
    else if (answer == msgbox::kCancel)
        desktop.End();
}

}  // namespace belvo::modBVLimit
