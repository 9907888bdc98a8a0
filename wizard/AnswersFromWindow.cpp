/*
 * Collects the wizard window's present state into one CodeAnswers value and changes nothing in the
 * window. GatherCodeAnswers asks a Reader for each control by its full name, while the cell and
 * the editors' arrays come in as arguments. The check boxes pass their field's own default as the
 * fallback, so a box that is not found leaves its answer as it was.
 */
#include "wizard/AnswersFromWindow.h"

#include <string>

#include "host/Control.h"
#include "host/Form.h"
#include "host/Numbers.h"
#include "wizard/ControlName.h"
#include "wizard/wizBelvo.h"

namespace belvo {
namespace {

class Reader {
public:
    // Keeps only a reference, so the form must outlive the reader.
    explicit Reader(const Form& window) : window_(window) {}

    std::string Text(const char* fullName) const {
        const Control* control = ControlByFullName(window_, fullName);
        return control != nullptr ? control->Text() : std::string();
    }
    // A check box's value or a list's count, as the 16-bit number the window keeps.
    std::int16_t Whole(const char* fullName, const char* property, std::int16_t absent) const {
        const Control* control = ControlByFullName(window_, fullName);
        if (control == nullptr) return absent;
        // A number for which the rounding yields no value gives `absent`, just as a missing
        // control does.
        return numbers::Rounded<std::int16_t>(control->Number(property)).value_or(absent);
    }
    // Has no fallback of its own: whatever Array returns goes straight to SelectedOption.
    std::int16_t Selected(const char* array) const {
        return wizBelvo::SelectedOption(window_.Array(array));
    }

private:
    const Form& window_;
};

}  // namespace

CodeAnswers GatherCodeAnswers(const Form& window, std::int16_t mnPosition,
                              const EditorRows& editors) {
    const Reader read(window);
    CodeAnswers answers;
    answers.txtFormName = read.Text("txtFormName");
    answers.chkNewForm = read.Whole("chkNewForm", "Value", answers.chkNewForm);
    answers.chkMDIChild = read.Whole("chkMDIChild", "Value", answers.chkMDIChild);
    answers.optResizeOption = read.Selected("optResizeOption");
    answers.txtMDIParent = read.Text("txtMDIParent");
    answers.txtWidth = read.Text("txtWidth");
    answers.txtHeight = read.Text("txtHeight");
    // This copy must come before ListCount is set: done later, it would overwrite the counts read
    // from the lists with those in `editors`.
    answers.editors = editors;
    // The lists are what the developer sees; the arrays may hold rows past their ends.
    answers.editors.ListCount = {read.Whole("lstRestricted(0)", "ListCount", 0),
                                 read.Whole("lstRestricted(1)", "ListCount", 0)};
    answers.mnPosition = mnPosition;
    answers.optSize = read.Selected("optSize");
    answers.txtFormWidth = read.Text("txtFormWidth");
    answers.txtFormHeight = read.Text("txtFormHeight");
    answers.chkRemember = read.Whole("chkRemember", "Value", answers.chkRemember);
    answers.chkUserRemember = read.Whole("chkUserRemember", "Value", answers.chkUserRemember);
    answers.optFontSize = read.Selected("optFontSize");
    answers.chkCustomFont = read.Whole("chkCustomFont", "Value", answers.chkCustomFont);
    answers.chkAutoResize = read.Whole("chkAutoResize", "Value", answers.chkAutoResize);
    return answers;
}

}  // namespace belvo
