#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/Value.h"
#include "wizard/CodeAnswers.h"
#include "wizard/DeveloperForm.h"
#include "wizard/ListEditors.h"
#include "wizard/Navigation.h"
#include "wizard/PlacementPanels.h"

namespace belvo {

class CBelvo;
class Control;
class Form;
class Host;
class Object;

// The Belvo Wizard's window: the form "wizBelvo" with every control of its layout
// (wizard/WizardLayout.h), its event handlers, and its own CBelvo instance CBVwizBelvo, which
// makes the window a dynamic form: its controls follow its size, some keep fixed sizes and
// distances, its fonts can follow its size, and it reopens where it was closed.
//
// Making the object adds the form to the host, not loaded; loading it (Host::Load or Show) runs
// Form_Load. The host owns the form; this object owns the handlers' state and must outlive the
// window's last event: keep it until the program's event loop has ended. Unloading the window
// (Cancel, Esc, the window's close box) releases CBVwizBelvo, whose termination stores the
// window's place, size and switches in the settings store.
class wizBelvo {
public:
    explicit wizBelvo(Host& host);
    wizBelvo(const wizBelvo&) = delete;
    wizBelvo& operator=(const wizBelvo&) = delete;
    ~wizBelvo();

    Form& Me() const { return form_; }
    // A control by its full name ("cmdNext", "txtProcedures(1)"), or nullptr.
    Control* ControlNamed(const std::string& fullName) const;

    // The wizard's fields.
    std::int16_t Panel() const { return mnPanel; }
    bool HelpShown() const { return mbHelp; }
    std::int16_t Position() const { return mnPosition; }
    bool SizeSet() const { return mbSizeSet; }
    std::int16_t LastRow() const { return editorRows_.mnLastRow; }
    // The rows of both list editors, as the code generator reads them.
    const EditorRows& Editors() const { return editorRows_; }
    // The window's instance; nullptr before load and after unload.
    const CBelvo* Resizer() const { return CBVwizBelvo.get(); }
    // The developer's form opened on panel 0, and its preview.
    const DeveloperForm& Developer() const { return developerForm_; }

    // The index of the selected member of an option-button array: the first, counting up from
    // 0, whose Value is True; 0 when none is (every array the wizard passes has one selected).
    static std::int16_t SelectedOption(Object* oOptions);
    // Writes the window's outer size as fractions of the screen ("0.##") into the panel 4 boxes.
    void ShowSizeRatios();

private:
    void InstallHandlers();
    void InstallStatusLine();

    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdNewForm_Click();
    void cmdClear_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void chkHelp_Click();
    void chkBVAutoFontSize_Click();

    // The answers that steer Next and Back, as they are now.
    NavigationAnswers Answers() const;
    void Go(const PanelMove& move);
    void EnterFinish();
    void LeaveFinish();
    void ShowPanel(std::int16_t panel);
    void ShowStatus(const std::string& text);

    // What the panels of the editors, the placement, size and font answers and the code
    // generator do; Clear and Next call them in their places.
    void cmdReset_Click();
    void optSize_Click(std::int16_t index);
    void optFontSize_Click(std::int16_t index);
    void GenerateCode();

    // Property access by full name; a control the layout lacks is skipped.
    void Set(const std::string& fullName, const char* property, Value value) const;
    double Number(const std::string& fullName, const char* property) const;

    Host& host_;
    Form& form_;
    // Shared, so that a handler calling a member keeps the instance alive when the window is
    // unloaded from an event that member let run; the instance then goes once it returns.
    std::shared_ptr<CBelvo> CBVwizBelvo;
    std::int16_t mnPanel = 0;
    bool mbHelp = false;
    std::int16_t mnPosition = -1;
    bool mbSizeSet = false;
    // mnLastRow, msCtrName, mnRestrict and msMaxFont: the list editors' one value, which the code
    // generator reads.
    EditorRows editorRows_;
    // Panels 1, 3 to 6 and the screen picture; after the fields it changes.
    PlacementPanels placement_;
    ListEditors listEditors_;
    DeveloperForm developerForm_;
};

}  // namespace belvo
