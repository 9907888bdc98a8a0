/*
 * Loads a form file into the wizard window, checks typed control names against it and opens a
 * preview of it. cmdOpenForm_Click parses the file, lets Fill put its answers into the window,
 * stores the description in opened_ and then calls ShowOpened, which brings the name boxes, marks
 * and Preview buttons into line. The rest depends on opened_: while it is empty no names are
 * offered, the marks are hidden and Preview does nothing. OfferedNames and NamesControlOf walk the
 * control tree through the same EachControl, so both leave menus out.
 */
#include "wizard/DeveloperForm.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <utility>

#include "host/Control.h"
#include "host/Desktop.h"
#include "host/Form.h"
#include "host/NumberText.h"
#include "wizard/CodeGenerator.h"
#include "wizard/ControlName.h"
#include "wizard/FormBuilder.h"
#include "wizard/FormFileReader.h"

namespace belvo {
namespace {

constexpr const char* kFileFilter = "Visual Basic forms (*.frm)";
constexpr const char* kNameBoxes[] = {"txtRestricted(0)", "txtRestricted(1)"};
constexpr const char* kMarks[] = {"lblNotOnForm(0)", "lblNotOnForm(1)"};

// std::tolower is handed an unsigned char because a negative char would be undefined behaviour,
// and the texts can hold UTF-8 bytes above 0x7F.
std::string Folded(std::string_view text) {
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

// Every control of the form, depth first in the file's order, menus and what they hold left out.
template <typename Visit>
void EachControl(const std::vector<ControlDescription>& controls, const Visit& visit) {
    for (const ControlDescription& control : controls) {
        // Skipping here also skips the items below the menu, since the recursion is never reached
        // for them.
        if (TypeNameOfKind(control.kindName) == "Menu") continue;
        visit(control);
        EachControl(control.controls, visit);
    }
}

// The highest index of each control array, and the plain controls, by their folded names.
struct FormNames {
    std::map<std::string, std::int16_t> arrays;
    std::vector<std::string> singles;
};

FormNames NamesOf(const FormDescription& form) {
    FormNames names;
    EachControl(form.controls, [&names](const ControlDescription& control) {
        const std::string name = Folded(control.name);
        if (!control.index) {
            names.singles.push_back(name);
            return;
        }
        // The first member creates the entry and later ones can only raise it: members 0, 2 and 1,
        // in that order, leave 2.
        auto [at, added] = names.arrays.emplace(name, *control.index);
        if (!added) at->second = std::max(at->second, *control.index);
    });
    return names;
}

}  // namespace

std::vector<std::string> OfferedNames(const FormDescription& form) {
    std::vector<std::string> offered;
    std::map<std::string, std::size_t> arrayAt;  // an array's entry in `offered`
    std::map<std::string, std::int16_t> highest;
    EachControl(form.controls, [&](const ControlDescription& control) {
        if (!control.index) {
            offered.push_back(control.name);
            return;
        }
        // offered.size() is the slot the push_back below will fill, so an array keeps the place of
        // its first member. Members 0 and 1 of lblMark first give "lblMark(0)*", then the same
        // slot is rewritten as "lblMark(1)*".
        auto [at, added] = arrayAt.emplace(control.name, offered.size());
        std::int16_t& top = highest[control.name];
        top = added ? *control.index : std::max(top, *control.index);
        const std::string entry = control.name + "(" + std::to_string(top) + ")*";
        if (added)
            offered.push_back(entry);
        else
            offered[at->second] = entry;
    });
    return offered;
}

bool NamesControlOf(const FormDescription& form, std::string_view typed) {
    const std::string name = Folded(typed);
    if (name == "me") return true;
    const FormNames names = NamesOf(form);
    if (std::find(names.singles.begin(), names.singles.end(), name) != names.singles.end())
        return true;
    // "Name(n)*" or "Name(i)": the array's base and the index written.
    const std::size_t start = IndexStart(name);
    // The offsets below count start from 1. In "lbl(2)" it is 5, so substr(0, 3) gives the base
    // "lbl", and one character from position 4 gives the index "2".
    const bool entry = IsArrayEntry(name);
    if (start == 0 || (!entry && !name.ends_with(')'))) return false;
    const auto found = names.arrays.find(name.substr(0, start - 2));
    if (found == names.arrays.end()) return false;
    // For an array entry it is enough that the array exists; the number written in it is not
    // compared.
    if (entry) return true;
    const std::optional<double> index =
        LeadingNumber(std::string_view(name).substr(start - 1, name.size() - start));
    return index && *index >= 0 && *index <= found->second;
}

DeveloperForm::DeveloperForm(Desktop& desktop, Form& window, std::function<CodeAnswers()> answers)
    : desktop_(desktop), window_(window), answers_(std::move(answers)) {}

void DeveloperForm::InstallHandlers() {
    const ClickRow<DeveloperForm> clicks[] = {
        {"cmdOpenForm", &DeveloperForm::cmdOpenForm_Click},
        {"cmdPreview(0)", &DeveloperForm::cmdPreview_Click},
        {"cmdPreview(1)", &DeveloperForm::cmdPreview_Click},
    };
    InstallClicks<DeveloperForm>(window_, *this, clicks);
}

void DeveloperForm::cmdOpenForm_Click() {
    const std::optional<std::string> path = desktop_.GetOpenFileName("Open Form", kFileFilter);
    if (!path) return;
    std::string error;
    const std::string fileName = std::filesystem::path(*path).filename().string();
    std::optional<FormDescription> form = ReadFormFile(*path, fileName, error);
    if (!form) {
        // Every answer stays as it was.
        desktop_.MsgBox("The form cannot be opened.\r\n" + error, msgbox::kExclamation, "");
        return;
    }
    // Fill works on the local description, while ShowOpened reads opened_, so the move has to come
    // between the two calls.
    Fill(*form);
    opened_ = std::move(form);
    ShowOpened();
}

void DeveloperForm::Forget() {
    ClosePreview();
    opened_.reset();
    ShowOpened();
}

void DeveloperForm::ShowOpened() {
    // With no form open the empty list takes away the names offered before.
    const std::vector<std::string> offered =
        opened_ ? OfferedNames(*opened_) : std::vector<std::string>{};
    for (int editor = 0; editor <= 1; ++editor) {
        if (Control* box = ControlByFullName(window_, kNameBoxes[editor])) box->OfferTexts(offered);
        // The mark depends on opened_ as well as on the typed text, so it is worked out again here
        // although nobody typed.
        NameTyped(editor);
    }
    for (const char* button : {"cmdPreview(0)", "cmdPreview(1)"})
        if (Control* preview = ControlByFullName(window_, button))
            (void)preview->Set(Member::Enabled, opened_.has_value());
}

void DeveloperForm::Fill(const FormDescription& form) {
    const auto set = [this](const char* name, Member member, Value value) {
        if (Control* control = ControlByFullName(window_, name))
            (void)control->Set(member, std::move(value));
    };
    set("txtFormName", Member::Text, form.name);
    set("chkNewForm", Member::Value, form.hasCode ? 0.0 : 1.0);
    set("chkMDIChild", Member::Value, form.mdiChild ? 1.0 : 0.0);
    // The size boxes are filled for an MDI child only; for other forms they keep what they hold.
    if (!form.mdiChild) return;
    if (const auto width = OuterWidth(form)) set("txtWidth", Member::Text, FormatNumber(*width));
    if (const auto height = OuterHeight(form))
        set("txtHeight", Member::Text, FormatNumber(*height));
}

void DeveloperForm::NameTyped(int editor) {
    Control* box = ControlByFullName(window_, kNameBoxes[editor]);
    Control* mark = ControlByFullName(window_, kMarks[editor]);
    if (box == nullptr || mark == nullptr) return;
    const std::string typed = box->Text();
    // An empty box is not marked, and without an opened form no name counts as unknown, which is
    // how Forget clears the marks.
    const bool unknown = opened_ && !typed.empty() && !NamesControlOf(*opened_, typed);
    if (mark->Flag(Member::Visible) != unknown) (void)mark->Set(Member::Visible, unknown);
}

void DeveloperForm::cmdPreview_Click() {
    if (!opened_) return;
    // The old preview is closed before the new one is built. If Show then fails, preview_ stays
    // null and Preview() gives nullptr.
    preview_.reset();
    std::string error;
    preview_ = FormPreview::Show(desktop_, *opened_, answers_(), error);
    if (!preview_)
        desktop_.MsgBox("The form cannot be previewed.\r\n" + error, msgbox::kExclamation, "");
}

}  // namespace belvo
