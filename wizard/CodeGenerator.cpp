#include "wizard/CodeGenerator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "host/NumberText.h"

namespace belvo {
namespace {

constexpr std::string_view kIndent = "   ";

void AppendLine(std::string& text, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) text += part;
    text += kEol;
}

std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

bool IsChecked(std::int16_t value) { return value == 1; }

bool HasCell(std::int16_t mnPosition) { return mnPosition >= 0 && mnPosition <= 8; }

// Every stored row counts, also rows left behind past a list's end, so that the declaration
// does not depend on which rows are listed now.
bool DeclaresCtrIndex(const EditorRows& editors) {
    if (editors.mnLastRow < 0) return false;
    const std::size_t rows =
        std::min(static_cast<std::size_t>(editors.mnLastRow) + 1, editors.msCtrName.size());
    return std::any_of(editors.msCtrName.begin(), editors.msCtrName.begin() + rows,
                       [](const std::array<std::string, 2>& names) {
                           return IsArrayEntry(names[0]) || IsArrayEntry(names[1]);
                       });
}

// One entry's line: the prefix (which holds its indent), the name, the tail. An array entry
// becomes a loop over its members 0 to the upper bound.
void AppendEntry(std::string& text, std::string_view prefix, std::string_view name,
                 std::string_view tail) {
    if (!IsArrayEntry(name)) {
        AppendLine(text, {prefix, name, tail});
        return;
    }
    const std::string_view base = name.substr(0, IndexStart(name) - 1);
    AppendLine(text, {kIndent, "For CtrIndex = 0 To ", std::to_string(ArrayUpperBound(name))});
    AppendLine(text, {kIndent, prefix, base, "CtrIndex)", tail});
    AppendLine(text, {kIndent, "Next"});
}

// A custom ratio as a Single in its standard form; a text that does not begin with a number,
// or whose number lies beyond the Single range, keeps that side at the form's original size.
std::string RatioText(const std::string& text) {
    const std::optional<double> number = LeadingNumber(text);
    if (!number || std::fabs(*number) > FLT_MAX) return "gnORIG";
    return FormatSingle(static_cast<float>(*number));
}

}  // namespace

std::size_t ListRows(const EditorRows& editors, int editor) {
    const std::size_t listed =
        static_cast<std::size_t>(std::max<int>(editors.ListCount[editor], 0));
    const std::size_t stored = editor == 0 ? editors.mnRestrict.size() : editors.msMaxFont.size();
    return std::min({listed, stored, editors.msCtrName.size()});
}

GeneratedCode GenerateCode(const CodeAnswers& answers) {
    const std::string instance = "CBV" + answers.txtFormName;
    GeneratedCode code;
    code.txtProcedures = {DeclarationsCode(answers, instance), FormLoadCode(answers, instance),
                          FormResizeCode(answers, instance), FormUnloadCode(instance)};
    code.txtProcedures0Tag = DeclarationsTag(answers);

    const auto& [declarations, load, resize, unload] = code.txtProcedures;
    std::string& all = code.txtGeneralDeclarations;
    // One allocation for a text that may run to megabytes: the pieces and their procedure heads.
    all.reserve(declarations.size() + load.size() + resize.size() + unload.size() + 160);
    all = declarations;
    AppendLine(all, {});
    AppendLine(all, {"Private Sub Form_Load()"});
    AppendLine(all, {load});
    AppendLine(all, {"End Sub"});
    if (!resize.empty()) {
        AppendLine(all, {});
        AppendLine(all, {"Private Sub Form_Resize()"});
        AppendLine(all, {resize});
        AppendLine(all, {"End Sub"});
    }
    AppendLine(all, {});
    AppendLine(all, {"Private Sub Form_Unload(Cancel As Integer)"});
    AppendLine(all, {unload});
    AppendLine(all, {"End Sub"});
    return code;
}

std::string DeclarationsCode(const CodeAnswers& answers, std::string_view instance) {
    std::string text;
    AppendLine(text, {"Private ", instance, " As New CBelvo "});
    if (IsChecked(answers.chkAutoResize)) {
        AppendLine(text, {});
        AppendLine(text, {"Private Sub chkBVAutoFontSize_Click()"});
        AppendLine(text, {kIndent, instance, ".MaxFontSize(Me) = chkBVAutoFontSize"});
        AppendLine(text, {"End Sub"});
    }
    return text;
}

std::string DeclarationsTag(const CodeAnswers& answers) {
    return IsChecked(answers.chkAutoResize)
               ? "Code to be placed at the end of General declarations section of form to be "
                 "made dynamic"
               : "Code to be placed in the General declarations section of form to be made "
                 "dynamic";
}

std::string FormLoadCode(const CodeAnswers& answers, std::string_view instance) {
    const EditorRows& editors = answers.editors;
    const std::string restrictCtr = Concat({kIndent, instance, ".RestrictCtr "});
    const std::string restrictAll = Concat({kIndent, instance, ".RestrictAll "});
    const std::string enlarge = Concat({kIndent, instance, ".Enlarge "});
    const std::string maxFontSize = Concat({kIndent, instance, ".MaxFontSize("});
    std::string text;

    // 1. The loop counter, when any stored entry may need a loop.
    if (DeclaresCtrIndex(editors)) AppendLine(text, {kIndent, "Dim CtrIndex as Integer"});

    // 2. An MDI child names its parent and takes its design-time size before it is bound.
    if (IsChecked(answers.chkMDIChild)) {
        AppendLine(text, {kIndent, "Set ", instance, ".MDIForm = ", answers.txtMDIParent});
        AppendLine(text, {kIndent, "Me.Width = ", answers.txtWidth});
        AppendLine(text, {kIndent, "Me.Height = ", answers.txtHeight});
    }

    // 3. Binding the form; this line is always there, so the body is never empty.
    AppendLine(text, {kIndent, "Set ", instance, ".Form = Me"});

    // 4. Customized restrictions: every enlarged entry first, then the restricted ones.
    if (answers.optResizeOption == 3) {
        const std::size_t rows = ListRows(editors, 0);
        for (std::size_t row = 0; row < rows; ++row) {
            if (editors.mnRestrict[row][7] != 0)
                AppendEntry(text, enlarge, editors.msCtrName[row][0], "");
        }
        for (std::size_t row = 0; row < rows; ++row) {
            const auto& restrict = editors.mnRestrict[row];
            if (restrict[7] != 0) continue;
            AppendEntry(text, restrict[8] != 0 ? restrictCtr : restrictAll,
                        editors.msCtrName[row][0], Concat({", ", RestrictionText(restrict)}));
        }
    }

    // 5. Fonts: the form-wide default, then each control's own limit.
    if (answers.optFontSize == 1) AppendLine(text, {maxFontSize, "Me) = gnORIG"});
    if (IsChecked(answers.chkCustomFont)) {
        const std::size_t rows = ListRows(editors, 1);
        for (std::size_t row = 0; row < rows; ++row)
            AppendEntry(text, maxFontSize, editors.msCtrName[row][1],
                        Concat({") = ", editors.msMaxFont[row]}));
    }

    // 6. Default placement.
    if (HasCell(answers.mnPosition) || answers.optSize == 1)
        AppendLine(text, {kIndent, instance, RatioMoveCode(answers)});

    // 7. Memory; with the memory toggle the form's chkBVMemory governs it instead.
    if (IsChecked(answers.chkRemember) && !IsChecked(answers.chkUserRemember))
        AppendLine(text, {kIndent, instance, ".RememberForm = True"});

    text.resize(text.size() - kEol.size());
    return text;
}

std::string FormResizeCode(const CodeAnswers& answers, std::string_view instance) {
    if (answers.optResizeOption == 2) return "";
    return Concat({kIndent, instance, ".Resize"});
}

std::string FormUnloadCode(std::string_view instance) {
    return Concat({kIndent, "Set ", instance, " = Nothing"});
}

std::string RatioMoveCode(const CodeAnswers& answers) {
    const bool custom = answers.optSize == 1;
    return Concat({".RatioMove ", PositionConstant(answers.mnPosition, Axis::Horizontal), ", ",
                   PositionConstant(answers.mnPosition, Axis::Vertical), ", ",
                   custom ? RatioText(answers.txtFormWidth) : "gnORIG", ", ",
                   custom ? RatioText(answers.txtFormHeight) : "gnORIG"});
}

std::string PositionConstant(std::int16_t mnPosition, Axis axis) {
    static constexpr std::string_view kColumns[] = {"gnLEFT", "gnMIDDLE", "gnRIGHT"};
    static constexpr std::string_view kRows[] = {"gnTOP", "gnMIDDLE", "gnBOTTOM"};
    // Without a cell the form keeps its left, and the top is left out of the call.
    if (!HasCell(mnPosition)) return axis == Axis::Horizontal ? "gnORIG_LEFT" : "";
    return std::string(axis == Axis::Horizontal ? kColumns[mnPosition % 3] : kRows[mnPosition / 3]);
}

std::string RestrictionText(const std::array<std::int16_t, 9>& mnRestrictRow) {
    int word = 0;
    for (int k = 0; k <= 6; ++k)
        if (mnRestrictRow[k] != 0) word |= 1 << k;
    return RestrictionConstants(static_cast<std::int16_t>(word));
}

std::string RestrictionConstants(std::int16_t nRestriction) {
    static constexpr std::string_view kSides[] = {" + gnFIX_LEFT", " + gnFIX_TOP", " + gnFIX_RIGHT",
                                                  " + gnFIX_BOTTOM"};
    static constexpr std::string_view kSizes[] = {" + gnFIX_WIDTH", " + gnFIX_HEIGHT",
                                                  " + gnKEEP_OLD"};
    const int v = nRestriction & 127;
    std::string s;
    if (v == 0) {
        s = " + gnRESIZABLE";
    } else if (v % 16 == 15) {
        s = " + gnLARGEST_RESIZE";
    } else {
        for (int bit = 0; bit < 4; ++bit)
            if (v & (1 << bit)) s += kSides[bit];
    }
    for (int bit = 0; bit < 3; ++bit)
        if (v & (16 << bit)) s += kSizes[bit];
    return s.substr(3);  // without the leading " + "
}

bool IsArrayEntry(std::string_view name) { return name.ends_with(")*") && IndexStart(name) > 0; }

std::size_t IndexStart(std::string_view name) {
    if (name.size() < 2) return 0;
    const std::size_t open = name.substr(0, name.size() - 1).rfind('(');
    return open == std::string_view::npos ? 0 : open + 2;
}

std::int16_t ArrayUpperBound(std::string_view name) {
    const std::size_t start = IndexStart(name);
    if (start == 0) return 0;
    // The text between "(" and the name's last two characters.
    const std::size_t length = name.size() >= start + 1 ? name.size() - start - 1 : 0;
    const std::optional<double> number = LeadingNumber(name.substr(start - 1, length));
    if (!number) return 0;
    const double rounded = std::nearbyint(*number);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return 0;
    return static_cast<std::int16_t>(rounded);
}

}  // namespace belvo
