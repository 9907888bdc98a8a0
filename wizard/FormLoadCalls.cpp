#include "wizard/FormLoadCalls.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "host/NumberText.h"
#include "resizer/modBelvo.h"
#include "wizard/CodeGenerator.h"

namespace belvo {
namespace {

using Method = ResizerCall::Method;
using namespace modBelvo;

bool IsChecked(std::int16_t value) { return value == 1; }

ResizerCall Call(Method method, std::string object = {}, std::string value = {}) {
    ResizerCall call;
    call.method = method;
    call.object = std::move(object);
    call.value = std::move(value);
    return call;
}

// A list entry's call: on the control as typed, or on the members of the array it names.
ResizerCall EntryCall(Method method, const std::string& name) {
    ResizerCall call = Call(method, name);
    if (IsArrayEntry(name)) {
        call.object = name.substr(0, IndexStart(name) - 1);
        call.lastIndex = ArrayUpperBound(name);
    }
    return call;
}

// A custom ratio as the generated text writes it: a leading number within the Single range, or
// the original size.
float Ratio(const std::string& text) {
    const std::optional<double> number = LeadingNumber(text);
    if (!number || std::fabs(*number) > FLT_MAX) return gnORIG;
    return static_cast<float>(*number);
}

ResizerCall RatioMoveCall(const CodeAnswers& answers) {
    static constexpr float kColumns[] = {gnLEFT, gnMIDDLE, gnRIGHT};
    static constexpr float kRows[] = {gnTOP, gnMIDDLE, gnBOTTOM};
    ResizerCall call = Call(Method::RatioMove);
    const std::int16_t cell = answers.mnPosition;
    if (cell >= 0 && cell <= 8) {
        call.rLeft = kColumns[cell % 3];
        call.rTop = kRows[cell / 3];
    } else {
        call.rLeft = gnORIG_LEFT;
    }
    if (answers.optSize == 1) {
        call.rWidth = Ratio(answers.txtFormWidth);
        call.rHeight = Ratio(answers.txtFormHeight);
    }
    return call;
}

}  // namespace

std::vector<ResizerCall> FormLoadCalls(const CodeAnswers& answers) {
    const EditorRows& editors = answers.editors;
    std::vector<ResizerCall> calls;
    // 1. An MDI child names its parent and takes its design-time size before it is bound.
    if (IsChecked(answers.chkMDIChild)) {
        calls.push_back(Call(Method::MDIForm, answers.txtMDIParent));
        calls.push_back(Call(Method::MeWidth, "Me", answers.txtWidth));
        calls.push_back(Call(Method::MeHeight, "Me", answers.txtHeight));
    }
    // 2. Binding the form.
    calls.push_back(Call(Method::Form, "Me"));
    // 3. Customized restrictions: every enlarged entry first, then the restricted ones.
    if (answers.optResizeOption == 3) {
        const std::size_t rows = ListRows(editors, 0);
        for (std::size_t row = 0; row < rows; ++row)
            if (editors.mnRestrict[row][7] != 0)
                calls.push_back(EntryCall(Method::Enlarge, editors.msCtrName[row][0]));
        for (std::size_t row = 0; row < rows; ++row) {
            const auto& restrict = editors.mnRestrict[row];
            if (restrict[7] != 0) continue;
            ResizerCall call =
                EntryCall(restrict[8] != 0 ? Method::RestrictCtr : Method::RestrictAll,
                          editors.msCtrName[row][0]);
            for (int k = 0; k <= 6; ++k)
                if (restrict[k] != 0) call.nRestriction |= static_cast<std::int16_t>(1 << k);
            calls.push_back(std::move(call));
        }
    }
    // 4. Fonts: the form-wide default, then each control's own limit.
    if (answers.optFontSize == 1) calls.push_back(Call(Method::MaxFontSize, "Me", "gnORIG"));
    if (IsChecked(answers.chkCustomFont)) {
        const std::size_t rows = ListRows(editors, 1);
        for (std::size_t row = 0; row < rows; ++row) {
            ResizerCall call = EntryCall(Method::MaxFontSize, editors.msCtrName[row][1]);
            call.value = editors.msMaxFont[row];
            calls.push_back(std::move(call));
        }
    }
    // 5. Default placement.
    if ((answers.mnPosition >= 0 && answers.mnPosition <= 8) || answers.optSize == 1)
        calls.push_back(RatioMoveCall(answers));
    // 6. Memory, unless the form's own toggle governs it.
    if (IsChecked(answers.chkRemember) && !IsChecked(answers.chkUserRemember))
        calls.push_back(Call(Method::RememberForm));
    return calls;
}

bool ResizesWithForm(const CodeAnswers& answers) { return answers.optResizeOption != 2; }

std::optional<double> CallValue(const std::string& value) {
    if (value == "gnORIG") return gnORIG;
    return LeadingNumber(value);
}

}  // namespace belvo
