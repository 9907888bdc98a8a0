#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "wizard/CodeAnswers.h"

namespace belvo {

// The Visual Basic text that makes the developer's form dynamic, written from the answers alone:
// every function here is pure, reads nothing but its arguments and never fails. Lines end in
// the two characters 13 10; statements are indented by three blanks, loop bodies by six. Texts
// the developer typed are written as they stand.

// The five texts and the declarations box's tag, as the code panels show them.
struct GeneratedCode {
    // txtProcedures(0..3): the general declarations (ending in a line end), then the bodies of
    // Form_Load, Form_Resize (empty for All Fixed) and Form_Unload (without a final line end).
    std::array<std::string, 4> txtProcedures;
    std::string txtProcedures0Tag;       // where the declarations go, for the status line
    std::string txtGeneralDeclarations;  // the whole code of a new form
};

inline constexpr std::string_view kEol = "\r\n";

GeneratedCode GenerateCode(const CodeAnswers& answers);

// The pieces, each given the instance name ("CBV" + the form's name).
std::string DeclarationsCode(const CodeAnswers& answers, std::string_view instance);
std::string DeclarationsTag(const CodeAnswers& answers);
std::string FormLoadCode(const CodeAnswers& answers, std::string_view instance);
std::string FormResizeCode(const CodeAnswers& answers, std::string_view instance);
std::string FormUnloadCode(std::string_view instance);

// The rows of list `editor` (0 or 1) that the code reads: those listed that the arrays hold too.
std::size_t ListRows(const EditorRows& editors, int editor);

// ".RatioMove " and its four arguments, for the line after the instance name.
std::string RatioMoveCode(const CodeAnswers& answers);

// The RatioMove argument for a default-position cell (-1 none, 0..8) along one axis.
enum class Axis { Horizontal, Vertical };
std::string PositionConstant(std::int16_t mnPosition, Axis axis);

// The constants of a restriction row of editor 0 (its elements 0 to 6), joined by " + ".
std::string RestrictionText(const std::array<std::int16_t, 9>& mnRestrictRow);
// The constants of a restriction word; only its seven flag bits (1 to 64) count.
std::string RestrictionConstants(std::int16_t nRestriction);

// An entry in array form ("MyImages(5)*": members 0 to 5) ends in ")*" and has a "(" before
// that; its base is the text up to and including that "(". An entry ending in ")*" without a
// "(" is a plain name.
bool IsArrayEntry(std::string_view name);
// The 1-based place of the first character after the last "(" before the name's last
// character, or 0 when there is none.
std::size_t IndexStart(std::string_view name);
// The leading number of the text between that "(" and the closing ")*", rounded half to even;
// 0 when there is no "(", no number, or a value outside the 16-bit range.
std::int16_t ArrayUpperBound(std::string_view name);

}  // namespace belvo
