/*
 * Decides from a control's name alone what the status line shows while the mouse is over it.
 * StatusRuleOf looks the name up in two fixed lists, then tests two controls that have rules of
 * their own, and falls back to leaving the line as it is. It only picks the rule; reading the Tag
 * or the current panel is left to the caller.
 */
#include "wizard/StatusLine.h"

#include <algorithm>
#include <array>

namespace belvo {
namespace {

// An array is listed once, under its bare name, and the member's own Tag is then shown:
// "imgPosition" matches, "imgPosition(4)" does not. The size is written out, so it has to change
// with the list.
constexpr std::array<std::string_view, 59> kOwnTag = {
    // Single controls.
    "lblWizardTitle", "lblResizablity", "txtFormName", "chkNewForm", "chkMDIChild", "lblMDI",
    "lblMDISize", "txtMDIParent", "txtWidth", "txtHeight", "lblCustomize", "chkExample",
    "lblPosition", "lblSize", "txtFormWidth", "txtFormHeight", "cmdSizeSet", "lblRemember",
    "chkRemember", "chkUserRemember", "cmdRemCopy", "lblFonts", "chkCustomFont", "chkAutoResize",
    "cmdCopyChkFont", "lblMaxFont", "txtCtrFontSize", "lblGeneral", "txtGeneralDeclarations",
    "cmdCopyAll", "lblCode", "cmdClear", "cmdNewForm", "cmdBack", "cmdNext", "cmdReset", "chkHelp",
    "lblHelp", "chkBVMemory", "chkBVAutoFontSize", "cmdOpenForm",
    // Control arrays.
    "optResizeOption", "chkRestrict", "optCtrCon", "lblRestrictInstr", "txtRestricted", "cmdAdd",
    "lstRestricted", "cmdRemove", "cmdSave", "imgPosition", "optSize", "optFontSize",
    "optCtrFontSize", "txtProcedures", "cmdCopy", "lblFiles", "cmdPreview", "lblNotOnForm"};

// Frames, backgrounds and labels without help text. They are listed because an unlisted name keeps
// the old text: moving from a button onto fraWizard would otherwise leave the button's help
// standing.
constexpr std::array<std::string_view, 26> kEmpties = {"fraWizard",
                                                       "fraLine",
                                                       "cmdSmallNext",
                                                       "cmdSmallBack",
                                                       "picForm",
                                                       "picTextBox",
                                                       "picRestrictLbl",
                                                       "imgScreen",
                                                       "imgDeskTop",
                                                       "imgBigForm",
                                                       "lblFinish",
                                                       "Label1",
                                                       "Label3",
                                                       "Label4",
                                                       "Label5",
                                                       "Label14",
                                                       "Label20",
                                                       "Label23",
                                                       "lblAutoFontInst",
                                                       "lblChkMemName",
                                                       "lblMemory",
                                                       "lblCustRestrict",
                                                       "lblFormSizeInst",
                                                       "lblFormSize",
                                                       "lblPositionInstructions",
                                                       "lblProcedure"};

template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// A name in neither list and not one of the two special ones, for example cmdHelp or picScreen,
// gets Untouched. The comparison is exact, letter case included.
StatusRule StatusRuleOf(std::string_view name) {
    if (Holds(kOwnTag, name)) return StatusRule::OwnTag;
    if (Holds(kEmpties, name)) return StatusRule::Empties;
    if (name == "imgForm") return StatusRule::FormPicture;
    if (name == "cmdCancel") return StatusRule::CancelButton;
    return StatusRule::Untouched;
}

}  // namespace belvo
