/*
 * Fills the code boxes, wires their copy buttons and switches the finish label's font limit. The
 * box names stand in one table that both the filling and the copying use, so a button copies the
 * same box that its piece of code went into.
 */
#include "wizard/CodePanels.h"

#include <iterator>
#include <string>
#include <tuple>
#include <utility>

#include "host/Control.h"
#include "host/Desktop.h"
#include "host/Form.h"
#include "resizer/CBelvo.h"
#include "wizard/CodeGenerator.h"
#include "wizard/ControlName.h"

namespace belvo {
namespace {

// The procedure boxes of panel 9, in the order of the generated pieces.
constexpr const char* kProcedureBoxes[] = {"txtProcedures(0)", "txtProcedures(1)",
                                           "txtProcedures(2)", "txtProcedures(3)"};

// Each copy button and the box it copies.
constexpr std::pair<const char*, const char*> kCopies[] = {
    {"cmdCopyAll", "txtGeneralDeclarations"}, {"cmdCopy(0)", kProcedureBoxes[0]},
    {"cmdCopy(1)", kProcedureBoxes[1]},       {"cmdCopy(2)", kProcedureBoxes[2]},
    {"cmdCopy(3)", kProcedureBoxes[3]},
};

}  // namespace

void ShowGeneratedCode(Form& window, const GeneratedCode& code) {
    // The loop uses one index for names and pieces, so a differing count stops the build instead
    // of reading past the table.
    static_assert(std::size(kProcedureBoxes) == std::tuple_size_v<decltype(code.txtProcedures)>);
    for (std::size_t i = 0; i < code.txtProcedures.size(); ++i)
        SetNamed(window, kProcedureBoxes[i], "Text", code.txtProcedures[i]);
    SetNamed(window, kProcedureBoxes[0], "Tag", code.txtProcedures0Tag);
    SetNamed(window, "txtGeneralDeclarations", "Text", code.txtGeneralDeclarations);
}

void InstallCopyButtons(Form& window, Desktop& desktop) {
    for (const auto& [button, box] : kCopies) {
        Control* copy = ControlByFullName(window, button);
        // The click handler keeps this pointer, so the box must live as long as the handler can
        // run.
        Control* source = ControlByFullName(window, box);
        if (copy == nullptr || source == nullptr) continue;
        // The box is read at the click: the developer may have edited it.
        copy->On("Click",
                 [&desktop, source](EventArgs&) { desktop.ClipboardSetText(source->Text()); });
    }
}

void PulseFinish(CBelvo& cbv, Form& window) {
    Control* label = ControlByFullName(window, "lblFinish");
    if (label == nullptr) return;
    // A limit of 1 becomes 0 and any other value becomes 1, so repeated ticks alternate: 0, 1, 0.
    cbv.MaxFontSize(label, cbv.MaxFontSize(label) == 1 ? 0 : 1);
}

}  // namespace belvo
