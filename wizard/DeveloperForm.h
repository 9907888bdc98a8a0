#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wizard/CodeAnswers.h"
#include "wizard/FormDescription.h"
#include "wizard/FormPreview.h"

namespace belvo {

class Desktop;
class Form;

// The developer's own form in the wizard window: "Open Form..." (cmdOpenForm) reads its file and
// fills panel 0's answers that the file gives, the list editors' name boxes then offer its
// control names and mark quietly (lblNotOnForm(e)) a name it lacks, and "Preview" on the code
// panels (cmdPreview(0), (1)) shows it with the code working on it. Until a file is opened
// nothing of the window changes. The window's controls are found by name; one it lacks is
// skipped. `desktop` and `window` must outlive this object; `answers` gives the answers as the
// window holds them at the call.
class DeveloperForm {
public:
    DeveloperForm(Desktop& desktop, Form& window, std::function<CodeAnswers()> answers);

    // Click of cmdOpenForm and of both Preview buttons.
    void InstallHandlers();
    // A name box's text changed: its mark shows whether the opened form has that control.
    void NameTyped(int editor);
    // Closes the preview's window, if one is open.
    void ClosePreview() { preview_.reset(); }
    // Clear's share: no form is open any more, as before the first Open Form...
    void Forget();

    const std::optional<FormDescription>& Opened() const { return opened_; }
    FormPreview* Preview() const { return preview_.get(); }

private:
    void cmdOpenForm_Click();
    void cmdPreview_Click();
    void Fill(const FormDescription& form);
    // Offers the opened form's names (none without one) and switches Preview to match.
    void ShowOpened();

    Desktop& desktop_;
    Form& window_;
    std::function<CodeAnswers()> answers_;
    std::optional<FormDescription> opened_;
    std::unique_ptr<FormPreview> preview_;
};

// The names the list editors offer for a form, in the file's order: each control by its name, a
// control array once as "Name(n)*" for its highest index n. Menus, which are no place on the form,
// are left out.
std::vector<std::string> OfferedNames(const FormDescription& form);

// Whether a name as typed in a list editor names something on `form`: the form itself ("Me"), a
// control, a member of a control array ("Name(2)"), or an array entry ("Name(n)*"); letter case
// counts for nothing, as in the language the code is written in.
bool NamesControlOf(const FormDescription& form, std::string_view typed);

}  // namespace belvo
