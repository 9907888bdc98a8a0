#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace belvo {
class Desktop;
class Object;
}  // namespace belvo

// The misuse reporter that goes with CBelvo: when a member of the class is used in a way that
// cannot work, the member passes a misuse code here, and the developer is told what went wrong
// and how to put it right, in a modal prompt that offers to break into the debugger (Yes), to
// carry on (No) or to end the program (Cancel). The module keeps no state.
namespace belvo::modBVLimit {

// The misuse codes that CBelvo raises (105 has no texts and is raised nowhere).
enum class Misuse : std::int16_t {
    LineRestricted = 101,     // no member raises it
    UnknownControl = 102,     // not among the captured controls; the text is its name
    FormBeforeMDIForm = 103,  // an MDI child bound before its MDI parent was given
    NotAnMDIChild = 104,      // an MDI parent given for a form that is not an MDI child
    BeforeForm = 106,         // a member used before Form; the text names the member
    NoName = 107,             // an object without a Name, such as a whole control array
    EnlargeOnSSTab = 108,
    ObjectNotSet = 109,
};

// The line break of the prompt: character 10, then 13.
inline constexpr const char* kBreak = "\n\r";

// Shows the prompt for `nCode` (101 to 104, 106 to 109 have texts; any other code gives empty
// texts) about `vntObject` (nullptr: left out, the prompt names "???"), inserting `vntText` where
// the code's texts take a control's name or a member description. Returns after the answer,
// unless the answer ended the program.
void ReportMisuse(Desktop& desktop, std::int16_t nCode, Object* vntObject = nullptr,
                  const std::optional<std::string>& vntText = std::nullopt);

// Shows one prompt: the problem, the solution paragraph when `vntSolution` is given (even empty),
// and the question; then acts on the answer: Yes breaks into the debugger and returns when
// execution resumes, Cancel ends the program, No returns.
void ShowMisusePrompt(Desktop& desktop, const std::string& sFormName, const std::string& sProblem,
                      const std::optional<std::string>& vntSolution = std::nullopt);

}  // namespace belvo::modBVLimit
